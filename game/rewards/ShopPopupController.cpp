/*
 * Fills the shop's rows from the game state and handles buying, discounts and free pieces.
 * SetupShop is the centre: it rebuilds the rows from scratch, locked look first, then what is
 * unlocked, then the two video offers, then the hints. Update calls it when money, the free-piece
 * offer or the highest level changes, and the purchase and discount handlers call it after acting.
 * The window is opened and closed through Popup, keyed on its RectTransform. The query methods at
 * the end mostly read back what the widgets show instead of working it out again.
 */
#include "game/rewards/ShopPopupController.h"
#include "engine/core/Check.h"
#include "game/rewards/FreeCarPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/persistence/DataController.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/InformationPopupController.h"

namespace {

using engine::Color;
constexpr const char* kNoSpace = "No more space";
// A locked row's plate, dimmed so the row reads as out of reach.
const Color kLockedPlate{0.45f, 0.45f, 0.5f, 1};

// Scene lists may be shorter than the rows, so an index out of range gives null, as an empty entry
// does. Callers test the result.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

// Switches only on a real change, since the rows are rebuilt often and mostly end up in the state
// they had.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}

// One discount step is 10 %; more steps give no more, as the price rule has it.
int DiscountPercent(int counter) {
    // A counter of 1 gives 10 and a counter of 3 gives 30, which the clamp brings back to 10. The
    // rounding removes the floating-point residue of 0.1 before the cast cuts off the fraction.
    const double percent = std::round(counter * 0.1 * 100 * 100) / 100;
    return static_cast<int>(std::clamp(percent, 0.0, 10.0));
}

}  // namespace

ShopPopupController* ShopPopupController::Instance() {
    return instance_.get();
}

void ShopPopupController::Awake() {
    if (!instance_) instance_ = this;
    openedShop = engine::Settings::GetInt(kOpenedShopKey, 0);
}

void ShopPopupController::Start() {
    SetupShop();
    if (shop) {
        engine::TweenAnimation::PlayBackwardsById(shop.get(), kOpenAnimation, true);
        shop->SetActive(false);
    }
}

void ShopPopupController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Popup's open state belongs to this component, so opening, closing and IsShowing must all use the
// same one. Null when there is no shop object or it has no RectTransform.
engine::Component* ShopPopupController::Window() const {
    return shop ? shop->GetComponent<engine::RectTransform>() : nullptr;
}

bool ShopPopupController::IsShowing() const {
    engine::Component* window = Window();
    return window && Popup::IsOpen(*window);
}

Popup::Style ShopPopupController::PopupStyle() {
    Popup::Style style;
    style.animationId = kOpenAnimation;
    style.openSound = Popup::kCloseSound;  // the shop opens with the button's own click
    return style;
}

void ShopPopupController::Update() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game) return;
    // Pending coins count as money here, so coins moving from pending to the balance leave the
    // total alone and cause no rebuild. The label shows the balance without them, which is why it
    // is refreshed separately below.
    const Value total = game->CurrCurrency() + game->CurrencyToAdd();
    if (total != prevCurrency && IsShowing()) SetupShop();
    // Remembered even while the shop is closed: a change missed then is picked up by the SetupShop
    // call in ShowShop.
    prevCurrency = total;
    SetCurrencyLabel();
    // The badge on the shop button (and what the rows offer) follows the free-piece offer and the
    // highest level also while the shop is closed.
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    const bool ready = ads && ads->CanGetFreeCar();
    // SetupShop stores both compared values again, so one change leads to one rebuild and not one
    // per frame.
    if (ready != freeCarReady_ || game->GetHighestCarLevel() != shownHighest_) SetupShop();
}

void ShopPopupController::SetCurrencyLabel() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!currency || !game) return;
    const std::string text = game->CurrCurrency().ValueString();
    // Assigned only when different, as this runs each frame.
    if (currency->text != text) currency->text = text;
}

// --- opening and closing -----------------------------------------------------------------

void ShopPopupController::ShowShop() {
    engine::Component* window = Window();
    if (!window) {
        engine::Log::Error("ShopPopup: the scene has no shop window to show");
        return;
    }
    // Written once, on the first opening; Awake reads it back in later sessions.
    if (openedShop == 0) {
        openedShop = 1;
        engine::Settings::SetInt(kOpenedShopKey, 1);
        engine::Settings::Save();
    }
    Popup::Open(*window, shop.get(), PopupStyle());
    SetCurrencyLabel();
    // The rows must be up to date before ShowBestRow scrolls to one of them.
    SetupShop();
    ShowBestRow();
}

// The highest level on sale is what a player comes for; the list stays put if it shows already.
void ShopPopupController::ShowBestRow() {
    // Relies on `shop` being set, which ShowShop has checked through Window(). The row can lie
    // past the end of the list when the scene has fewer rows than levels; the list then stays
    // where it is.
    const int best = HighestBuyableRow();
    if (!list || best >= RowCount() || !rows[static_cast<size_t>(best)].root) return;
    auto* row = rows[static_cast<size_t>(best)].root->GetComponent<engine::RectTransform>();
    // A window shown this frame has not been laid out yet: sizes first.
    engine::Transform* canvas = shop->transform()->parent();
    auto* root = canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!row || !root) return;
    root->LayoutNow();
    list->ScrollIntoView(*row);
}

void ShopPopupController::HideShop(bool /*withoutAd*/) {
    engine::Component* window = Window();
    if (!window || !IsShowing()) return;
    // This style names just the animation, so the opening sound chosen in PopupStyle plays no part
    // in closing.
    Popup::Close(*window, shop.get(), {kOpenAnimation});
}

void ShopPopupController::CompletedAd() {
    SetShown(notificationIcon.get(), false);
    HideShop(false);
}

// --- buying ------------------------------------------------------------------------------

bool ShopPopupController::NoFreeSpot() {
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    // A missing board counts as full, so nothing is sold without a place to put it.
    return !board || !board->GetFirstAvailableSpot();
}

void ShopPopupController::HandleBuy(int rowId) {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game || rowId < 0 || rowId >= game->CarLevelCount()) return;
    // Space is checked before money, so a player with a full board sees the notice and not the
    // free-piece offer, which would need a spot as well.
    if (NoFreeSpot()) {
        if (InformationPopupController* toast =
                MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
            toast->ShowNotification(kNoSpace);
        return;
    }
    // Pending coins can be spent too: 80 in the balance and 20 pending buy a piece priced at 100,
    // while one priced at 101 leads to the free-piece offer.
    if (game->CurrCurrency() + game->CurrencyToAdd() < game->GetShopCarPrice(rowId)) {
        if (showFreeCar)
            showFreeCar(rowId);
        else if (FreeCarPopup* popup = MD_REQUIRE(FreeCarPopup::Instance(), "a level scene builds it"))
            popup->ShowFreeCar(rowId);
        else
            engine::Log::Info("ShopPopup: no free-piece popup in the scene to offer level " +
                              std::to_string(rowId));
    } else {
        game->SpawnNewCar(rowId, true, false, true, false);
    }
    // Reached after a purchase or an offer, since either may change prices and buttons. The early
    // returns above changed nothing.
    SetupShop();
}

void ShopPopupController::HandleRewardedVideoButton(int rowId) {
    using Quarrystone::Lanternfall::Ads::Ad;
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    // One button serves two offers. The discount applies on the discount row while a video is
    // available; any other case goes on to the free piece. This comes before the space check
    // because a discount puts nothing on the board.
    if (ad && ad->RewardAdIsAvailable() && rowId == discountCarLevel) {
        OrvaneSDK::SendStreamEvent(kDiscountEvent, "", false);
        engine::Ref<ShopPopupController> self(this);
        ad->ShowRewardAd(
            [self](bool success) {
                // The result arrives after this method has returned, so the reference is tested
                // first.
                if (self) self->CompletedRewardedVideoDiscount(success);
            },
            kDiscountPosition);
        return;
    }
    if (NoFreeSpot()) {
        if (InformationPopupController* toast =
                MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
            toast->ShowNotification(kNoSpace);
        return;
    }
    OrvaneSDK::SendStreamEvent(kFreeCarEvent, "", false);
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    if (!ads) {
        engine::Log::Error("ShopPopup: no ad controller in the scene for the free piece");
        return;
    }
    engine::Ref<ShopPopupController> self(this);
    ads->ShowFreeCarVideo(
        rowId,
        [self] {
            if (self) self->CompletedAd();
        },
        kFreeCarPosition);
}

void ShopPopupController::CompletedRewardedVideoDiscount(bool success) {
    // A video that failed or was broken off gives no discount and leaves the rows as they are.
    if (!success) return;
    if (!DataController::DebugPanelPresent()) AnalyticsLog::DesignEvent(kDiscountDesignEvent);
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // The level may lie beyond the counters, in which case no step is added. A counter raised to 1
    // makes the rebuild below show the discount tag and withdraw the video offer for that row.
    if (game && discountCarLevel >= 0 && discountCarLevel < static_cast<int>(game->carDiscountCounter.size()))
        game->carDiscountCounter[static_cast<size_t>(discountCarLevel)] += 1;
    SetupShop();
}

// --- the rows ------------------------------------------------------------------------------

void ShopPopupController::SetPrices() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game) return;
    const int levels = game->CarLevelCount();
    for (int r = 0; r < RowCount(); ++r) {
        Row& row = rows[static_cast<size_t>(r)];
        if (row.price) row.price->text = game->GetShopCarPrice(r).ValueString();
        if (row.carImage) row.carImage->sprite(engine::Resources::GetSprite(game->GetIsoSprite(r)));
        engine::Image* silhouette = At(carSilhouettes, r);
        engine::Text* level = At(carLevels, r);
        // Buying row r needs the level carsBelowHighestLevel above it. With 10 levels and an
        // offset of 3, row 6 shows the silhouette of index 9 and the label "10". Row 7 would need
        // index 10, which does not exist, so it keeps the last silhouette and reads "?".
        const bool beyondLast = levels < r + carsBelowHighestLevel + 1;
        const int unlocking = beyondLast ? levels - 1 : r + carsBelowHighestLevel;
        if (silhouette) silhouette->sprite(engine::Resources::GetSprite(game->GetIsoSprite(unlocking)));
        if (level) level->text = beyondLast ? "?" : std::to_string(unlocking + 1);
    }
}

void ShopPopupController::SetupShop() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game || rows.empty()) return;
    // Update compares against this value to notice a new highest level.
    shownHighest_ = game->GetHighestCarLevel();
    SetPrices();
    // Rows must be visited in ascending order. An unlocked id opens a row at or before its own,
    // which has been reset by then; going the other way, a later reset would lock it again.
    for (int id = 0; id < RowCount(); ++id) {
        ShowLockedLook(id);
        if (game->CheckCarUnlocked(id)) ShowUnlockedLook(id);
    }
    // The offers come after the loop because MakeBuyable hides a row's video button. The free
    // piece comes last because its icon depends on the discount button's state.
    SetDiscountOffer();
    SetFreeCarOffer();
    ShowUnlockHints();
}

void ShopPopupController::ShowUnlockHints() {
    // Reads the finished buttons and covers, so it has to run after the loop that sets them.
    for (int id = 0; id < RowCount(); ++id) SetShown(At(unlockHints, id), !RowBuyable(id));
}

void ShopPopupController::ShowLockedLook(int id) {
    // Used without a null test: SetupShop has already returned if there is no game controller.
    GameController* game = GameController::Instance();
    Row& row = rows[static_cast<size_t>(id)];
    if (row.carImage) row.carImage->color = Color::Black();
    if (row.plate) row.plate->color = kLockedPlate;
    if (row.buyButton) row.buyButton->interactable(false);
    SetShown(row.discountTag.get(), false);
    if (row.namePlate) {
        // Indexes 1 and 2 have their own name pictures; any other index falls back to the third
        // list.
        const int language = GameController::LanguageIndex();
        const std::vector<std::string>& names = language == 1   ? game->nameChinaSprite
                                                : language == 2 ? game->namefantiSprite
                                                                : game->nameUsaSprite;
        const bool has = id < static_cast<int>(names.size()) && !names[static_cast<size_t>(id)].empty();
        // A row without a name picture has its plate switched off, so it cannot keep showing an
        // earlier name.
        row.namePlate->enabled(has);
        if (has) {
            row.namePlate->sprite(engine::Resources::GetSprite(names[static_cast<size_t>(id)]));
            row.namePlate->SetNativeSize();
        }
    }
    ShowLevelBadge(id);
}

void ShopPopupController::ShowLevelBadge(int id) {
    const auto& digits = rows[static_cast<size_t>(id)].levelDigits;
    // One picture can show just 1 to 9, so it starts over: id 8 shows 9 and id 9 shows 1. Two
    // pictures show id + 1 in tens and units, so id 4 reads "05" and id 11 reads "12".
    if (digits.size() == 1) {
        if (digits[0]) digits[0]->sprite(DigitSprite(id % 9 + 1));
    } else if (digits.size() >= 2) {
        if (digits[0]) digits[0]->sprite(DigitSprite((id + 1) / 10));
        if (digits[1]) digits[1]->sprite(DigitSprite((id + 1) % 10));
    }
}

engine::Sprite ShopPopupController::DigitSprite(int digit) const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Anything but a single digit gives an empty sprite, for instance the tens of level 100, which
    // come out as 10.
    if (!game || digit < 0 || digit > 9) return {};
    // The number pictures loaded at start, else the level display's digits.
    if (game->sprites.size() >= 10 && game->sprites[static_cast<size_t>(digit)])
        return *game->sprites[static_cast<size_t>(digit)];
    if (digit < static_cast<int>(game->showlevelSprite.size()))
        return engine::Resources::GetSprite(game->showlevelSprite[static_cast<size_t>(digit)]);
    return {};
}

void ShopPopupController::ShowUnlockedLook(int id) {
    Row& row = rows[static_cast<size_t>(id)];
    if (row.carImage) row.carImage->color = Color::White();
    if (row.plate) row.plate->color = Color::White();
    // The cover goes on the unlocked row itself, while the row carsBelowHighestLevel below it
    // becomes buyable. With ids 0 to 7 unlocked and an offset of 3, rows 0 to 4 end up buyable and
    // rows 5 to 7 keep their cover. The clamp sends ids 0 to 3 all to row 0, so the first piece
    // can be bought from the start.
    SetShown(At(cantBuyButtons, id), true);
    MakeBuyable(std::clamp(id - carsBelowHighestLevel, 0, RowCount() - 1));
}

void ShopPopupController::MakeBuyable(int index) {
    GameController* game = GameController::Instance();
    Row& row = rows[static_cast<size_t>(index)];
    SetShown(At(cantBuyButtons, index), false);
    // A level without a counter is treated as having no discount.
    const int counter = index < static_cast<int>(game->carDiscountCounter.size())
                            ? game->carDiscountCounter[static_cast<size_t>(index)]
                            : 0;
    if (counter > 0) {
        SetShown(row.discountTag.get(), true);
        if (row.offerBadge && !discountSprite.empty()) row.offerBadge->sprite(discountSprite[0]);
        if (row.discountText) row.discountText->text = "-" + std::to_string(DiscountPercent(counter)) + "%";
    } else {
        SetShown(row.discountTag.get(), false);
        if (row.offerBadge && !freeSprite.empty()) row.offerBadge->sprite(freeSprite[0]);
    }
    if (row.buyButton) row.buyButton->interactable(true);
    // Reset here; SetDiscountOffer and SetFreeCarOffer turn on the buttons that are due.
    SetVideoButton(index, false);
}

void ShopPopupController::SetDiscountOffer() {
    GameController* game = GameController::Instance();
    // Never below 1, so row 0 gets no discount offer. With an offset of 3, a highest level of 9
    // gives row 6, and a highest level of 2 gives row 1.
    discountCarLevel = std::max(game->GetHighestCarLevel() - carsBelowHighestLevel, 1);
    if (discountCarLevel >= RowCount()) return;
    Row& row = rows[static_cast<size_t>(discountCarLevel)];
    const int counter = discountCarLevel < static_cast<int>(game->carDiscountCounter.size())
                            ? game->carDiscountCounter[static_cast<size_t>(discountCarLevel)]
                            : 0;
    // The video is offered while no discount step is held, so steps do not pile up through this
    // offer.
    const bool offered = counter < 1;
    const std::vector<engine::Sprite>& face = offered ? discountSprite : freeSprite;
    if (row.offerBadge && !face.empty()) row.offerBadge->sprite(face[0]);
    SetVideoButton(discountCarLevel, offered);
}

int ShopPopupController::FreeCarRow() const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Held at 0 so that a player near the start is offered the first piece.
    return game ? std::max(game->GetHighestCarLevel() - kFreeCarLevelsBelowHighest, 0) : 0;
}

void ShopPopupController::SetFreeCarOffer() {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    // Stored for Update, which rebuilds the rows when the answer changes.
    freeCarReady_ = ads && ads->CanGetFreeCar();
    const int row = FreeCarRow();
    if (freeCarReady_) {
        SetShown(notificationIcon.get(), true);
        SetVideoButton(row, true);
        return;
    }
    // Without a free piece the icon still lights up for a discount video. It reads the button that
    // SetDiscountOffer has just set, so the two calls must keep their order.
    SetShown(notificationIcon.get(), RowVideoShown(discountCarLevel));
    SetVideoButton(row, false);
}

void ShopPopupController::SetVideoButton(int row, bool shown) {
    SetShown(At(adButtons, row), shown);
}

// --- what the rows show ----------------------------------------------------------------------

int ShopPopupController::HighestBuyableRow() const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // The same offset as in ShowUnlockedLook, held at 0 but not limited to the number of rows;
    // ShowBestRow checks that itself.
    return game ? std::max(game->GetHighestCarLevel() - carsBelowHighestLevel, 0) : 0;
}

bool ShopPopupController::RowBuyable(int row) const {
    if (row < 0 || row >= RowCount()) return false;
    const engine::Button* buy = rows[static_cast<size_t>(row)].buyButton.get();
    // Both conditions matter: an enabled button under a cover does not count as buyable.
    return buy && buy->interactable() && !Shown(At(cantBuyButtons, row));
}

bool ShopPopupController::RowOverlaid(int row) const {
    return Shown(At(cantBuyButtons, row));
}

bool ShopPopupController::RowLocked(int row) const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Asks the game and not the widgets. An unlocked row may still be covered and not for sale, so
    // this is not the opposite of RowBuyable.
    return !game || !game->CheckCarUnlocked(row);
}

bool ShopPopupController::RowVideoShown(int row) const {
    return Shown(At(adButtons, row));
}

bool ShopPopupController::DiscountTagShown(int row) const {
    return row >= 0 && row < RowCount() && Shown(rows[static_cast<size_t>(row)].discountTag.get());
}

std::string ShopPopupController::RowPriceText(int row) const {
    if (row < 0 || row >= RowCount() || !rows[static_cast<size_t>(row)].price) return "";
    return rows[static_cast<size_t>(row)].price->text;
}

// The digit sprites' names end in their digit ("digits/7"); the badge reads as they do.
std::string ShopPopupController::RowDigitsText(int row) const {
    if (row < 0 || row >= RowCount()) return "";
    std::string text;
    for (const auto& digit : rows[static_cast<size_t>(row)].levelDigits)
        if (digit && !digit->sprite().name.empty()) text += digit->sprite().name.back();
    return text;
}

std::string ShopPopupController::SilhouetteLevelText(int row) const {
    engine::Text* label = At(carLevels, row);
    return label ? label->text : "";
}

std::string ShopPopupController::SilhouetteSprite(int row) const {
    engine::Image* silhouette = At(carSilhouettes, row);
    return silhouette ? silhouette->sprite().name : "";
}
