/*
 * Moves an object with the pointer and decides on release whether it stays or returns. Trigger
 * callbacks keep onPad_ current during the drag, so the release only reads the flag; a pad reached
 * in the very last frame counts only once its enter callback has run.
 */
#include "app/Draggable.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void Draggable::Start() {
    home = transform()->position();
}

void Draggable::SetLayer(const char* layer) {
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->sortingLayerName = layer;
}

void Draggable::OnPointerDown() {
    Tweens::DOScale(transform(), 1.2f, 0.1f);
    SetLayer("Drag");
}

void Draggable::OnPointerDrag() {
    Vec3 p = World::Current().Get<Input>().mouseWorldPosition();
    // Depth is forced to 0, whatever z the pointer's world position carries.
    transform()->position({p.x, p.y, 0});
}

void Draggable::OnPointerUp() {
    // The layer becomes "Cars" whatever it was before the press.
    SetLayer("Cars");
    Tweens::DOScale(transform(), 1.0f, 0.15f);
    if (!onPad_) Tweens::DOMove(transform(), home, 0.35f).SetEase(Ease::OutBounce);
}

void Draggable::OnTriggerEnter2D(Collider2D* other) {
    if (other->gameObject()->CompareTag("Pad")) onPad_ = true;
}

void Draggable::OnTriggerExit2D(Collider2D* other) {
    if (other->gameObject()->CompareTag("Pad")) onPad_ = false;
}
