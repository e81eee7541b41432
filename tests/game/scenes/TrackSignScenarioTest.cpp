/*
 * Plays scripted drags and taps in a driven level and compares the track sign's state, visible
 * objects and texts after each. The localisation tables are loaded before a test loads its scene,
 * and the shared localisation state is reset afterwards so a language chosen by one test does not
 * reach the next. ReachLevelTwo must follow Load; it takes the track from one place to two, which
 * is what makes the sign appear.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "tests/support/DrivenLevelScene.h"

// The sign over the track's arrows says how many places are taken, and calls the track full only
// when every place (of at least two) is: in the player's language.
class TrackSign : public DrivenLevelScene {
  protected:
    void SetUp() override {
        engine::Localization::Reset();
        ASSERT_EQ(engine::Localization::LoadTables(MD_SOURCE_DIR "/assets/localization"), 10);
    }
    void TearDown() override { engine::Localization::Reset(); }

    static TrackLimitIndicator* Indicator() { return TrackLimitIndicator::Instance(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Inactive objects are searched too, so this reads a label whether or not it is visible;
    // visibility is checked separately with Shown. A missing label yields a text that names it, so
    // the comparison fails readably instead of dereferencing null.
    std::string Shows(const std::string& label) {
        engine::GameObject* go = world().FindIncludingInactive(label);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->shownText() : "<no label " + label + ">";
    }
    void ExpectFree(const std::string& count) {
        EXPECT_FALSE(Indicator()->FullTrack());
        EXPECT_TRUE(Shown(Indicator()->noFullTrackObject));
        EXPECT_FALSE(Shown(Indicator()->fullTrackObject));
        EXPECT_EQ(Indicator()->signText->text, count);
    }
};

TEST_F(TrackSign, IsHiddenWhileTheTrackHasOnePlace) {
    Load("Main");
    ASSERT_EQ(RaceController::Instance()->MaxCarsOnTrack(), 1);
    EXPECT_FALSE(Indicator()->bonusEarningsSign->gameObject()->activeSelf());
}

TEST_F(TrackSign, CountsThePlacesAndCallsTheTrackFullOnlyWhenEveryPlaceIsTaken) {
    Load("Main");
    ReachLevelTwo();
    // Stricter than activeSelf: the sign's parents must be active as well, so it is really on
    // screen.
    ASSERT_TRUE(Indicator()->bonusEarningsSign->gameObject()->activeInHierarchy());
    ExpectFree("0/2");
    EXPECT_EQ(Shows("NoFullTrack"), "TRACK");

    // Sending the pieces of spots 0 and 2 one at a time takes the sign from 0/2 through 1/2 to
    // 2/2. The middle step shows that one taken place of two does not count as full.
    Must("drag spot:0 track");
    Must("wait 1");
    ExpectFree("1/2");
    Must("drag spot:2 track");
    Must("wait 1");
    EXPECT_TRUE(Indicator()->FullTrack());
    EXPECT_TRUE(Shown(Indicator()->fullTrackObject));
    EXPECT_FALSE(Shown(Indicator()->noFullTrackObject));
    EXPECT_EQ(Indicator()->signText->text, "2/2");
    EXPECT_EQ(Shows("FullTrackTitle"), "FULL TRACK");
    EXPECT_EQ(Shows("FullTrackBonus"), "+10%");
    // The count of pieces on the track is its own label, under the arrows.
    EXPECT_EQ(RaceController::Instance()->trackLimit->text, "2\n2");
    EXPECT_NE(RaceController::Instance()->trackLimit.get(), Indicator()->signText.get());

    // Recalling the piece that came from spot 2 frees one place, so the sign has to swap its
    // objects back and count down from 2/2 to 1/2.
    Must("tap recall:2");
    Must("wait 1");
    ExpectFree("1/2");
}

TEST_F(TrackSign, SpeaksThePlayersLanguage) {
    Load("Main");
    ReachLevelTwo();
    // The language changes after the scene is up, so labels that already exist have to follow it.
    // The later switch to Japanese checks the same for the full sign.
    ASSERT_TRUE(engine::Localization::SetLanguageCode("de"));
    EXPECT_EQ(Shows("NoFullTrack"), "STRECKE");
    Must("drag spot:0 track");
    Must("drag spot:2 track");
    Must("wait 1");
    ASSERT_TRUE(Indicator()->FullTrack());
    EXPECT_EQ(Shows("FullTrackTitle"), "STRECKE VOLL");
    ASSERT_TRUE(engine::Localization::SetLanguageCode("ja"));
    EXPECT_EQ(Shows("FullTrackTitle"), "満員");
    // The picture is taken only when the environment variable is set.
    if (const char* dir = std::getenv("MD_SCREENSHOT_DIR"))
        Must(std::string("screenshot ") + dir + "/Main_full_track_ja.png");
}
