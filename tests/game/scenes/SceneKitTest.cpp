// Labels the scene kit fills from a term: one language listener each, however often rewritten.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::Localization;

class FormattedLabel : public ::testing::Test {
  protected:
    void SetUp() override {
        // The English pattern is itself the key of the table, and {0} marks where the value goes
        // in both languages.
        Localization::SetTable("fr", {{"Spins: {0}", "Tours : {0}"}});
        label = world.Create("Label")->AddComponent<engine::Text>();
    }
    // The language is shared by the whole process; left at French, it would carry over into the
    // next test.
    void TearDown() override { Localization::SetLanguageCode("en"); }

    engine::World world;
    engine::Text* label = nullptr;
};

// A countdown rewrites its label every frame; each rewrite used to add a listener for good.
TEST_F(FormattedLabel, RewrittenEveryFrameKeepsOneListenerAndShowsTheLatestValueInANewLanguage) {
    // Listeners are counted for the whole process, so the test compares with the count before its
    // own calls, not with zero.
    const std::size_t before = Localization::ListenerCount();
    for (int frame = 0; frame < 1000; ++frame)
        SceneKit::ShowFormatted(label, "Spins: {0}", std::to_string(frame));
    EXPECT_EQ(Localization::ListenerCount(), before + 1);
    EXPECT_EQ(label->text, "Spins: 999");
    // The loop ends at frame 999. Switching now shows that the one listener left holds the last
    // value, not the 0 it was first given.
    ASSERT_TRUE(Localization::SetLanguageCode("fr"));
    EXPECT_EQ(label->text, "Tours : 999");
}

TEST_F(FormattedLabel, TwoLabelsKeepTheirOwnListeners) {
    engine::Text* other = world.Create("Other")->AddComponent<engine::Text>();
    const std::size_t before = Localization::ListenerCount();
    SceneKit::ShowFormatted(label, "Spins: {0}", "1");
    SceneKit::ShowFormatted(other, "Spins: {0}", "2");
    // The third call replaces the first label's value: three calls leave two listeners, and the
    // other label keeps its 2.
    SceneKit::ShowFormatted(label, "Spins: {0}", "3");
    EXPECT_EQ(Localization::ListenerCount(), before + 2);
    ASSERT_TRUE(Localization::SetLanguageCode("fr"));
    EXPECT_EQ(label->text, "Tours : 3");
    EXPECT_EQ(other->text, "Tours : 2");
}

}  // namespace
