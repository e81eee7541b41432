// Wrapped pieces, crates, eggs and the gold truck in the real level scenes, driven by taps and
// drags at screen points.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Settings.h"
#include "game/rewards/ImprovedRateUsPrompt.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GoldTruck.h"
#include "game/board/RaceController.h"
#include "game/board/RandomRewardController.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FreshDataFolder.h"
#include "tests/support/ReturningPlayer.h"

namespace {

// A crate is due one check (30 s) after the board has room, and drops a second later.
constexpr double kCrateWait = 32;
// An opening's fill: 0.1 s, half a second per egg, half a second more, and the 1 s hatch.
constexpr double kOpened = 1.5;
constexpr double kEggPopupOpens = 0.6;  // the popup has played its opening

class Drops : public ::testing::Test, protected LevelSceneHarness {
  protected:
    void TearDown() override { Unload(); }

    // The second level on a first visit: its four start-up gifts fill the board.
    void LoadSecondLevel() {
        folder_.emplace();
        AnsweredTheRatingPrompt();
        Load("A2_Main");
        backend.StepSeconds(1);  // the gifts glide in from the buy button
    }
    // The first level for a player who has watched the tutorial, so crates drop.
    void LoadFirstLevel() {
        UseGameAssets();
        player_.emplace("Main");
        AnsweredTheRatingPrompt();
        Load("Main");
    }
    // Otherwise the rating prompt covers the board after the first egg popup closes.
    static void AnsweredTheRatingPrompt() { engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1); }
    // Every due drop a crate, for tests about crates.
    void CratesOnly() { drops()->possibleReward[static_cast<size_t>(RandomReward::GoldTruck)] = false; }
    // A tap on a gift or a crate offers the egg popup; its plain button opens the wrapping.
    void OpenWrapped(int spot) {
        Tap("spot:" + std::to_string(spot));
        backend.StepSeconds(kEggPopupOpens);
        Tap("EggOpen");
    }
    void OpenAll(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            OpenWrapped(i);
            backend.StepSeconds(kOpened);
        }
    }
    std::string Kind(int spot) const { return CarOn(spot) ? CarOn(spot)->WrappedKind() : "none"; }
    void TapObject(const std::string& path) {
        engine::Transform* root = world.FindIncludingInactive(path.substr(0, path.find('/')))->transform();
        engine::Transform* t = root->Find(path.substr(path.find('/') + 1));
        ASSERT_NE(t, nullptr) << path;
        engine::RectF r = t->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
        TapAt({r.x + r.w / 2, r.y + r.h / 2});
        backend.StepSeconds(0.5);
    }
    RandomRewardController* drops() const { return RandomRewardController::Instance(); }
    // As a player does: a tap when the truck passes where nothing covers it (the top bar does).
    void TapTruck(GoldTruck* truck) {
        const int before = truck->TapsLeft();
        for (int frame = 0; frame < 240 && truck->TapsLeft() == before; ++frame) {
            if (auto at = Find("GoldTruck")) TapAt(*at);
            if (truck->TapsLeft() == before) backend.StepFrames(1);
        }
        ASSERT_EQ(truck->TapsLeft(), before - 1);
    }

    std::optional<FreshDataFolder> folder_;
    std::optional<ReturningPlayer> player_;
};

TEST_F(Drops, SecondLevelStartsWithFourGiftsThatOpenWithATapAndThenMergeAndRace) {
    LoadSecondLevel();
    ASSERT_EQ(CarsOnBoard(), 4);
    for (int spot = 0; spot < 4; ++spot) {
        EXPECT_EQ(Kind(spot), "gift") << spot;
        EXPECT_TRUE(CarOn(spot)->GiftWrappingShown()) << spot;
    }
    EXPECT_FALSE(CarOn(0)->CanDrag());

    OpenWrapped(0);
    EXPECT_EQ(Kind(0), "");
    EXPECT_TRUE(CarOn(0)->CanDrag());
    EXPECT_FALSE(CarOn(0)->GiftWrappingShown());
    backend.StepSeconds(0.2);
    EXPECT_TRUE(game->UIIsOpen());  // the fill hides the controls, though the board is full
    EXPECT_FALSE(game->GamePlayUI->activeSelf());
    backend.StepSeconds(kOpened);
    EXPECT_FALSE(game->UIIsOpen());
    EXPECT_TRUE(game->GamePlayUI->activeSelf());
    EXPECT_EQ(CarsOnBoard(), 4);  // no room, no eggs
    EXPECT_EQ(Kind(1), "gift");

    OpenWrapped(1);
    backend.StepSeconds(kOpened);
    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    EXPECT_EQ(CarsOnBoard(), 3);
    EXPECT_EQ(CarOn(0)->CarLevel(), 1);
    TapObject("UnlockPopup/Panel/CloseButton");  // the first piece of a new level

    OpenWrapped(2);
    backend.StepSeconds(kOpened);
    Drag("spot:2", "track");
    backend.StepSeconds(1);
    EXPECT_TRUE(CarOn(2)->IsRacing());
}

