/*
 * Drives the real level scenes through text commands and then compares the screen rectangles of
 * what is drawn. Most cases first load a level and fill the board and the track, which makes the
 * layout as crowded as it gets, then test pairs of rectangles for overlap or measure the gap
 * between two left edges. Positions that come from a locate command are single points, so they are
 * widened to boxes of an assumed size, while UI elements report their own rectangles. A level must
 * be loaded before any helper is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Car.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/scenes/TrailingCaption.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DrivenLevelScene.h"

// What shares the screen with what: the track's arrows and sign, the start marker, the lap
// labels and the board, with the track at its ten places.
class BoardLayout : public DrivenLevelScene {
  protected:
    // The comparisons are strict, so boxes that merely share an edge do not overlap: one from x 0
    // to 10 and one starting at x 10 pass.
    static bool Overlap(const engine::RectF& a, const engine::RectF& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // Centres the box on the point: 60 by 90 around (100, 200) starts at (70, 155).
    static engine::RectF Around(engine::Vec2 at, float w, float h) {
        return {at.x - w / 2, at.y - h / 2, w, h};
    }
    engine::Vec2 Point(const std::string& target) {
        Json at = Must("locate " + target)["at"];
        return {at[0].get<float>(), at[1].get<float>()};
    }
    // The whole board and a track of ten places, with ten of its pieces racing.
    void FillBoardAndTrack() {
        while (Board()->GetFirstInactiveSpot()) Board()->UnlockParkingSpot();
        // The limit has to be raised before the drags below, or the track could not be relied on
        // to take all ten pieces.
        RaceController::Instance()->MaxCarsOnTrack(RaceController::kMaxTrackLimit);
        int level = 0;
        // Runs until no spot is free, cycling the levels 0 to 5 so that pieces spawned one after
        // the other differ in level.
        while (Board()->GetFirstAvailableSpot())
            Game()->SpawnBuyNewCar(level++ % 6, false, false, true, false);
        Must("wait 1");
        for (int spot = 0; spot < RaceController::kMaxTrackLimit; ++spot)
            Must("drag spot:" + std::to_string(spot) + " track");
        // A fatal failure here leaves only this helper, not the test that called it, which carries
        // on with whatever is on the track.
        ASSERT_EQ(RaceController::Instance()->CurrCarsOnTrack(), RaceController::kMaxTrackLimit);
    }
    std::vector<engine::RectF> ShownLapLabels() {
        std::vector<engine::RectF> shown;
        // Labels that are empty or faded to an alpha of 0.2 or less are left out, since they can
        // share a place without being seen to collide.
        for (engine::Text* text : world().FindObjectsOfType<engine::Text>())
            if (text->name() == "Amount" && text->color.a > 0.2f && !text->text.empty())
                shown.push_back(text->gameObject()->GetComponent<engine::RectTransform>()->screenRect());
        return shown;
    }
};

TEST_F(BoardLayout, TenArrowsAndTheSignLeaveTheStartMarkerAndTheBoardFree) {
    Load("Main");
    FillBoardAndTrack();
    TrackLimitIndicator* indicator = TrackLimitIndicator::Instance();
    ASSERT_EQ(indicator->GetActiveArrowLength(), 10);
    // The marker and the spots are known only by their centres, so these sizes in pixels decide
    // how much room around them must stay free.
    engine::RectF marker = Around(Point("track"), 60, 90);
    std::vector<engine::RectF> spots;
    for (int id = 0; id < 24; ++id) spots.push_back(Around(Point("spot:" + std::to_string(id)), 70, 60));
    std::vector<engine::RectF> indicatorParts{indicator->bonusEarningsSign->rectTransform()->screenRect()};
    for (const auto& arrow : indicator->arrows)
        indicatorParts.push_back(arrow->rectTransform()->screenRect());
    indicatorParts.push_back(RaceController::Instance()->trackLimit->rectTransform()->screenRect());
    for (const engine::RectF& part : indicatorParts) {
        EXPECT_FALSE(Overlap(part, marker)) << "over the start marker at y " << part.y;
        for (const engine::RectF& spot : spots)
            EXPECT_FALSE(Overlap(part, spot)) << "over a spot at y " << part.y;
    }
}

TEST_F(BoardLayout, LapLabelsOfLapsCloseTogetherNeverPrintOverEachOther) {
    Load("Main");
    FillBoardAndTrack();
    int seen = 0;
    // Steps 360 frames one at a time, so an overlap that lasts a single frame is still caught.
    for (int frame = 0; frame < 30 * 12; ++frame) {
        Must("frames 1");
        std::vector<engine::RectF> labels = ShownLapLabels();
        seen = std::max(seen, static_cast<int>(labels.size()));
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b)
                ASSERT_FALSE(Overlap(labels[a], labels[b])) << "frame " << frame;
    }
    // Without two labels visible in the same frame the loop would have compared nothing and
    // passed.
    EXPECT_GE(seen, 2) << "laps close together were seen";
}

// Writes the board at its fullest when MD_SCREENSHOT_DIR names a folder.
class BoardLayoutShots : public BoardLayout, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoardLayoutShots, FullBoard) {
    const char* dir = std::getenv("MD_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set MD_SCREENSHOT_DIR to write screenshots";
    Load(GetParam());
    FillBoardAndTrack();
    Must("wait 6");
    // The level name keeps the two shots apart, as in Main_full_board.png.
    Must(std::string("screenshot ") + dir + "/" + GetParam() + "_full_board.png");
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardLayoutShots, ::testing::Values("Main", "A2_Main"), CaseNames::ByText);

TEST_F(BoardLayout, TheRateCaptionFollowsTheEndOfTheRate) {
    Load("Main");
    auto left = [this](const char* name) {
        return world().Find(name)->GetComponent<engine::RectTransform>()->screenRect().x;
    };
    auto* number = world().Find("CurrencyPerSec")->GetComponent<engine::Text>();
    // Read once and reused after the rate has grown, so the later measurement relies on the
    // number's left edge staying put.
    const float numberLeft = left("CurrencyPerSec");
    Must("frames 2");
    ASSERT_EQ(number->text, "0");
    EXPECT_LT(left("PerSecCaption") - numberLeft, 24) << "\"0 / sec\" without a gap";
    FillBoardAndTrack();
    Must("wait 6");
    // A longer text is required first, so that the bounds below test a caption that really had to
    // move.
    ASSERT_GE(number->text.size(), 3u) << number->text;
    float after = left("PerSecCaption") - numberLeft;
    // About a digit's width (10 to 14 px at this size) for each character, and a small gap.
    const float characters = static_cast<float>(number->text.size());
    // The bounds grow with the text: five characters allow a gap between 40 and 80 px.
    EXPECT_GT(after, characters * 8) << number->text;
    EXPECT_LT(after, characters * 14 + 10) << number->text;
}

// The caption is placed from the rate's text after the text changes; the UI lays it out at its next
// pass, with the pass of what changed alone (the checking builds' comparison with a full pass off).
TEST_F(BoardLayout, TheRateCaptionMovesAtTheNextPassAfterTheRateChanges) {
    Load("Main");
    world().Get<engine::UiSystem>().VerifyPasses(false);
    Must("frames 2");
    auto* number = world().Find("CurrencyPerSec")->GetComponent<engine::Text>();
    auto* caption = world().Find("PerSecCaption")->GetComponent<engine::RectTransform>();
    auto* follow = caption->gameObject()->GetComponent<TrailingCaption>();
    const float before = caption->screenRect().x;
    number->text = "123,456.7";
    Must("frames 2");  // placed in the first frame's LateUpdate, laid out at the second's pass
    const float numberLeft =
        world().Find("CurrencyPerSec")->GetComponent<engine::RectTransform>()->screenRect().x;
    // Nine characters now stand before the caption, so a move of 40 px or less would mean it still
    // has its old place.
    EXPECT_GT(caption->screenRect().x, before + 40);
    EXPECT_NEAR(caption->screenRect().x, numberLeft + follow->LeadWidth() + follow->gap, 0.01f);
}

TEST_F(BoardLayout, LevelBadgesOnTheSpotsAreLargeEnoughToRead) {
    Load("Main");
    BuyPieces(1);
    engine::SpriteRenderer* badge = Spot(0)->currentLevelSprite.get();
    // Stops the test before the badge is dereferenced if the piece has none.
    ASSERT_TRUE(badge && badge->sprite.valid());
    // Converts world units to pixels at 100 per unit, so the 28 px minimum is a width of 0.28
    // units.
    const float pixels = badge->boundsSize().x * 100;
    EXPECT_GE(pixels, 28) << "badge " << pixels << " px wide";
}
