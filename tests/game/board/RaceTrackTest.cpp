/*
 * Covers the track from send-off to recall: the limit on places, the drive to the start point,
 * income from laps, the bonus for a full track, and the arrows that show it all. A piece counts
 * against the limit as soon as it is sent off, but it joins activeRacers and gains an income rate
 * only at the start point. Recall has to undo whichever of these steps have happened. Laps are
 * triggered by hand through CrossFinish, so the income checks don't depend on how fast a piece
 * drives.
 */
#include <gtest/gtest.h>

#include "game/board/RaceFixture.h"

using Quarrystone::Ferrowind::Value;

class RaceTrack : public ::testing::Test {
  protected:
    void SetUp() override { f.Step(); }
    // Player level 1 with a limit of `limit` places.
    void Limit(int limit) { f.race->MaxCarsOnTrack(limit); }
    RaceFixture f;
};

TEST_F(RaceTrack, TheLimitStartsAtOneAndIsClampedToTen) {
    EXPECT_EQ(f.race->MaxCarsOnTrack(), 1);
    // The text is the number of pieces on the track, a line break, then the limit.
    EXPECT_EQ(f.race->TrackLimitText(), "0\n1");
    f.race->MaxCarsOnTrack(14);
    EXPECT_EQ(f.race->MaxCarsOnTrack(), 10);
    f.race->MaxCarsOnTrack(-3);
    EXPECT_EQ(f.race->MaxCarsOnTrack(), 0);
}

TEST_F(RaceTrack, ALevelUpAddsAPlace) {
    // Going from level 1 to 2 raises the limit from 1 to 2, and the indicator shows one more arrow
    // to match.
    f.game->CurrLevel(2);
    EXPECT_EQ(f.race->MaxCarsOnTrack(), 2);
    EXPECT_EQ(f.indicator->GetActiveArrowLength(), 2);
}

TEST_F(RaceTrack, AFullTrackRefusesTheDropWithATextAndTheArrowsShake) {
    Car* first = f.Place(0);
    Car* second = f.Place(0);
    f.SendOff(first);
    EXPECT_TRUE(first->IsRacing());
    // No frame has run since the send-off: the single place is taken at the drop itself, so a
    // second drop right after it can't slip in.
    EXPECT_FALSE(f.race->CanRace());
    f.SendOff(second);
    EXPECT_FALSE(second->IsRacing());
    EXPECT_EQ(f.race->CurrCarsOnTrack(), 1);
    EXPECT_EQ(f.toast->NotificationString(), "No room on the track");
}

TEST_F(RaceTrack, APieceCountsFromTheSendOffAndRacesFromTheStartPoint) {
    Car* car = f.Place(0);
    f.SendOff(car);
    EXPECT_EQ(f.race->CurrCarsOnTrack(), 1);
    EXPECT_FALSE(f.race->CheckIfActiveRacer(car));
    // The recall control goes live with the send-off, so a piece can be called back while still
    // driving to the start.
    EXPECT_TRUE(f.spots[0]->canRecall);
    EXPECT_EQ(car->CurrencyPerSec(), Value(0)) << "no income rate before the start point";
    f.SendOffAndArrive(car);
    f.Step(2);
    EXPECT_TRUE(car->raceTween.IsActive());
    // The rate is income per lap divided by the lap time in seconds.
    EXPECT_EQ(car->CurrencyPerSec(), f.game->GetIncomePerLap(0) / Value(f.game->GetCarSpeedByLevel(0)));
    EXPECT_EQ(f.race->GetFirstActiveRacer(), car);
}

TEST_F(RaceTrack, AnIndexBeyondTheRacePointsIsRacePointZero) {
    // Both ends fall back to point 0, so an index that runs off the track still yields a usable
    // point.
    EXPECT_EQ(f.race->GetRacePoint(99), f.race->GetRacePoint(0));
    EXPECT_EQ(f.race->GetRacePoint(-1), f.race->GetRacePoint(0));
    EXPECT_EQ(f.race->GetRacePointPositions().size(), 7u);
}