TEST_F(Drops, AfterALevelUpOpensASpotOpeningACrateFillsItWithAnEggThatHatches) {
    LoadSecondLevel();
    CratesOnly();
    OpenAll(4);
    Drag("spot:1", "spot:0");  // a new level: its popup comes up
    backend.StepSeconds(1);
    TapObject("UnlockPopup/Panel/CloseButton");
    Drag("spot:3", "spot:2");  // the second merge levels the player up
    backend.StepSeconds(1);
    ASSERT_TRUE(LevelPopupController::Instance()->IsActive());
    TapObject("LevelPopup/Panel/CloseButton");
    ASSERT_TRUE(board->GetParkingSpotById(4)->IsVisible());

    backend.StepSeconds(kCrateWait);
    ASSERT_EQ(Kind(1), "crate");
    EXPECT_FALSE(CarOn(1)->CanDrag());
    EXPECT_EQ(CarOn(3), nullptr);
    EXPECT_EQ(CarOn(4), nullptr);

    OpenWrapped(1);
    EXPECT_EQ(Kind(1), "");
    backend.StepSeconds(0.2);
    ASSERT_EQ(Kind(3), "egg");  // the first free spot at once, the next half a second later
    EXPECT_EQ(CarOn(4), nullptr);
    backend.StepSeconds(0.5);
    ASSERT_EQ(Kind(4), "egg");
    EXPECT_TRUE(CarOn(4)->pressedGiftBox);
    backend.StepSeconds(1.2);
    EXPECT_EQ(Kind(4), "");
    EXPECT_TRUE(CarOn(4)->CanDrag());
    EXPECT_EQ(CarOn(4)->CarLevel(), 0);  // highest level 1: every drop is the first level
    EXPECT_TRUE(CarOn(4)->currentDragModel->activeSelf());
    EXPECT_FALSE(game->UIIsOpen());
}

TEST_F(Drops, ATapOnAnEggDuringItsOwnHatchDoesNothingMore) {
    LoadFirstLevel();
    CratesOnly();
    Tap("BuyButton");
    backend.StepSeconds(kCrateWait);
    ASSERT_EQ(Kind(1), "crate");
    OpenWrapped(1);
    backend.StepSeconds(0.2);
    ASSERT_EQ(Kind(2), "egg");
    Tap("spot:2");  // no wrapping to open: it hatches by itself
    backend.StepSeconds(0.6);
    EXPECT_EQ(Kind(3), "egg");
    EXPECT_EQ(Kind(2), "egg");
    backend.StepSeconds(kOpened);
    EXPECT_EQ(CarsOnBoard(), 4);
    for (int spot = 0; spot < 4; ++spot) EXPECT_EQ(Kind(spot), "") << spot;
}

// What lies on the board while the drop timers run, and whether a crate may drop beside it.
struct Blocker {
    const char* name;
    const char* kind;
};

void PrintTo(const Blocker& c, std::ostream* out) {
    *out << c.name;
}

class DropsBeside : public Drops, public ::testing::WithParamInterface<Blocker> {};

TEST_P(DropsBeside, NoCrateDropsBesideAWrappedPiece) {
    LoadFirstLevel();
    Tap("BuyButton");
    backend.StepSeconds(1);
    std::string kind = GetParam().kind;
    if (kind == "gift") game->SpawnNewCar(0, false, true, true, false);
    if (kind == "crate") drops()->MassCrateDrop(1);
    ASSERT_EQ(Kind(1), kind);
    drops()->canCreate = true;  // whatever the timers say
    backend.StepSeconds(3 * kCrateWait);
    EXPECT_EQ(CarsOnBoard(), 2);
    EXPECT_EQ(CarOn(2), nullptr);
    EXPECT_FALSE(drops()->canCreate);
}

INSTANTIATE_TEST_SUITE_P(Pieces, DropsBeside,
                         ::testing::Values(Blocker{"Gift", "gift"}, Blocker{"Crate", "crate"}),
                         CaseNames::ByField(&Blocker::name));

