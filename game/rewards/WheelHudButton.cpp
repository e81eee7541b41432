/*
 * Polls the guidance state and the wheel's spin count each frame, and touches the button, badge
 * and text just when what they show differs.
 */
#include "game/rewards/WheelHudButton.h"

#include <string>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/GameController.h"
#include "game/rewards/DoubleSpinner.h"

void WheelHudButton::Update() {
    using Quarrystone::Module::DoubleSpinner::DoubleSpinner;
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    const bool shown = game && game->WatchedTutorial() != 0;
    if (button && button->activeSelf() != shown) button->SetActive(shown);
    DoubleSpinner* wheel = MD_REQUIRE(DoubleSpinner::Instance(), "a level scene builds it");
    const int count = wheel ? wheel->SpinCount() : 0;
    if (badge && badge->activeSelf() != (count > 0)) badge->SetActive(count > 0);
    // Since shownCount_ starts at -1, the first frame writes the text even for a count of 0.
    if (count == shownCount_) return;
    shownCount_ = count;
    if (badgeCount) badgeCount->text = std::to_string(count);
}