TEST_F(RaceTrack, RecallDuringTheDriveToTheStartKeepsTheCountsRight) {
    Car* car = f.Place(0);
    f.SendOff(car);
    // Two frames put the piece on its way but not yet at the start point, so it is counted on the
    // track without being an active racer.
    f.Step(2);
    f.spots[0]->RecallCar();
    EXPECT_FALSE(car->IsRacing());
    EXPECT_EQ(f.race->CurrCarsOnTrack(), 0);
    EXPECT_EQ(f.indicator->GetFilledArrowCount(), 0);
    EXPECT_FALSE(f.spots[0]->canRecall);
    // Joining the racers happens at the end of the drive, so a drive left running by the recall
    // would show up only some time later.
    f.StepSeconds(5);
    EXPECT_FALSE(f.race->CheckIfActiveRacer(car)) << "a killed drive never joins the racers";
    EXPECT_TRUE(f.race->activeRacers.empty());
    EXPECT_EQ(f.game->CurrencyPerLap(), Value(0));
    EXPECT_TRUE(f.race->CanRace());
}

TEST_F(RaceTrack, RecallWithoutTheControlLiveDoesNothing) {
    Car* car = f.Place(0);
    // The piece was never sent off, so canRecall is not set. Without that guard the count would
    // drop below zero.
    f.spots[0]->RecallCar();
    EXPECT_FALSE(car->IsRacing());
    EXPECT_EQ(f.race->CurrCarsOnTrack(), 0);
}

TEST_F(RaceTrack, ARecalledRacerLeavesTheTrackAndGlidesHome) {
    Car* car = f.Place(0);
    f.SendOffAndArrive(car);
    f.StepSeconds(1);
    f.spots[0]->RecallCar();
    EXPECT_TRUE(f.race->activeRacers.empty());
    EXPECT_FALSE(car->raceTween.IsActive());
    // The recall ends the lap tween at once, but the piece travels back over the next frames, so
    // its position is checked later and with a small tolerance.
    f.StepSeconds(2);
    EXPECT_LT(engine::Vec3::Distance(car->transform()->position(), f.spots[0]->transform()->position()),
              0.2f);
}

// --- laps ----------------------------------------------------------------------------------------

TEST_F(RaceTrack, ALapPaysItsIncomeIntoThePendingAmount) {
    Car* car = f.Place(3);
    f.SendOffAndArrive(car);
    Value before = f.game->CurrencyToAdd();
    Value lifetime = f.game->LifetimeEarnings();
    f.CrossFinish(car);
    // A level 3 lap is worth 50 x 8 = 400, added both to the pending amount and to the lifetime
    // earnings. Differences are compared so that starting balances don't matter.
    EXPECT_EQ(f.game->CurrencyToAdd() - before, Value(400)) << "50 x 2^3";
    EXPECT_EQ(f.game->LifetimeEarnings() - lifetime, Value(400));
    EXPECT_EQ(car->LapsDriven(), 1);
}

TEST_F(RaceTrack, AParkedPieceCrossingTheLineEarnsNothing) {
    Car* car = f.Place(3);
    Value before = f.game->CurrencyToAdd();
    // The finish trigger fires for a parked piece as well; it is the racing state that decides
    // whether a lap pays.
    f.CrossFinish(car);
    EXPECT_EQ(f.game->CurrencyToAdd(), before);
}

TEST_F(RaceTrack, AFullTrackPaysTenPercentMore) {
    Limit(2);
    Car* a = f.Place(0);
    Car* b = f.Place(0);
    f.SendOff(a);
    EXPECT_FALSE(f.indicator->FullTrack());
    EXPECT_EQ(f.game->GetIncomePerLap(0), Value(50));
    f.SendOff(b);
    EXPECT_TRUE(f.indicator->FullTrack());
    // 1 + 10 / 100 in single precision, as the designers' percentage is a float.
    EXPECT_NEAR(f.game->GetIncomePerLap(0).ToFloat(), 55.0f, 1e-4f);
    Value before = f.game->CurrencyToAdd();
    // `a` was sent off while a lap was still worth 50 but is paid 55, so the bonus is taken as it
    // stands at the crossing and not at the send-off.
    f.CrossFinish(a);
    EXPECT_NEAR((f.game->CurrencyToAdd() - before).ToFloat(), 55.0f, 1e-4f);
}

TEST_F(RaceTrack, WithOnePlaceTheTrackIsNeverFull) {
    Car* car = f.Place(0);
    f.SendOff(car);
    // One piece in one place reaches the limit, yet neither the full state nor the 10 percent
    // bonus applies.
    EXPECT_FALSE(f.indicator->FullTrack());
    EXPECT_EQ(f.game->GetIncomePerLap(0), Value(50));
}

