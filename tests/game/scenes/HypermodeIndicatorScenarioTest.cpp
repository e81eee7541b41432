/*
 * Follows the pointer through one showing in each of two level scenes. The test sets the reason
 * and the timer on the game controller, then lets time pass and samples the pointer's active flag
 * and scale. The samples build on each other, at about 0.2, 0.45 and 3.45 seconds, so the waits
 * cannot be changed singly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelManager.h"
#include "game/ui/HypermodeIndicator.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DrivenLevelScene.h"

// Coming back to a level whose hypermode ended, the pointer at the hypermode button pulses for
// the three seconds it shows, and stops when it hides.
class HypermodePointer : public DrivenLevelScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(HypermodePointer, PulsesWhileShownAndStopsWhenHidden) {
    Load(GetParam());
    engine::GameObject* pointer = Game()->hypermodeIndicator.get();
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(pointer->GetComponent<HypermodeIndicator>(), nullptr);
    EXPECT_FALSE(pointer->activeSelf());
    Game()->notificationReason = NotificationReason::HypermodeFinished;
    Game()->hypermodeIndicatorTimer = Game()->hypermodeIndicatorTime;

    Must("wait 0.2");
    ASSERT_TRUE(pointer->activeSelf());
    float grown = pointer->transform()->localScale().x;
    EXPECT_GT(grown, 1.02f);
    // The pulse peaks at 1.1; the small extra allows for float rounding.
    EXPECT_LE(grown, 1.1f + 1e-4f);
    Must("wait 0.25");
    EXPECT_LT(pointer->transform()->localScale().x, grown) << "and back";
    if (const char* dir = std::getenv("MD_SCREENSHOT_DIR"))
        Must(std::string("screenshot ") + dir + "/" + GetParam() + "_hypermode_pointer.png");

    Must("wait 3");
    EXPECT_FALSE(pointer->activeSelf());
    // Hiding the object is not enough: its tween must have ended as well.
    EXPECT_FALSE(world().Get<engine::TweenManager>().IsTweening(pointer->transform()));
}

INSTANTIATE_TEST_SUITE_P(Levels, HypermodePointer, ::testing::Values("Main", "A2_Main"), CaseNames::ByText);
