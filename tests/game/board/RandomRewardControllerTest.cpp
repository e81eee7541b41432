// The drop controller's crates on the small board: what a challenge's mass drop places, and the
// crate it still owes when it could place none.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "game/board/BoardFixture.h"
#include "game/board/RandomRewardController.h"
#include "tests/support/CaseNames.h"

namespace {

// Long enough for every hatching egg of an opening's fill, far short of the crate timer's 30 s.
constexpr float kSettle = 2.5f;

class CrateBoard : public BoardFixture {
  public:
    RandomRewardController* drops = nullptr;

    CrateBoard() {
        drops = world.Create("RandomRewardController")->AddComponent<RandomRewardController>();
        game->WatchedTutorial(1);
        Step();
    }
    int Pieces() const { return board->GetCarCount(); }
    int Wrapped() const {
        int wrapped = 0;
        for (ParkingSpot* spot : spots)
            if (spot->IsVisible() && spot->CurrCar() && spot->CurrCar()->giftWrapped) ++wrapped;
        return wrapped;
    }
    Car* WrappedPiece() const {
        for (ParkingSpot* spot : spots)
            if (spot->IsVisible() && spot->CurrCar() && spot->CurrCar()->giftWrapped) return spot->CurrCar();
        return nullptr;
    }
    // Opens the wrapped piece as the egg popup's plain button does; the fill runs behind it.
    void OpenTheCrate() {
        Car* crate = WrappedPiece();
        ASSERT_NE(crate, nullptr);
        crate->ClickEgg(false);
        StepSeconds(kSettle);
    }
    // Opens the wrapped piece, then makes room and waits: any crate still owed has dropped then.
    void OpenAndMakeRoom() {
        OpenTheCrate();
        MergeToMakeRoom();
        StepSeconds(kSettle);
    }
    // Merges two opened pieces of one level, as a player makes room on a full board.
    void MergeToMakeRoom() {
        for (size_t to = 0; to < 4; ++to)
            for (size_t from = to + 1; from < 4; ++from) {
                Car* a = spots[to]->CurrCar();
                Car* b = spots[from]->CurrCar();
                if (!a || !b || a->giftWrapped || b->giftWrapped || a->CarLevel() != b->CarLevel()) continue;
                const int level = a->CarLevel();
                DragOnto(b, spots[to]);
                FinishMerge();
                if (unlockPopup->IsShown()) unlockPopup->HideUnlockPopup();
                ASSERT_EQ(a->CarLevel(), level + 1) << "the pieces did not merge";
                return;
            }
        FAIL() << "no two pieces to merge";
    }
};

// What keeps a challenge's crates off the board, and what the player does to make room.
struct Blocked {
    const char* name;
    std::function<void(CrateBoard&)> block;
    std::function<void(CrateBoard&)> makeRoom;
};

void PrintTo(const Blocked& blocked, std::ostream* out) {
    *out << blocked.name;
}

class OwedCrate : public ::testing::TestWithParam<Blocked> {};

TEST_P(OwedCrate, AMassDropThatPlacesNothingDropsOneCrateOnceThereIsRoom) {
    CrateBoard f;
    GetParam().block(f);
    const int pieces = f.Pieces();
    const int wrapped = f.Wrapped();
    f.drops->MassCrateDrop(3);
    EXPECT_EQ(f.Pieces(), pieces) << "the blocked drop placed a crate at once";
    f.StepSeconds(kSettle);
    EXPECT_EQ(f.Wrapped(), wrapped) << "a crate dropped before there was room";

    GetParam().makeRoom(f);
    f.StepSeconds(1);
    EXPECT_EQ(f.Wrapped(), 1) << "the owed crate did not drop";
    f.OpenAndMakeRoom();
    EXPECT_EQ(f.Wrapped(), 0) << "one failed drop of three paid more than one crate";
}

INSTANTIATE_TEST_SUITE_P(Boards, OwedCrate,
                         ::testing::Values(Blocked{"BesideAnUnopenedCrate",
                                                   [](CrateBoard& f) { f.drops->MassCrateDrop(1); },
                                                   [](CrateBoard& f) { f.OpenTheCrate(); }},
                                           Blocked{"OnAFullBoard",
                                                   [](CrateBoard& f) {
                                                       for (int i = 0; i < 4; ++i) f.Place(0);
                                                   },
                                                   [](CrateBoard& f) { f.MergeToMakeRoom(); }}),
                         CaseNames::ByField(&Blocked::name));

// Each failed claim owes one crate; they come one at a time, each once the last is opened and
// there is room again.
TEST(OwedCrates, TwoFailedDropsPayTwoCratesOneAtATime) {
    CrateBoard f;
    f.drops->MassCrateDrop(1);
    f.drops->MassCrateDrop(5);
    f.drops->MassCrateDrop(2);
    ASSERT_EQ(f.Pieces(), 1);
    f.OpenTheCrate();  // the first owed crate drops at once; the fill takes the other spots
    EXPECT_EQ(f.Pieces(), 4);
    ASSERT_EQ(f.Wrapped(), 1);
    f.OpenTheCrate();  // the board is full now
    EXPECT_EQ(f.Wrapped(), 0);
    f.MergeToMakeRoom();
    f.StepSeconds(1);
    ASSERT_EQ(f.Wrapped(), 1) << "the second owed crate did not drop";
    f.OpenAndMakeRoom();
    EXPECT_EQ(f.Wrapped(), 0) << "a third crate for two failed drops";
}

TEST(OwedCrates, AMassDropThatPlacedItsCrateOwesNothing) {
    CrateBoard f;
    f.drops->MassCrateDrop(5);
    ASSERT_EQ(f.Pieces(), 1);
    EXPECT_EQ(f.Wrapped(), 1);
    f.OpenAndMakeRoom();
    EXPECT_EQ(f.Wrapped(), 0);
}

TEST(OwedCrates, WaitForTheTutorialLikeEveryCrate) {
    CrateBoard f;
    f.game->WatchedTutorial(0);
    for (int i = 0; i < 4; ++i) f.Place(0);
    f.drops->MassCrateDrop(1);
    f.MergeToMakeRoom();
    f.StepSeconds(kSettle);
    EXPECT_EQ(f.Wrapped(), 0) << "a crate before the tutorial";
    f.game->WatchedTutorial(1);
    f.StepSeconds(1);
    EXPECT_EQ(f.Wrapped(), 1);
}

}  // namespace
