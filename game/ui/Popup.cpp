#include "game/ui/Popup.h"

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/BoardBlock.h"
#include "game/ui/FoldoutMenu.h"

namespace {

constexpr const char* kHideMethod = "HidePopup";

// The popups open now. A popup destroyed with its scene drops out by itself.
std::vector<engine::Ref<engine::Component>>& OpenPopups() {
    static std::vector<engine::Ref<engine::Component>> open;
    // Pruned on each access, so a dead entry cannot keep Close from finding the list empty.
    std::erase_if(open, [](const engine::Ref<engine::Component>& popup) { return !popup; });
    return open;
}

void BlockBoard(bool blocked) {
    BoardBlock::Set(blocked);
}

// A popup playing its closing animation is still drawn, but the board is already free: it must
// not catch the pointer meant for the pieces under it.
void LetPointerThrough(engine::Component& popup, bool through) {
    auto* group = popup.gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group && !through) return;
    if (!group) group = popup.gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = !through;
}

}  // namespace

void Popup::Open(engine::Component& popup, engine::GameObject* animations, const Style& style) {
    // Optional: a popup is also tested on its own, in a world without the settings menu.
    if (FoldoutMenu* menu = FoldoutMenu::Instance()) menu->DeactivateFoldout();
    if (!IsOpen(popup)) OpenPopups().emplace_back(&popup);
    BlockBoard(true);
    if (style.openSound) engine::Audio::Play(style.openSound);
    popup.CancelInvoke(kHideMethod);
    LetPointerThrough(popup, false);
    popup.gameObject()->SetActive(true);
    if (animations) engine::TweenAnimation::PlayForwardById(animations, style.animationId, true);
}

void Popup::Close(engine::Component& popup, engine::GameObject* animations, const Style& style) {
    auto& open = OpenPopups();
    std::erase_if(open, [&popup](const engine::Ref<engine::Component>& p) { return p.get() == &popup; });
    if (open.empty()) {
        // Optional: popups are also tested without the settings menu.
        FoldoutMenu* menu = FoldoutMenu::Instance();
        // An unfolded settings panel still covers the board once it is back.
        BlockBoard(menu && menu->isVisible);
        if (menu) menu->ActivateFoldout();
    }
    if (style.closeSound) engine::Audio::Play(style.closeSound);
    if (animations) engine::TweenAnimation::PlayBackwardsById(animations, style.animationId, true);
    // The popup goes away once its closing animation has played.
    const float closing =
        animations ? engine::TweenAnimation::DurationById(animations, style.animationId, true) : 0.0f;
    engine::GameObject* object = popup.gameObject();
    if (closing <= 0 || !object->activeInHierarchy()) {
        object->SetActive(false);
        return;
    }
    LetPointerThrough(popup, true);
    popup.RegisterMethod(kHideMethod, [object] { object->SetActive(false); });
    popup.Invoke(kHideMethod, closing);
}

bool Popup::IsOpen(const engine::Component& popup) {
    const auto& open = OpenPopups();
    return std::any_of(open.begin(), open.end(),
                       [&popup](const engine::Ref<engine::Component>& p) { return p.get() == &popup; });
}

bool Popup::AnyOpen() {
    return !OpenPopups().empty();
}
