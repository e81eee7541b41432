#include "game/level/UnlockPopupController.h"

#include "engine/core/Check.h"
#include "engine/render/Resources.h"
#include "engine/ui/Image.h"
#include "game/level/GameController.h"
#include "game/level/LevelManager.h"
#include "game/ui/Popup.h"

UnlockPopupController* UnlockPopupController::Instance() {
    return instance_.get();
}

void UnlockPopupController::Awake() {
    if (!instance_) instance_ = this;
    gameObject()->SetActive(false);
    if (postCardObject) postCardObject->SetActive(false);
}

// Runs once the level's save is restored: the highest piece level is not known before.
void UnlockPopupController::ShowPostcardIfDue() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game || game->areaUnlocked || game->GetHighestCarLevel() < game->unlockCarLevel) return;
    ShowUnlockObject(game->unlockArea, true, true);
    UpdateLevelUnlocks();
}

void UnlockPopupController::UpdateLevelUnlocks() {
    // Optional: the level manager comes with the splash and start scenes and stays; a level scene
    // loaded on its own (the driver's --scene, a test) runs without one.
    if (LevelManager* levels = LevelManager::Instance()) levels->UpdateUnlockRequirements();
}

engine::GameObject* UnlockPopupController::Showcase(int level) const {
    if (!dragonUnlockShow || level < 0 || level >= dragonUnlockShow->transform()->childCount())
        return nullptr;
    return dragonUnlockShow->transform()->GetChild(level)->gameObject();
}

void UnlockPopupController::ShowUnlockObject(const std::string& _objectToUnlock, bool _showAfterUnlockCar,
                                             bool _area) {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (_area && game) game->areaUnlocked = true;
    if (postCardObject) postCardObject->SetActive(_area);
    if (unlockedObject) unlockedObject->gameObject()->SetActive(!_area);
    Popup::Open(*this, bgAnim.get(), kStyle);
    shownSprite_ = _objectToUnlock;
    engine::Image* picture =
        _area ? (postCardObject ? postCardObject->GetComponentInChildren<engine::Image>(true) : nullptr)
              : unlockedObject.get();
    if (picture && !_objectToUnlock.empty()) picture->sprite(engine::Resources::GetSprite(_objectToUnlock));
    UpdateLevelUnlocks();
    if (game && game->GetHighestCarLevel() == game->unlockCarLevel && !_showAfterUnlockCar &&
        !game->areaUnlocked)
        newArea = true;
}

void UnlockPopupController::ShowUnlockObjectAnimation(int level) {
    currentUnlockLevel = level;
    if (engine::GameObject* showcase = Showcase(level)) showcase->SetActive(true);
}

void UnlockPopupController::HideUnlockPopup() {
    if (engine::GameObject* showcase = Showcase(currentUnlockLevel)) showcase->SetActive(false);
    Popup::Close(*this, bgAnim.get(), kStyle);
    // The piece level that opens the next area is followed by its postcard.
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (newArea && game && !game->areaUnlocked) {
        newArea = false;
        ShowUnlockObject(game->unlockArea, true, true);
    }
}
