/*
 * Shows the popup for a newly unlocked piece or area, with a postcard for an area and a plain
 * picture for a piece. ShowUnlockObjectAnimation additionally turns on a showcase child chosen by
 * level, and HideUnlockPopup uses the remembered level to turn it off again. As the popup closes,
 * its object stays active until the delayed HideObject call runs.
 */
#include "game/economy/UnlockPopupController.h"

#include "engine/audio/Audio.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/economy/GameController.h"
#include "game/persistence/LevelManager.h"

UnlockPopupController* UnlockPopupController::Instance() {
    return instance_.get();
}

void UnlockPopupController::Awake() {
    if (!instance_) instance_ = this;
    RegisterMethod("HideObject", [this] { gameObject()->SetActive(false); });
    // The popup is hidden before the check below, because that check may open it again at once.
    gameObject()->SetActive(false);
    if (postCardObject) postCardObject->SetActive(false);
    GameController* game = GameController::Instance();
    // Catches up on an area whose required level has been reached but which is not yet marked as
    // unlocked.
    if (game && !game->areaUnlocked && game->GetHighestCarLevel() >= game->unlockCarLevel) {
        ShowUnlockObject(game->unlockArea, true, true);
        UpdateLevelUnlocks();
    }
}

void UnlockPopupController::UpdateLevelUnlocks() {
    if (LevelManager* levels = LevelManager::Instance()) levels->UpdateUnlockRequirements();
}

// The level is the child's index. A missing parent or a level outside its children gives nullptr,
// so callers test only the result.
engine::GameObject* UnlockPopupController::Showcase(int level) const {
    if (!dragonUnlockShow || level < 0 || level >= dragonUnlockShow->transform()->childCount())
        return nullptr;
    return dragonUnlockShow->transform()->GetChild(level)->gameObject();
}

void UnlockPopupController::ShowUnlockObject(const std::string& _objectToUnlock, bool _showAfterUnlockCar,
                                             bool _area) {
    // The settings menu folds away here (DeactivateFoldout) once it exists.
    GameController* game = GameController::Instance();
    // Marked before the newArea test at the end, which requires a locked area, so opening the area
    // popup does not raise that flag.
    if (_area && game) game->areaUnlocked = true;
    if (postCardObject) postCardObject->SetActive(_area);
    if (unlockedObject) unlockedObject->gameObject()->SetActive(!_area);
    if (game) game->UIIsOpen(true);
    engine::Audio::Play("sfx_unlock");
    // Stops a hide left over from an earlier close from switching off this new popup.
    CancelInvoke("HideObject");
    gameObject()->SetActive(true);
    engine::TweenAnimation::PlayForwardById(bgAnim.get(), kAnimationId, true);
    shownSprite_ = _objectToUnlock;
    engine::Image* picture =
        _area ? (postCardObject ? postCardObject->GetComponentInChildren<engine::Image>(true) : nullptr)
              : unlockedObject.get();
    // An empty name keeps whatever picture was there before.
    if (picture && !_objectToUnlock.empty()) picture->sprite(engine::Resources::GetSprite(_objectToUnlock));
    UpdateLevelUnlocks();
    // Equality makes this fire at the unlock level itself: with unlockCarLevel 14, a highest level
    // of 14 sets the flag and 15 does not.
    if (game && game->GetHighestCarLevel() == game->unlockCarLevel && !_showAfterUnlockCar &&
        !game->areaUnlocked)
        newArea = true;
}

void UnlockPopupController::ShowUnlockObjectAnimation(int level) {
    // Remembered even when the level has no showcase, as the lookup on closing then finds none
    // either.
    currentUnlockLevel = level;
    if (engine::GameObject* showcase = Showcase(level)) showcase->SetActive(true);
}

void UnlockPopupController::HideUnlockPopup() {
    if (GameController* game = GameController::Instance()) game->UIIsOpen(false);
    engine::Audio::Play("sfx_button");
    // The showcase is put away only where a settings menu exists, as the menu unfolds; that
    // menu is not built yet, so the showcase is put away here.
    if (engine::GameObject* showcase = Showcase(currentUnlockLevel)) showcase->SetActive(false);
    engine::TweenAnimation::PlayBackwardsById(bgAnim.get(), kAnimationId, true);
    // The popup goes away once its closing animation has played.
    float closing = bgAnim ? engine::TweenAnimation::DurationById(bgAnim.get(), kAnimationId, true) : 0.0f;
    // Deactivating right away would cut the closing animation short, so that happens only when its
    // duration is zero.
    if (closing > 0)
        Invoke("HideObject", closing);
    else
        gameObject()->SetActive(false);
}
