/*
 * Enters a canvas in the world's UiSystem when it wakes and takes it out when it is destroyed.
 * Create adds the RectTransform before the Canvas, so Awake adds one only to objects put together
 * by other means.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas* Canvas::Create(std::string name, int order, Transform* parent) {
    GameObject* go = World::Current().Create(std::move(name), parent);
    go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    return canvas;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    World::Current().Get<UiSystem>().RegisterCanvas(this);
}

void Canvas::OnDestroy() {
    // With no UiSystem in the world there is no registration to undo.
    if (UiSystem* ui = World::Current().TryGet<UiSystem>()) ui->UnregisterCanvas(this);
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine
