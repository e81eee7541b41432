// The piece shop in the real level scenes, opened, scrolled and used with pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/FreeCarPopup.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/rewards/ShopPopupController.h"
#include "game/scenes/ShopBuilder.h"
#include "game/scenes/ShopDump.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/DesktopAds.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ReturningPlayer.h"

using Quarrystone::Ferrowind::Value;
using Shop = ShopPopupController;

namespace {

constexpr float kOpened = 0.5f;  // the opening animation has played

// A returning player of `scene` with plenty of money, whose highest piece level is set per test.
class ShopScene : public LevelSceneHarness {
  public:
    // `newPlayer` false plays on in the data folder of the player already made.
    explicit ShopScene(const std::string& scene, bool newPlayer = true) {
        UseGameAssets();
        if (newPlayer) {
            // The player and the analytics path are set up before Load, so events logged while the
            // scene starts already go into this player's folder.
            player_.emplace(scene);
            AnalyticsLog::SetPath((player_->folder().path() / AnalyticsLog::kFileName).string());
        }
        Load(scene);
        shop = Shop::Instance();
        game->CurrCurrency(Value(1e15));
    }
    ~ShopScene() {
        // The scene is unloaded while the player's data folder still exists, as player_ is
        // destroyed only after this body. The rest resets state shared by the process, so that one
        // test's log path, messages or ad mode do not reach the next.
        Unload();
        AnalyticsLog::SetPath("");
        engine::NativeMessages::Clear();
        DesktopAds::SetMode("editor");
    }
    void ReachLevel(int highest) {
        // Unlocks each level in turn from 1 up to and including the highest; level 0 is not
        // touched. ReachLevel(9) therefore leaves rows 0 to 9 unlocked.
        for (int level = 1; level <= highest; ++level) game->UnlockCar(level, false);
    }
    void Open() {
        backend.StepFrames(1);  // a shop button shown this frame is laid out by the next
        TapAt(ScreenPointOfObject("ShopButton").value());
        backend.StepSeconds(kOpened);
    }
    std::optional<engine::Vec2> Point(const std::string& target) {
        // A target is either a bare prefix or a prefix, a colon and an argument: "shopBuy:3" calls
        // the shopBuy resolver with "3". The colon is part of the comparison, so a prefix does not
        // match a longer name that merely starts with it. Anything else is looked up as an object
        // of the scene. An empty result means there is nothing to tap, which the tests also use to
        // show that a row is out of view.
        for (auto& [prefix, resolve] : ShopDump::Targets()) {
            if (target == prefix) return resolve("");
            if (target.rfind(prefix + ":", 0) == 0) return resolve(target.substr(prefix.size() + 1));
        }
        return Find(target);
    }
    // Scrolls with the wheel until the target shows inside the list.
    engine::Vec2 Reach(const std::string& target) {
        // Turns the wheel downwards only, one notch at a time with 0.3 s for the list to ease, and
        // gives up after 20 turns. A row that is already above the frame is not reached this way.
        for (int turn = 0; turn < 20 && !Point(target); ++turn) {
            backend.PointerWheel(ListCentre(), -1);
            backend.StepSeconds(0.3);
        }
        std::optional<engine::Vec2> at = Point(target);
        // Records the failure without stopping the test; the caller goes on with a default point.
        if (!at) ADD_FAILURE() << target << " never scrolled into the list";
        return at.value_or(engine::Vec2{});
    }
    engine::Vec2 ListCentre() const {
        auto* rect = List()->gameObject()->GetComponent<engine::RectTransform>();
        const engine::RectF r = rect->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    engine::ScrollRect* List() const {
        return shop->shop->transform()
            ->Find(std::string("Panel/") + ShopBuilder::kRowsName)
            ->gameObject()
            ->GetComponent<engine::ScrollRect>();
    }
    std::string Toast() const { return InformationPopupController::Instance()->NotificationString(); }
    // How often the analytics file names `event` (with its quotes, so a longer name does not count).
    int Logged(const std::string& event) const {
        // The file is read afresh on each call, so events logged since the last call count too. If
        // it cannot be opened the text is empty and the count is 0.
        std::ifstream in(AnalyticsLog::Path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int count = 0;
        for (size_t at = text.find('"' + event + '"'); at != std::string::npos;
             at = text.find('"' + event + '"', at + 1))
            ++count;
        return count;
    }
    // Adds the money still waiting to be paid in, so the sum can be compared before and after a
    // purchase while that part is being moved over in steps.
    Value Total() const { return game->CurrCurrency() + game->CurrencyToAdd(); }

    Shop* shop = nullptr;

  private:
    // Empty when the test owns the player itself, which lets the data folder outlive this scene.
    std::optional<ReturningPlayer> player_;
};

// Equal up to the rounding of the pending currency's steps.
::testing::AssertionResult Same(Value a, Value b) {
    const double x = a.value(), y = b.value();
    // The tolerance grows with the larger of the two values. Using <= and not < keeps two zeros
    // equal, where the tolerance is 0 as well.
    if (std::abs(x - y) <= 1e-9 * std::max(std::abs(x), std::abs(y))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << x << " is not " << y;
}

// Takes the row query as a member pointer, so one helper serves every kind of row. Rows come out
// in ascending order and can be compared with a plain list.
std::vector<int> Rows(const Shop* shop, bool (Shop::*test)(int) const) {
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(shop->rows.size()); ++row)
        if ((shop->*test)(row)) rows.push_back(row);
    return rows;
}

// Both ends are included: Range(1, 2) is {1, 2}. It is empty when from lies above to.
std::vector<int> Range(int from, int to) {
    std::vector<int> rows;
    for (int row = from; row <= to; ++row) rows.push_back(row);
    return rows;
}

}  // namespace

// --- what the rows show for a highest level ------------------------------------------------------

struct ShopRowsCase {
    const char* name;
    int highest;
    std::vector<int> buyable, overlaid;
    int discountRow, freeRow;
};

void PrintTo(const ShopRowsCase& c, std::ostream* out) {
    *out << c.name;
}

class ShopRows : public ::testing::TestWithParam<ShopRowsCase> {};

TEST_P(ShopRows, BuyableOverlaidDarkAndTheTwoOffersSitWhereTheHighestLevelPutsThem) {
    const ShopRowsCase& c = GetParam();
    ShopScene s("Main");
    s.ReachLevel(c.highest);
    CM_AdController::Instance()->CanGetFreeCar(true);
    // The free offer is granted before this call, so the shop already knows of it when it opens.
    s.shop->ShowShop();
    s.backend.StepSeconds(kOpened);

    const int rows = static_cast<int>(s.shop->rows.size());
    // There is one row for each piece level. The checks below index rows, so a wrong count stops
    // the test here.
    ASSERT_EQ(rows, s.game->CarLevelCount());
    EXPECT_EQ(Rows(s.shop, &Shop::RowBuyable), c.buyable);
    EXPECT_EQ(Rows(s.shop, &Shop::RowOverlaid), c.overlaid);
    EXPECT_EQ(Rows(s.shop, &Shop::RowLocked), Range(c.highest + 1, rows - 1));
    EXPECT_EQ(s.shop->discountCarLevel, c.discountRow);
    EXPECT_EQ(s.shop->FreeCarRow(), c.freeRow);
    // Rows come in ascending order, so this list also demands that the free row lies above the
    // discount row in the shop, with the smaller index.
    EXPECT_EQ(Rows(s.shop, &Shop::RowVideoShown), (std::vector<int>{c.freeRow, c.discountRow}));
    // Each overlay names the piece whose unlock opens its row: four levels up, counted from 1.
    EXPECT_EQ(s.shop->SilhouetteLevelText(c.overlaid.front()), std::to_string(c.overlaid.front() + 5));
    // Sprites are counted from 0 and the text from 1. With highest level 9 the first overlay is
    // row 6: it shows the sprite of level 10 and the text "11".
    EXPECT_EQ(s.shop->SilhouetteSprite(c.overlaid.front()), s.game->GetIsoSprite(c.overlaid.front() + 4));
    // The last row is beyond the highest level in both cases, and a dark row does not tell which
    // piece would open it.
    EXPECT_EQ(s.shop->SilhouetteLevelText(rows - 1), "?");
    EXPECT_TRUE(s.shop->notificationIcon->activeSelf());
}

// With highest level 9, rows up to 9 - 4 = 5 are on sale, 6 to 9 are overlaid and the rest are
// dark. With highest level 2 the same sum is negative, yet row 0 stays on sale, and the discount
// sits on row 1, which is still overlaid.
INSTANTIATE_TEST_SUITE_P(HighestLevels, ShopRows,
                         ::testing::Values(ShopRowsCase{"Highest2", 2, {0}, Range(1, 2), 1, 0},
                                           ShopRowsCase{"Highest9", 9, Range(0, 5), Range(6, 9), 5, 3}),
                         CaseNames::ByField(&ShopRowsCase::name));

TEST(ShopOffers, FollowANewHighestLevelAndTheFreePieceOfferWhileTheShopIsClosed) {
    ShopScene s("Main");
    s.ReachLevel(9);
    s.backend.StepFrames(1);
    EXPECT_FALSE(s.shop->RowVideoShown(3));
    CM_AdController::Instance()->CanGetFreeCar(true);
    s.backend.StepFrames(1);
    EXPECT_EQ(ShopDump::Section()["rows"][3]["offer"], "free");
    EXPECT_TRUE(s.shop->notificationIcon->activeSelf());
    // One level more moves both offers down by one row, the free piece from 3 to 4 and the
    // discount from 5 to 6. The shop is never opened here, so the rows have to be brought up to
    // date while it is closed.
    s.game->UnlockCar(10, false);
    s.backend.StepFrames(1);
    EXPECT_EQ(ShopDump::Section()["rows"][3]["offer"], "");
    EXPECT_EQ(ShopDump::Section()["rows"][4]["offer"], "free");
    EXPECT_EQ(ShopDump::Section()["rows"][6]["offer"], "discount");
    EXPECT_FALSE(s.shop->IsShowing());
}

// --- the level badges -----------------------------------------------------------------------------

TEST(ShopBadges, OneDigitUpToNineTwoDigitsFromTenOn) {
    ShopScene s("Main");
    // The cases read up to row 11, so at least 12 rows must exist.
    ASSERT_GE(s.shop->rows.size(), 12u);
    const std::vector<std::pair<int, std::string>> cases = {{0, "1"}, {8, "9"}, {9, "10"}, {11, "12"}};
    for (const auto& [row, digits] : cases) {
        // Rows count from 0 and badges from 1: row 8 shows "9" with one digit object, row 9 is the
        // first to need two. The number of objects is checked apart from the text they spell.
        EXPECT_EQ(s.shop->rows[static_cast<size_t>(row)].levelDigits.size(), digits.size()) << "row " << row;
        EXPECT_EQ(s.shop->RowDigitsText(row), digits) << "row " << row;
    }
}

// --- opening ------------------------------------------------------------------------------------------

TEST(ShopOpening, TheShopButtonOpensItStoresOpenedShopOnceAndCloseFreesTheBoard) {
    ShopScene s("Main");
    EXPECT_FALSE(s.game->shopButton->activeSelf());  // until a piece above level 4
    // Level 5 is the first above the limit of 4.
    s.ReachLevel(5);
    ASSERT_TRUE(s.game->shopButton->activeSelf());
    // The stored key and the shop's own copy are cleared together, so that the opening below
    // counts as the first.
    engine::Settings::DeleteKey(Shop::kOpenedShopKey);
    s.shop->openedShop = 0;

    s.Open();
    EXPECT_TRUE(s.shop->IsShowing());
    EXPECT_TRUE(s.game->UIIsOpen());
    EXPECT_EQ(s.shop->openedShop, 1);
    EXPECT_EQ(engine::Settings::GetInt(Shop::kOpenedShopKey), 1);
    EXPECT_EQ(ShopDump::Section()["OpenedShop"], 1);

    s.TapAt(s.Reach("ShopClose"));
    s.backend.StepSeconds(kOpened);
    EXPECT_FALSE(s.shop->IsShowing());
    EXPECT_FALSE(s.shop->shop->activeSelf());
    EXPECT_FALSE(s.game->UIIsOpen());
    // A later opening leaves the key as it was.
    engine::Settings::SetInt(Shop::kOpenedShopKey, 7);
    s.Open();
    // 7 is a value the first opening does not write, so a second write of 1 would show here.
    EXPECT_EQ(engine::Settings::GetInt(Shop::kOpenedShopKey), 7);
}

// --- scrolling ------------------------------------------------------------------------------------

class ShopScrolling : public ::testing::TestWithParam<const char*> {};

TEST_P(ShopScrolling, ADragAndTheWheelMoveTheListAndTheRowsThatLeaveItTakeNoTaps) {
    ShopScene s(GetParam());
    s.ReachLevel(5);
    s.Open();
    engine::ScrollRect* list = s.List();
    // Without rows beyond the frame there would be nothing to scroll, and the checks below would
    // mean nothing.
    ASSERT_GT(list->maxOffset(), 0);
    ASSERT_TRUE(s.Point("shopBuy:0"));
    const std::vector<int> bought = s.game->carsBought;

    const engine::Vec2 centre = s.ListCentre();
    // The pointer moves up by 300, starting in the lower part of the list. Once the list has come
    // to rest, it must have followed for at least 250 of that.
    PointerGestures::Drag(s.backend, {centre.x, centre.y + 200}, {centre.x, centre.y - 100});
    s.backend.StepSeconds(1.5);
    const float dragged = list->offset();
    EXPECT_GE(dragged, 250);
    EXPECT_FALSE(s.Point("shopBuy:0"));  // row 0 went up out of the frame

    s.backend.PointerWheel(centre, 2);  // back up by two notches
    s.backend.StepFrames(1);
    EXPECT_LT(list->offset(), dragged);
    EXPECT_GT(list->offset(), dragged - 2 * list->wheelStep);  // eased, not jumped
    s.backend.StepSeconds(0.5);
    // The target is two wheel steps back, but not above the top. From an offset of 300 with a step
    // of 100, say, it would be 100; from 150 it would be 0.
    EXPECT_FLOAT_EQ(list->offset(), std::max(0.0f, dragged - 2 * list->wheelStep));
    // Far more notches than the list has room for: the offset has to stop at 0 and not run past
    // the top.
    s.backend.PointerWheel(centre, 50);
    s.backend.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(list->offset(), 0);
    EXPECT_EQ(ShopDump::Section()["scroll"]["offset"], 0);
    EXPECT_EQ(s.game->carsBought, bought);  // the drag that began on a buy button bought nothing
}

INSTANTIATE_TEST_SUITE_P(Levels, ShopScrolling,
                         ::testing::Values(LevelSceneBuilder::kMainScene, LevelSceneBuilder::kSecondScene),
                         CaseNames::ByText);

// With highest level 14 the last row on sale is 14 - 4 = 10. It must be in view without any
// scrolling, which pushes row 0 out of the frame.
TEST(ShopOpening, OpensWithTheHighestLevelOnSaleInView) {
    ShopScene s("Main");
    s.ReachLevel(14);
    s.Open();
    EXPECT_TRUE(s.Point("shopBuy:10"));
    EXPECT_FALSE(s.Point("shopBuy:0"));
}

// --- buying -----------------------------------------------------------------------------------------

TEST(ShopBuying, ARowsBuyButtonPutsThatPieceOnTheBoardForItsPrice) {
    ShopScene s("Main");
    s.ReachLevel(7);
    s.Open();
    const int before = s.CarsOnBoard();
    // Read before the tap, because buying changes the price of the next piece of this level. Row 3
    // is the highest on sale at level 7.
    const Value price = s.game->GetShopCarPrice(3);
    EXPECT_EQ(s.shop->RowPriceText(3), price.ValueString());
    const Value total = s.Total();
    s.TapAt(s.Reach("shopBuy:3"));
    s.backend.StepSeconds(1.5);
    EXPECT_EQ(s.CarsOnBoard(), before + 1);
    EXPECT_EQ(s.game->carsBought[3], 1);
    EXPECT_TRUE(Same(s.Total(), total - price));
    // The price label follows the next price at once.
    EXPECT_EQ(s.shop->RowPriceText(3), s.game->GetShopCarPrice(3).ValueString());
    EXPECT_NE(s.game->GetShopCarPrice(3), price);
}

TEST(ShopBuying, ABuyWithoutTheMoneyOffersTheFreePieceInstead) {
    ShopScene s("Main");
    s.ReachLevel(5);
    std::vector<int> offered;
    // Takes the place of the popup and records the level offered, so this test sees only the
    // shop's decision.
    s.shop->showFreeCar = [&offered](int level) { offered.push_back(level); };
    s.game->CurrCurrency(Value(0));
    s.backend.StepSeconds(1);
    const int before = s.CarsOnBoard();
    s.Open();
    // Row 1 is the highest on sale at level 5, so only the missing money can stop this purchase.
    s.TapAt(s.Reach("shopBuy:1"));
    s.backend.StepSeconds(0.5);
    EXPECT_EQ(offered, std::vector<int>{1});
    EXPECT_EQ(s.CarsOnBoard(), before);
}

// The scene's own popups, no stand-ins: a buy without the money offers the row's piece in the
// free-piece popup, and taking it by video closes the shop behind it.
TEST(ShopBuying, ABuyWithoutTheMoneyOpensTheFreePiecePopupWhoseVideoClosesTheShop) {
    ShopScene s("Main");
    s.ReachLevel(5);
    engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1);  // no rating prompt over the board
    s.game->CurrCurrency(Value(0));
    s.backend.StepSeconds(1);
    const int before = s.CarsOnBoard();
    s.Open();
    s.TapAt(s.Reach("shopBuy:1"));
    s.backend.StepSeconds(0.6);
    FreeCarPopup* popup = FreeCarPopup::Instance();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->freeCarLevel, 1);
    // The offer is taken in the popup, not in the shop row, and yet the shop has to close as well,
    // so that the new piece is not left behind an open window.
    s.Tap("FreeCarVideo");
    s.backend.StepSeconds(1.5);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(s.shop->IsShowing());
    EXPECT_EQ(s.CarsOnBoard(), before + 1);
}

TEST(ShopBuying, AFullBoardBuysNothingAndSaysSo) {
    ShopScene s("Main");
    s.ReachLevel(5);
    while (s.board->GetFirstAvailableSpot()) s.game->SpawnNewCar(0, false, true, true, false);
    s.Open();
    const Value total = s.Total();
    // There is plenty of money and row 0 is on sale, so the full board is the only reason for a
    // refusal. The total was taken after the board was filled and must not change.
    s.TapAt(s.Reach("shopBuy:0"));
    EXPECT_EQ(s.Toast(), "No more space");
    EXPECT_TRUE(Same(s.Total(), total));
}

// --- the discount ------------------------------------------------------------------------------------

TEST(ShopDiscount, AWatchedVideoTakesTenPercentOffOnePurchaseThenTheOfferComesBack) {
    ShopScene s("Main");
    s.ReachLevel(9);
    s.Open();
    // The full price is kept from before the video. The label and the money taken are both held
    // against 0.9 times this value, since the price asked of the game later may already be
    // another.
    const Value full = s.game->GetShopCarPrice(5);
    ASSERT_EQ(s.shop->discountCarLevel, 5);
    EXPECT_EQ(ShopDump::Section()["rows"][5]["offer"], "discount");
    s.TapAt(s.Reach("shopVideo:5"));
    s.backend.StepSeconds(0.5);
    EXPECT_EQ(s.game->carDiscountCounter[5], 1);
    EXPECT_TRUE(s.shop->DiscountTagShown(5));
    EXPECT_EQ(ShopDump::Section()["rows"][5]["discountTag"], "-10%");
    EXPECT_FALSE(s.shop->RowVideoShown(5));
    EXPECT_EQ(s.shop->RowPriceText(5), (full * Value(0.9)).ValueString());

    const Value total = s.Total();
    s.TapAt(s.Reach("shopBuy:5"));
    s.backend.StepSeconds(0.5);
    EXPECT_TRUE(Same(s.Total(), total - full * Value(0.9)));
    // The counter holds the purchases left at the lower price. The one purchase brings it back to
    // 0, which removes the tag and lets the video offer return to the row.
    EXPECT_EQ(s.game->carDiscountCounter[5], 0);
    EXPECT_FALSE(s.shop->DiscountTagShown(5));
    EXPECT_TRUE(s.shop->RowVideoShown(5));
}

TEST(ShopDiscount, AnUnusedDiscountComesBackAfterARestart) {
    LevelSceneHarness::UseGameAssets();
    // Made outside both scenes, which are told not to make a player of their own, so the second
    // one starts from what the first has saved.
    ReturningPlayer player("Main");
    {
        ShopScene first("Main", false);
        first.ReachLevel(9);
        first.Open();
        first.TapAt(first.Reach("shopVideo:5"));
        first.backend.StepSeconds(0.5);
        ASSERT_EQ(first.game->carDiscountCounter[5], 1);
        // Quitting comes before Save, so that whatever the components store on quitting is part of
        // what gets written. The end of the block then unloads the first scene before the second
        // one loads.
        first.world.SendApplicationQuit();
        engine::Settings::Save();
    }
    ShopScene again("Main", false);
    EXPECT_EQ(again.game->carDiscountCounter[5], 1);
    again.Open();
    EXPECT_TRUE(again.shop->DiscountTagShown(5));
    EXPECT_FALSE(again.shop->RowVideoShown(5));
    EXPECT_EQ(again.shop->RowPriceText(5), again.game->GetShopCarPrice(5).ValueString());
}

// --- the video offers with every ad outcome ------------------------------------------------------------

struct ShopAdCase {
    const char* mode;  // --ads=MODE
    bool pays;
};

void PrintTo(const ShopAdCase& c, std::ostream* out) {
    *out << c.mode;
}

class ShopVideos : public ::testing::TestWithParam<ShopAdCase> {
  protected:
    // Waits out the simulated ad and half a second more, so the answer has arrived in the slowest
    // mode; modes that answer sooner are simply waited past.
    static void Answer(ShopScene& s) { s.backend.StepSeconds(DesktopAds::kSimulatedAdSeconds + 0.5); }
};

TEST_P(ShopVideos, TheDiscountOnlyForAWatchedVideo) {
    ShopScene s("Main");
    s.ReachLevel(9);
    // SetMode reports whether it took the mode. A mistyped name stops the test here instead of
    // running it in the wrong mode.
    ASSERT_TRUE(DesktopAds::SetMode(GetParam().mode));
    s.Open();
    s.TapAt(s.Reach("shopVideo:5"));
    Answer(s);
    EXPECT_EQ(s.game->carDiscountCounter[5], GetParam().pays ? 1 : 0);
    EXPECT_EQ(s.shop->DiscountTagShown(5), GetParam().pays);
    // Unlike the free piece, the discount leaves the shop open whatever the ad did, so the player
    // can go on to buy.
    EXPECT_TRUE(s.shop->IsShowing());
    // The tap is logged once in every mode, and the completed reward only when the video pays.
    // Event names are compared letter for letter, so the spelling here has to stay the one the
    // game writes.
    EXPECT_EQ(s.Logged("dicount_Buy_Dragon"), 1);
    EXPECT_EQ(s.Logged("VideoReward:ShopDiscount:Complete"), GetParam().pays ? 1 : 0);
    if (!GetParam().pays) {
        EXPECT_EQ(s.Toast(), "Sorry, Ad is not available");
    }
}

TEST_P(ShopVideos, TheFreePieceOnlyForAWatchedVideoWhichAlsoClosesTheShop) {
    ShopScene s("Main");
    s.ReachLevel(9);
    CM_AdController* ads = CM_AdController::Instance();
    ads->CanGetFreeCar(true);
    ASSERT_TRUE(DesktopAds::SetMode(GetParam().mode));
    s.Open();
    ASSERT_EQ(ShopDump::Section()["rows"][3]["offer"], "free");
    const int before = s.CarsOnBoard();
    const Value total = s.Total();
    s.TapAt(s.Reach("shopVideo:3"));
    Answer(s);
    if (GetParam().pays) {
        EXPECT_EQ(s.CarsOnBoard(), before + 1);
        EXPECT_EQ(s.game->carsBought[3], 1);
        // The offer is used up only by a video that pays; after a failed one it still stands and
        // can be tried again.
        EXPECT_FALSE(ads->CanGetFreeCar());
        EXPECT_FALSE(s.shop->IsShowing());
        // The badge stays for the discount offer, which still waits on row 5.
        EXPECT_TRUE(s.shop->RowVideoShown(5));
        EXPECT_TRUE(s.shop->notificationIcon->activeSelf());
    } else {
        EXPECT_EQ(s.CarsOnBoard(), before);
        EXPECT_TRUE(ads->CanGetFreeCar());
        EXPECT_TRUE(s.shop->IsShowing());
        EXPECT_EQ(s.Toast(), "Sorry, Ad is not available");
    }
    EXPECT_TRUE(Same(s.Total(), total));  // free either way
    EXPECT_EQ(s.Logged("free_GetDragon_Shop"), 1);
}

// Two modes end in a watched video. The other six all have to leave the player with no reward and
// the same message.
INSTANTIATE_TEST_SUITE_P(EveryDesktopAdMode, ShopVideos,
                         ::testing::Values(ShopAdCase{"editor", true}, ShopAdCase{"simulate", true},
                                           ShopAdCase{"OnFail", false}, ShopAdCase{"OnSkip", false},
                                           ShopAdCase{"OnNoData", false}, ShopAdCase{"OnPlaying", false},
                                           ShopAdCase{"OnLimit", false}, ShopAdCase{"OnCD", false}),
                         CaseNames::ByField(&ShopAdCase::mode));