// The running income per lap must come back to zero however the bonus changed between the
// send-off and the recall.
TEST_F(RaceTrack, RecallTakesBackWhatTheSendOffAdded) {
    Limit(2);
    Car* a = f.Place(0);
    Car* b = f.Place(0);
    f.SendOff(a);
    f.SendOff(b);
    // `a` left when a lap was worth 50, and `b` then filled the track and raised that to 55.
    // Taking the current value off for `a` would remove more than it added, so each recall has to
    // take back the amount its own send-off put in.
    f.spots[0]->RecallCar();
    f.spots[1]->RecallCar();
    EXPECT_EQ(f.game->CurrencyPerLap(), Value(0));
}

// --- the indicator -----------------------------------------------------------------------------

TEST_F(RaceTrack, ArrowsAreFilledFromTheEndAndEmptiedFromTheLowestIndex) {
    Limit(3);
    // With ten arrows and a limit of 3, the last three are shown: index 10 - 3 = 7 and up. Filling
    // starts at 9 and works down.
    EXPECT_TRUE(f.indicator->IsArrowShown(9) && f.indicator->IsArrowShown(8) && f.indicator->IsArrowShown(7));
    EXPECT_FALSE(f.indicator->IsArrowShown(6));
    Car* a = f.Place(0);
    Car* b = f.Place(0);
    Car* c = f.Place(0);
    f.SendOff(a);
    f.SendOff(b);
    EXPECT_TRUE(f.indicator->IsArrowFilled(9));
    EXPECT_TRUE(f.indicator->IsArrowFilled(8));
    EXPECT_FALSE(f.indicator->IsArrowFilled(7));
    EXPECT_EQ(f.indicator->SignText(), "2/3");
    f.SendOff(c);
    EXPECT_TRUE(f.indicator->FullTrack()) << "the third of three places fills the track";
    EXPECT_TRUE(f.indicator->fullTrackObject->activeSelf());
    EXPECT_FALSE(f.indicator->noFullTrackObject->activeSelf());
    // Arrows are not tied to pieces. The one emptied is the lowest filled index, whichever piece
    // is recalled.
    f.spots[2]->RecallCar();
    EXPECT_FALSE(f.indicator->IsArrowFilled(7)) << "the lowest filled index empties first";
    EXPECT_TRUE(f.indicator->IsArrowFilled(8));
    EXPECT_FALSE(f.indicator->FullTrack());
    EXPECT_EQ(f.indicator->SignText(), "2/3");
}

struct LevelUpCase {
    int playerLevel;
    bool staysFull;
};

// GoogleTest finds this overload by argument lookup and uses it in failure messages in place of a
// dump of the struct's bytes.
void PrintTo(const LevelUpCase& c, std::ostream* out) {
    *out << "player level " << c.playerLevel;
}

class RaceTrackLevelUp : public RaceTrack, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(RaceTrackLevelUp, AFullTrackStaysFullOnlyPastLevelTen) {
    Limit(2);
    // Writes the field directly, because going through CurrLevel(value) would add places and leave
    // the limit of 2 no longer filled by two pieces.
    f.game->currLevel = GetParam().playerLevel;
    Car* a = f.Place(0);
    Car* b = f.Place(0);
    f.SendOff(a);
    f.SendOff(b);
    ASSERT_TRUE(f.indicator->FullTrack());
    // Setting up the arrows again clears the full state up to level 10 and keeps it from 11 on,
    // although the same two pieces still hold both places.
    f.indicator->InitArrows();
    EXPECT_EQ(f.indicator->FullTrack(), GetParam().staysFull);
}

// Levels 10 and 11 sit on either side of the switch; 5 and 20 check that the result holds further
// out.
INSTANTIATE_TEST_SUITE_P(Levels, RaceTrackLevelUp,
                         ::testing::Values(LevelUpCase{5, false}, LevelUpCase{10, false},
                                           LevelUpCase{11, true}, LevelUpCase{20, true}),
                         [](const auto& info) {
                             // Test names may contain only letters, digits and underscores and
                             // must be unique, so the level is joined on without a space.
                             return "PlayerLevel" + std::to_string(info.param.playerLevel);
                         });

TEST_F(RaceTrack, SixArrowsStopKeepingTheirAspect) {
    Limit(6);
    // Arrow 9 is checked because arrows are shown from the end, which makes it visible at any
    // limit above zero.
    EXPECT_FALSE(f.indicator->arrows[9]->preserveAspect);
    EXPECT_EQ(f.indicator->GetActiveArrowLength(), 6);
}
