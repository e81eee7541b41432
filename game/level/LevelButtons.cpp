#include "game/level/LevelButtons.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "game/level/LevelManager.h"

LevelButtons* LevelButtons::Instance() {
    return instance_.get();
}

void LevelButtons::Awake() {
    instance_ = this;
}

void LevelButtons::UpdateButtons(bool uiOpen) {
    // Optional: a level scene loaded on its own has no level manager, and so no level buttons to show.
    LevelManager* manager = LevelManager::Instance();
    if (!manager || !manager->ExtraLevelsEnabled) return;
    if (uiOpen)
        HideButtons();
    else
        ShowButtons();
}

void LevelButtons::HideButtons() {
    engine::Log::Info("HideButtons+++++++++++");
    if (!expanded) return;
    if (closeAnimation) closeAnimation->DORestart();
    expanded = false;
}

void LevelButtons::ShowButtons() {
    if (expanded) return;
    if (closeAnimation) closeAnimation->DOPlayBackwards();
    expanded = true;
}
