/*
 * Runs the toast as a chain of two delayed calls: a show schedules HideNotification, which starts
 * the fade-out and schedules DisableObject, which clears isActive. Both calls go by name, so Awake
 * has to register them before the first show. A new show cancels whatever is pending and kills the
 * running tweens, so a repeated message starts the sequence again from the beginning.
 */
#include "game/ui/InformationPopupController.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

InformationPopupController* InformationPopupController::Instance() {
    return instance_.get();
}

void InformationPopupController::Awake() {
    // The first instance to wake keeps the role; a later one takes it only when the Ref reads
    // null.
    if (!instance_) instance_ = this;
    RegisterMethod("HideNotification", [this] { HideNotification(); });
    RegisterMethod("DisableObject", [this] { DisableObject(); });
    transform()->position(kHiddenPosition);
}

engine::CanvasGroup* InformationPopupController::Group() const {
    return gameObject()->GetComponent<engine::CanvasGroup>();
}

void InformationPopupController::ShowNotification(std::string_view text) {
    CancelInvoke("HideNotification");
    // A fade-out still running must not mark the new message inactive or keep fading it.
    CancelInvoke("DisableObject");
    Invoke("HideNotification", kShowSeconds);
    auto& tweens = engine::World::Current().Get<engine::TweenManager>();
    tweens.Kill(gameObject());
    transform()->position(kShownPosition);
    transform()->localScale(kShownScale);
    if (engine::CanvasGroup* group = Group()) {
        tweens.Kill(group);
        group->alpha = 0;
        engine::Tweens::DOFade(group, 1, kFadeSeconds);
    }
    // Replaces the full scale set above, so the tween grows the toast from nothing to kShownScale.
    transform()->localScale(engine::Vec3::Zero());
    engine::Tweens::DOScale(transform(), kShownScale, kFadeSeconds);
    engine::Audio::Play("sfx_cancel");
    isActive = true;
    notificationString_ = engine::Localization::Translate(std::string(text));
    if (notificationText) notificationText->text = notificationString_;
    CantSellText(" ");
}

void InformationPopupController::HideNotification() {
    if (engine::CanvasGroup* group = Group()) engine::Tweens::DOFade(group, 0, kFadeSeconds);
    // isActive stays true during the fade: a show at 0 s starts hiding at 0.75 s and clears the
    // flag at 1.0 s.
    Invoke("DisableObject", kFadeSeconds);
}

void InformationPopupController::CantSellText(const std::string& text) {
    cantSellString_ = text;
    if (cantSellMessage) cantSellMessage->text = text;
}
