/*
 * Checks a popup's visible behaviour over time by stepping a private world instead of waiting on a
 * real clock. Each test gets a new world holding one object with a canvas group and the
 * controller, shows text through the controller, steps some frames, then reads position, alpha,
 * text and the active flag. The timing checks depend on one timeline: the fade-out starts 0.75 s
 * after the latest show and is over 0.25 s later.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/InformationPopupController.h"
#include "tests/support/FrameTime.h"

class Toast : public ::testing::Test {
  protected:
    void SetUp() override {
        // The language tables are static state, so a translation set by an earlier test would
        // otherwise change the texts expected here.
        engine::Localization::Reset();
        engine::GameObject* object = world.Create("InformationPopup");
        group = object->AddComponent<engine::CanvasGroup>();
        toast = object->AddComponent<InformationPopupController>();
    }
    void StepSeconds(float seconds) {
        // Adding half a frame rounds to the nearest whole count, so 0.5 s gives 15 steps even if
        // the float division lands just below 15.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
    }
    engine::World world;
    engine::CanvasGroup* group = nullptr;
    InformationPopupController* toast = nullptr;
};

TEST_F(Toast, WaitsOffScreenUntilShown) {
    EXPECT_EQ(toast->transform()->position(), InformationPopupController::kHiddenPosition);
    EXPECT_FALSE(toast->IsActive());
    EXPECT_EQ(InformationPopupController::Instance(), toast);
}

TEST_F(Toast, ShowPopsInAndBlanksTheSecondLine) {
    // Fills the second line first, so the check for a single space proves that ShowNotification
    // replaced it.
    toast->CantSellText("old refusal");
    toast->ShowNotification("No more space");
    EXPECT_EQ(toast->transform()->position(), InformationPopupController::kShownPosition);
    EXPECT_EQ(toast->NotificationString(), "No more space") << "an untranslated term shows as it is";
    EXPECT_EQ(toast->CantSellString(), " ");
    EXPECT_TRUE(toast->IsActive());
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(toast->transform()->localScale(), InformationPopupController::kShownScale);
}

TEST_F(Toast, SecondShowReplacesTheTextAndRestartsTheCount) {
    toast->ShowNotification("First");
    StepSeconds(0.5f);
    toast->ShowNotification("Second");
    EXPECT_EQ(toast->NotificationString(), "Second");
    StepSeconds(0.6f);  // 1.1 s after the first show, 0.6 s after the second
    EXPECT_TRUE(toast->IsActive());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    StepSeconds(0.5f);  // fading started 0.75 s after the second show, done 0.25 s later
    EXPECT_FALSE(toast->IsActive());
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(Toast, ShowDuringTheFadeOutComesBackAndStaysActive) {
    toast->ShowNotification("First");
    StepSeconds(0.85f);  // fading out
    EXPECT_LT(group->alpha, 1);
    toast->ShowNotification("Again");
    // This ends 1.25 s after the first show, whose fade would have finished at 1 s, but only 0.4 s
    // after the second.
    StepSeconds(0.4f);  // past the moment the first fade would have ended
    EXPECT_TRUE(toast->IsActive());
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(Toast, TranslatesTermsOfTheCurrentLanguage) {
    engine::Localization::SetTable("fr", {{"No more space", "Plus de place"}});
    ASSERT_TRUE(engine::Localization::SetLanguageCode("fr"));
    toast->ShowNotification("No more space");
    EXPECT_EQ(toast->NotificationString(), "Plus de place");
    engine::Localization::Reset();
}