struct MassDrop {
    const char* name;
    int bought;
    bool gift;
    int amount;
    int crates;
};

void PrintTo(const MassDrop& c, std::ostream* out) {
    *out << c.name;
}

class MassCrateDrops : public Drops, public ::testing::WithParamInterface<MassDrop> {};

TEST_P(MassCrateDrops, PlaceAtMostOneCrateOnTheFirstFreeSpot) {
    LoadFirstLevel();
    for (int i = 0; i < GetParam().bought; ++i) Tap("BuyButton");
    if (GetParam().gift) game->SpawnNewCar(0, false, true, true, false);
    backend.StepSeconds(1);
    const int before = CarsOnBoard();
    drops()->MassCrateDrop(GetParam().amount);
    EXPECT_EQ(CarsOnBoard() - before, GetParam().crates);
    if (GetParam().crates == 1) {
        EXPECT_EQ(Kind(GetParam().bought), "crate");
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, MassCrateDrops,
                         ::testing::Values(MassDrop{"FiveOnAnEmptyBoard", 0, false, 5, 1},
                                           MassDrop{"FiveBesideOnePiece", 1, false, 5, 1},
                                           MassDrop{"NoneAsked", 0, false, 0, 0},
                                           MassDrop{"FullBoard", 4, false, 5, 0},
                                           MassDrop{"BesideAGift", 1, true, 5, 0}),
                         CaseNames::ByField(&MassDrop::name));

struct EggAnswer {
    const char* name;
    bool success;
};

void PrintTo(const EggAnswer& c, std::ostream* out) {
    *out << c.name;
}

class EggCallback : public Drops, public ::testing::WithParamInterface<EggAnswer> {};

// Opened at once or after a video, the piece opens alike and the board fills behind it.
TEST_P(EggCallback, OpensThePieceAndFillsTheBoardWhateverTheResult) {
    LoadFirstLevel();
    drops()->MassCrateDrop(1);
    Car* crate = CarOn(0);
    ASSERT_EQ(Kind(0), "crate");
    crate->ClickEgg(GetParam().success);
    EXPECT_EQ(Kind(0), "");
    EXPECT_TRUE(crate->CanDrag());
    backend.StepSeconds(0.2);
    EXPECT_EQ(Kind(1), "egg");
    crate->ClickEgg(!GetParam().success);  // a second answer opens nothing more
    backend.StepSeconds(3);
    EXPECT_EQ(CarsOnBoard(), 4);
}

INSTANTIATE_TEST_SUITE_P(Answers, EggCallback,
                         ::testing::Values(EggAnswer{"OpenedAtOnce", false}, EggAnswer{"AfterAVideo", true}),
                         CaseNames::ByField(&EggAnswer::name));

TEST_F(Drops, AGoldTruckTappedThreeTimesPaysItsShareOfTheShopPriceAndFades) {
    LoadFirstLevel();
    engine::Random::Seed(5);
    GoldTruck* truck = drops()->SpawnGoldTruck();
    ASSERT_NE(truck, nullptr);
    backend.StepSeconds(0.5);
    const Quarrystone::Ferrowind::Value price = game->GetShopCarPrice(0);
    EXPECT_GE(truck->earnPercentage, 10);
    EXPECT_LE(truck->earnPercentage, 50);
    const Quarrystone::Ferrowind::Value before = game->CurrCurrency() + game->CurrencyToAdd();
    for (int taps = 3; taps > 0; --taps) {
        ASSERT_EQ(truck->TapsLeft(), taps);
        TapTruck(truck);
    }
    EXPECT_EQ(truck->TapsLeft(), 0);
    EXPECT_TRUE(truck->isDead);
    EXPECT_EQ(Find("GoldTruck"), std::nullopt);  // no more taps
    const double paid = (game->CurrCurrency() + game->CurrencyToAdd() - before).value();
    EXPECT_NEAR(paid, (price * Quarrystone::Ferrowind::Value(truck->earnPercentage / 100)).value(), 1e-6);
    backend.StepSeconds(0.5);
    EXPECT_LT(truck->Alpha(), 1);
    engine::Ref<GoldTruck> gone(truck);
    backend.StepSeconds(2.5);
    EXPECT_FALSE(gone);
}

TEST_F(Drops, AnUntappedGoldTruckDrivesTheTrackAndLeavesAfterTenSeconds) {
    LoadFirstLevel();
    GoldTruck* truck = drops()->SpawnGoldTruck();
    ASSERT_NE(truck, nullptr);
    backend.StepSeconds(1);
    engine::Vec3 a = truck->transform()->position();
    backend.StepSeconds(1);
    EXPECT_GT(engine::Vec3::Distance(a, truck->transform()->position()), 0.5f);
    backend.StepSeconds(7.5);
    EXPECT_FALSE(truck->HasEnded());
    backend.StepSeconds(1);
    EXPECT_TRUE(truck->isDissapeared);
    EXPECT_EQ(truck->TapsLeft(), 3);
}

TEST_F(Drops, ADueDropIsSometimesAGoldTruckOnTheTrack) {
    LoadFirstLevel();
    engine::Random::Seed(11);
    Tap("BuyButton");
    int trucks = 0, crates = 0;
    for (int round = 0; round < 12; ++round) {
        backend.StepSeconds(kCrateWait);
        if (drops()->CurrentGoldTruck()) {
            ++trucks;
            backend.StepSeconds(13);  // it leaves untapped
        }
        if (Kind(1) == "crate") {
            ++crates;
            OpenWrapped(1);
            backend.StepSeconds(3);
            Drag("spot:1", "sell");
            Drag("spot:2", "sell");
            Drag("spot:3", "sell");
            backend.StepSeconds(1);
        }
    }
    EXPECT_GT(trucks, 0);
    EXPECT_GT(crates, trucks);
}

// A truck under a popup would drive by untapped; a crate waits on its spot instead.
TEST_F(Drops, WhileAPopupCoversTheBoardADueDropIsAlwaysACrate) {
    LoadFirstLevel();
    engine::Random::Seed(11);  // the seed that gives trucks above
    Tap("BuyButton");
    game->UIIsOpen(true);
    for (int round = 0; round < 6; ++round) {
        backend.StepSeconds(kCrateWait);
        EXPECT_EQ(drops()->CurrentGoldTruck(), nullptr) << round;
        ASSERT_EQ(Kind(1), "crate") << round;
        game->UIIsOpen(false);
        OpenWrapped(1);
        backend.StepSeconds(3);
        for (const char* spot : {"spot:1", "spot:2", "spot:3"}) Drag(spot, "sell");
        backend.StepSeconds(1);
        game->UIIsOpen(true);
    }
}

TEST_F(Drops, SavedWrappedPiecesComeBackAsCratesThatOpenToTheirPiece) {
    LoadSecondLevel();
    OpenWrapped(0);
    backend.StepSeconds(kOpened);
    world.SendApplicationQuit();  // saves, as a player leaving the game does
    ASSERT_TRUE(world.scenes().LoadSceneImmediate("A2_Main"));
    backend.StepFrames(10);
    board = ParkingController::Instance();
    ASSERT_EQ(CarsOnBoard(), 4);  // no second start-up gift
    EXPECT_EQ(Kind(0), "");
    for (int spot = 1; spot < 4; ++spot) {
        EXPECT_EQ(Kind(spot), "crate") << spot;
        EXPECT_FALSE(CarOn(spot)->currentDragModel->activeSelf()) << spot;
        EXPECT_TRUE(CarOn(spot)->egg->activeSelf()) << spot;
    }
    OpenWrapped(2);
    Car* piece = CarOn(2);
    EXPECT_EQ(Kind(2), "");
    EXPECT_TRUE(piece->currentDragModel->activeSelf());
    backend.StepSeconds(1);
    EXPECT_EQ(piece->egg.get(), nullptr);
}

}  // namespace

namespace {

// Writes an egg hatching, a crate, the start-up gifts and the gold truck when MD_SCREENSHOT_DIR
// names a folder.
TEST_F(Drops, Screenshots) {
    const char* dir = std::getenv("MD_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set MD_SCREENSHOT_DIR to write screenshots";
    const std::string prefix = std::string(dir) + "/drops_";
    LoadSecondLevel();
    backend.Screenshot(prefix + "gifts.png");
    CratesOnly();
    OpenAll(4);
    Drag("spot:1", "spot:0");
    backend.StepSeconds(1);
    TapObject("UnlockPopup/Panel/CloseButton");
    Drag("spot:3", "spot:2");
    backend.StepSeconds(1);
    TapObject("LevelPopup/Panel/CloseButton");
    backend.StepSeconds(kCrateWait);
    backend.Screenshot(prefix + "crate.png");
    OpenWrapped(1);
    backend.StepSeconds(1.3);
    backend.Screenshot(prefix + "egg_hatching.png");
    backend.StepSeconds(2);
    drops()->SpawnGoldTruck();
    backend.StepSeconds(1.2);
    backend.Screenshot(prefix + "gold_truck.png");
}

}  // namespace
