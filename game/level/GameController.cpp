/*
 * Keeps a level's money, prices, purchases, unlocks and player level, and pushes changes to the
 * HUD. Income and charges both land in currencyToAdd, which the CurrencyUpdate coroutine moves
 * into currCurrency in shares, so whether something is affordable is judged by the sum of the two.
 * The spawn entry points for new pieces meet in SpawnOnSpot, which takes the price, places the
 * piece and raises the counts that make the next one dearer. ApplyConfig has to run before such a
 * spawn, because it sizes the table of piece levels. DoneLoading separates restored values from
 * play in the setters.
 */
#include "game/level/GameController.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/rewards/FreeCarPopup.h"
#include "game/rewards/UpgradeCarPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/board/TutorialController.h"
#include "game/level/LevelButtons.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/persistence/DataController.h"
#include "game/sdk/Attribution.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/InformationPopupController.h"

using Quarrystone::Ferrowind::Value;

namespace {
// How far the offered piece trails the highest unlocked one. Unlocking a piece above this level
// also brings up the shop button.
constexpr int kBuyOffsetLevels = 4;
// Share of the remaining gap the level bar closes per second: a frame of 0.02 s gives a step of
// 0.05, or 5 percent of the gap.
constexpr float kLevelBarSpeed = 2.5f;

Value FloatToValue(float f) {
    return Value(static_cast<double>(f));
}
}  // namespace

GameController* GameController::Instance() {
    return instance_.get();
}

// A negative index or one past the end gives the fallback, so lookups also work while the tables
// are still empty.
template <class T>
T GameController::AtOrDefault(const std::vector<T>& list, int index, T fallback) {
    if (index < 0 || index >= static_cast<int>(list.size())) return fallback;
    return list[static_cast<size_t>(index)];
}

void GameController::ApplyConfig(const LevelConfig& config) {
    priceMultiplier = config.priceMultiplier;
    shopMultiplier = config.shopMultiplier;
    idleMultiplier = config.idleMultiplier;
    timeCapInMinutes = config.timeCapInMinutes;
    earningsPercentageIncrease = config.earningsPercentageIncrease;
    unlockCarLevel = config.unlockCarLevel;
    unlockArea = config.unlockArea;
    carIncome = config.carIncome;
    shadowSprite = config.shadowSprite;
    showlevelSprite = config.showlevelSprite;
    size_t n = config.cars.size();
    // The size of carsBought is what CarLevelCount reports. Both counters restart at zero here, so
    // saved counts have to be put back after this call.
    carsBought.assign(n, 0);
    carDiscountCounter.assign(n, 0);
    shopStartPrices.clear();
    carSpeeds.clear();
    carColors.clear();
    isoSprites.clear();
    topSprites.clear();
    levelSprites.clear();
    BuyDragonSprites.clear();
    for (const CarLevelData& car : config.cars) {
        shopStartPrices.push_back(car.shopStartPrice);
        carSpeeds.push_back(car.lapTime);
        carColors.push_back(car.color);
        isoSprites.push_back(car.isoSprite);
        topSprites.push_back(car.topSprite);
        levelSprites.push_back(car.levelSprite);
        BuyDragonSprites.push_back(car.buySprite);
    }
}

// --- lifecycle ---------------------------------------------------------------------

void GameController::Awake() {
    // The first controller to wake stays the instance; a later one does not replace it while it
    // exists.
    if (!instance_) instance_ = this;
    CurrCurrency(1000);
    currencyPerLap = 0;
    UnlockCar(0, false);
    ChangeBuyButtonSprite();
    // Assigning the unchanged count is done for the setter's side effect, which writes the price
    // label.
    CarsOwned(carsOwned);
    hud_.ShowLevelNumber(currLevel);
    buyButtonInteractable = hud_.BuyButtonInteractable();
    AwakeLifecycle();
}

bool GameController::DoneLoading() const {
    // Optional: without a save controller (a controller tested on its own) there is nothing to
    // restore, so loading is done once the controller has started.
    if (DataController* saves = DataController::Instance()) return saves->DoneLoading();
    return started_;
}

void GameController::Start() {
    // Set before the calls below, because without a save controller this flag is what makes
    // DoneLoading true.
    started_ = true;
    StartCoroutine(CurrencyUpdate());
    StartLifecycle();
    // Optional: the controller is also tested in a world without the popups.
    if (UnlockPopupController* popup = UnlockPopupController::Instance()) popup->ShowPostcardIfDue();
}

void GameController::Update() {
    UpdateLanguageDependent();
    UpdateLevelBar();
    UpdateBuyButton();
    UpdateSellButton();
    UpdateRate();
    UpdateHypermodeButtonState();
    UpdateHypermodeIndicator();
    ChangeBuyButtonSprite();
    UpdateTimedRewards();
}

void GameController::UpdateLevelBar() {
    // At level 1 the need is 2, so one point of experience gives a target of 0.5. The slider and
    // the fill ease toward it separately, and the clamp keeps both within 0 and 1.
    float target = static_cast<float>(currExp) / ExperienceNeeded(currLevel);
    float t = engine::Time::deltaTime() * kLevelBarSpeed;
    levelProgressValue = engine::Clamp01(engine::Lerp(levelProgressValue, target, t));
    levelUpFill = engine::Clamp01(engine::Lerp(levelUpFill, target, t));
    hud_.ShowLevelProgress(levelProgressValue, levelUpFill);
}

void GameController::UpdateBuyButton() {
    // Once pressable the button stays so: a press without the money opens the free-piece offer.
    if (!buyButtonInteractable && currCurrency + currencyToAdd > CarPrice()) {
        buyButtonInteractable = true;
        hud_.EnableBuyButton();
    }
}

void GameController::UpdateSellButton() {
    hud_.ShowSellButtonFor(playerIsDragging);
}

void GameController::UpdateRate() {
    // Optional: a controller tested without a board has no rate to show.
    ParkingController* board = ParkingController::Instance();
    if (!board) return;
    Value rate = board->GetCurrentTotalCurrencyPerSecond();
    // The rate is read every frame, but its text is built only when the amount differs from the
    // last one shown.
    if (rate != prevTotalCurrencyPerSec) {
        prevTotalCurrencyPerSec = rate;
        hud_.ShowRate(rate.ValueStringDecimal());
    }
}

// --- properties ----------------------------------------------------------------------

void GameController::CurrCurrency(const Value& value) {
    currCurrency = value;
    SetCurrencyLabel(currCurrency);
}

void GameController::CurrencyToAdd(const Value& value) {
    currencyToAdd = value;
    // The pulse runs on every write, which includes each step CurrencyUpdate takes while it
    // settles an amount.
    hud_.PulseBalance();
}

// Starts at 100 and grows by priceMultiplier for each level 0 piece bought: at 1.07, two bought
// give about 114.49. The result overwrites the carPrice field, so a value stored through the
// setter lasts only until the next call.
Value GameController::CarPrice() {
    int bought = carsBought.empty() ? 0 : carsBought[0];
    float price = std::pow(priceMultiplier, static_cast<float>(bought)) * 100.0f;
    carPrice = FloatToValue(price);
    return carPrice;
}

void GameController::CarsOwned(int value) {
    carsOwned = value;
    SetCarPriceLabel(CarPrice());
}

void GameController::CarsPurchased(int value) {
    carsPurchased = value;
    // Optional: a controller tested on its own has no upgrade offer; the count is kept all the same.
    UpgradeCarPopup* upgrade = UpgradeCarPopup::Instance();
    if (!upgrade) return;
    // A restored count is where the offers stand, not a purchase.
    if (DoneLoading() && UpgradeCarPopup::IsDue(value, upgrade->prevPurchased,
                                                CheckCarUnlocked(UpgradeCarPopup::kNeededLevel)))
        upgrade->ShowUpgradeCar(GetTopSprite(lastCarLevelPurchased));
    // Moved on only after the check above, which compares the new count with the previous one.
    upgrade->prevPurchased = value;
}

// Takes the new total, not a gain. Reaching the need raises the level by one and restarts at zero,
// with no carry-over: at level 1, where 2 are needed, a total of 3 leads to level 2 with 0
// experience.
void GameController::CurrExp(int value) {
    currExp = value;
    if (static_cast<float>(value) >= ExperienceNeeded(currLevel)) {
        OrvaneSDK::SendStreamEvent("player_Current_Level", std::to_string(currLevel + 1), false);
        CurrLevel(currLevel + 1);
        currExp = 0;
    }
}

void GameController::CurrLevel(int value) {
    currLevel = value;
    hud_.ShowLevelNumber(value);
    SetCurrentLevel();
    // Restoring a saved level stops here, having only set the number and the display. The spot,
    // the extra track place, the popup and the tracking event belong to levels gained in play.
    if (!DoneLoading()) return;
    if (ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it"))
        board->UnlockParkingSpot();
    // Optional: the controller is also tested without a track.
    if (RaceController* race = RaceController::Instance()) race->MaxCarsOnTrack(race->MaxCarsOnTrack() + 1);
    if (LevelPopupController* popup = MD_REQUIRE(LevelPopupController::Instance(), "a level scene builds it"))
        popup->ShowLevelPopup();
    if (value == 5 || value == 10) Attribution::TrackCustomEvent("Level" + std::to_string(value));
}

void GameController::UIIsOpen(bool value) {
    // Screens over the board take the challenge button away with them.
    // Optional: the controller is also tested without the challenge panel.
    if (auto* challenges = DailyChallenges::DailyChallengePrompt::Instance(); challenges && value != uiIsOpen)
        value ? challenges->HideHUD() : challenges->ShowHUD();
    // Stored after the challenge button is handled, since that step needs the old value to tell a
    // real change from a repeated call.
    uiIsOpen = value;
    // Optional: the level buttons are built with the level manager, which a level scene loaded on
    // its own does not have.
    if (LevelButtons* buttons = LevelButtons::Instance()) buttons->UpdateButtons(value);
}

Car* GameController::CurrDragCar() const {
    return currDragCar.get();
}
void GameController::CurrDragCar(Car* car) {
    currDragCar = car;
}

// --- prices ------------------------------------------------------------------------

Value GameController::GetShopCarPrice(int i) const {
    // A level outside the price table is priced at 0.
    if (i < 0 || i >= static_cast<int>(shopStartPrices.size())) return Value(0);
    // Level 0 grows by the multiplier that CarPrice also uses; the other levels grow by the shop's
    // own.
    float m = i == 0 ? priceMultiplier : shopMultiplier;
    int bought = std::max(AtOrDefault(carsBought, i, 0), 0);
    float power = std::pow(m, static_cast<float>(bought));
    int steps = AtOrDefault(carDiscountCounter, i, 0);
    // Each discount step takes off a tenth, but the clamp stops at one: 0 steps give 1.0, 1 step
    // gives 0.9, and 3 steps give 0.7, which is raised to 0.9. The rounding drops floating-point
    // residue beyond two decimals.
    double d = std::round((steps * -0.1 + 1) * 100.0) / 100.0;
    d = std::clamp(d, 0.9, 1.0);
    return shopStartPrices[static_cast<size_t>(i)] * FloatToValue(power) * Value(d);
}

bool GameController::IsFreeBuy(int _carlevel) const {
    // True when the balance plus the pending amount covers the shop price; an exact match is
    // enough. It tells whether the piece is affordable, not whether it costs nothing.
    return !(currCurrency + currencyToAdd < GetShopCarPrice(_carlevel));
}

int GameController::BuyableCarLevel() const {
    if (highestCarLevelUnlock <= kBuyOffsetLevels) return 0;
    return GetHighestCarLevel() - kBuyOffsetLevels;
}

void GameController::BuyButtonPressed() {
    // The condition holds while a tutorial is running in any stage other than Buy.
    if (TutorialController::RefuseIf(TutorialController::Running() &&
                                     TutorialController::RunningStage() != TutorialStage::Buy))
        return;
    // Optional: the controller is also tested without a board, where there is never space.
    ParkingController* board = ParkingController::Instance();
    // Space is checked before money, so a full board shows the notice and not the free-piece
    // offer.
    if (!board || !board->GetFirstAvailableSpot()) {
        ShowNoSpace();
        return;
    }
    int level = BuyableCarLevel();
    if (currCurrency + currencyToAdd < GetShopCarPrice(level)) {
        // Optional: the controller is also tested in a world without the popups.
        if (FreeCarPopup* offer = FreeCarPopup::Instance()) offer->ShowFreeCar(level);
        return;
    }
    // Neither via the shop nor free, so SpawnOnSpot starts the piece at the buy button, charges it
    // and counts it. The gift flag has no effect on a paid piece.
    SpawnNewCar(level, false, false, true, false);
}

// --- spawning ------------------------------------------------------------------------

void GameController::ShowNoSpace() const {
    // Optional: the controller is also tested in a world without a toast.
    if (InformationPopupController* toast = InformationPopupController::Instance())
        toast->ShowNotification("No more space");
}

Car* GameController::SpawnNewCar(int _carLevel, bool _viaShop, bool _freeCar, bool _enableGift, bool isEgg) {
    // Optional: the controller is also tested without a board; with no spot nothing is placed.
    ParkingController* board = ParkingController::Instance();
    ParkingSpot* spot = board ? board->GetFirstAvailableSpot() : nullptr;
    // The rules are, in order, charge the price, count toward the upgrade offer, and gift-wrap a
    // free piece.
    return SpawnOnSpot(spot, _carLevel, _viaShop, _freeCar, _enableGift, isEgg, {true, true, true});
}

Car* GameController::SpawnNewCarForParking(ParkingSpot* spot, int _carLevel, bool _viaShop, bool _freeCar,
                                           bool _enableGift, bool isEgg) {
    // The caller picks the spot. Paid pieces are charged and counted as in SpawnNewCar, but free
    // ones arrive unwrapped.
    return SpawnOnSpot(spot, _carLevel, _viaShop, _freeCar, _enableGift, isEgg, {true, true, false});
}

Car* GameController::SpawnBuyNewCar(int _carLevel, bool _viaShop, bool _freeCar, bool _enableGift,
                                    bool isEgg) {
    // Optional: the controller is also tested without a board; with no spot nothing is placed.
    ParkingController* board = ParkingController::Instance();
    ParkingSpot* spot = board ? board->GetFirstAvailableSpot() : nullptr;
    // No price is taken here, so payment is left to the caller. The purchase still raises
    // carsBought, and with it the next price, but does not advance the upgrade offer.
    return SpawnOnSpot(spot, _carLevel, _viaShop, _freeCar, _enableGift, isEgg, {false, false, true});
}

Car* GameController::SpawnOnSpot(ParkingSpot* spot, int _carLevel, bool _viaShop, bool _freeCar,
                                 bool _enableGift, bool isEgg, SpawnRules rules) {
    if (!spot) {
        ShowNoSpace();
        return nullptr;
    }
    // This check and the one for the spot come before the charge, so a full board or an unknown
    // level costs nothing.
    if (_carLevel < 0 || _carLevel >= CarLevelCount()) {
        engine::Log::Error("GameController: no piece level " + std::to_string(_carLevel) +
                           " in this level's table");
        return nullptr;
    }
    if (!_freeCar) {
        // The price must be read before CountPurchase, which adds this piece to carsBought and
        // clears its discount. The charge goes into the pending amount, and CurrencyUpdate takes
        // it from the balance over the next steps.
        if (rules.chargePrice) CurrencyToAdd(currencyToAdd - GetShopCarPrice(_carLevel));
        DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::CarBought, 1, 0);
        engine::Audio::Play("sfx_purchase");
    }
    Car* car = CreateCar(_carLevel);
    if (!car) return nullptr;
    if (_freeCar) {
        engine::TweenAnimation::RestartById(car->gameObject(), "HighlightAfterFreeCarAd", true, true);
        if (rules.wrapFreeCar) {
            car->EnableGiftWrapping();
            car->CanDrag(false);
        }
    }
    // The piece starts at the button it came from and keeps the spot as its target. Without that
    // button it starts on the spot itself.
    engine::GameObject* origin = _viaShop ? shopButton.get() : buyButton.get();
    engine::Vec3 spotPosition = spot->transform()->position();
    car->transform()->position(origin ? origin->transform()->position() : spotPosition);
    car->targetPos = spotPosition;
    spot->Claim(car);
    if (car->GiftWrappingShown() && spot->occupiedSprite)
        spot->occupiedSprite->sprite = car->giftWrapping->sprite;
    car->CurrParkingSpot(spot);
    if (!_freeCar && buyButton)
        if (auto* particles = buyButton->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    // Recorded before CountPurchase, because the upgrade offer it may open shows the picture of
    // lastCarLevelPurchased. Eggs leave both records as they were; free pieces do update them.
    if (!isEgg) {
        lastParkingSpotId = spot->ParkingIndex();
        lastCarLevelPurchased = _carLevel;
    }
    // A free piece raises only the owned count, and not even that when the gift flag is set.
    // Prices therefore never rise from free pieces.
    if (!_freeCar) {
        CountPurchase(_carLevel, rules.countPurchase);
    } else if (!_enableGift) {
        CarsOwned(carsOwned + 1);
    }
    // The yaw lies within 30 degrees either side of 180. The same angles go to the transform and
    // to makerRota, as in SpawnNewCarFromLoad, so the two agree.
    float yaw = engine::Random::Range(150.0f, 210.0f);
    car->transform()->localEulerAngles({20, yaw, 0});
    car->makerRota = {20, yaw, 0};
    return car;
}

void GameController::CountPurchase(int _carLevel, bool countTowardsUpgrade) {
    // Indexed without a check: SpawnOnSpot has already compared the level with the size of
    // carsBought, and ApplyConfig gives both counters the same size.
    carsBought[static_cast<size_t>(_carLevel)] += 1;
    CarsOwned(carsOwned + 1);
    // A purchase uses up the discount of its level.
    carDiscountCounter[static_cast<size_t>(_carLevel)] = 0;
    if (!countTowardsUpgrade) return;
    // The integer division below is above zero exactly when the piece level is at least c. With
    // highest level 10, c is 6: a level 6 piece counts and a level 5 one does not. The lower bound
    // of 1 prevents a division by zero and leaves level 0 pieces uncounted.
    int c = std::clamp(GetHighestCarLevel() - kBuyOffsetLevels, 1, 100);
    if (_carLevel / c > 0) CarsPurchased(carsPurchased + 1);
}

// Returns null after logging when the prefab is unset or holds no Car, so callers have to test the
// result before placing it.
Car* GameController::CreateCar(int _carLevel) {
    if (!carPrefab.valid()) {
        engine::Log::Error("GameController: carPrefab is not set; cannot create a piece");
        return nullptr;
    }
    engine::GameObject* object = engine::World::Current().Instantiate(carPrefab);
    Car* car = object ? object->GetComponentInChildren<Car>(true) : nullptr;
    if (!car) {
        engine::Log::Error("GameController: carPrefab builds no Car");
        return nullptr;
    }
    car->ShowModel(_carLevel);
    car->shopBought = true;
    car->CarLevel(_carLevel);
    return car;
}

// Puts a saved piece straight on its spot with its saved angles. It skips the charge, the counters
// and the last-purchase records, so restoring a board changes no price.
Car* GameController::SpawnNewCarFromLoad(ParkingSpot* _spot, int _carLevel, engine::Vec3 rota) {
    if (!_spot) return nullptr;
    Car* car = CreateCar(_carLevel);
    if (!car) return nullptr;
    car->transform()->position(_spot->transform()->position());
    car->transform()->localEulerAngles(rota);
    car->makerRota = rota;
    _spot->Claim(car);
    car->CurrParkingSpot(_spot);
    car->shopBought = true;
    return car;
}

// --- unlocks and lookups ---------------------------------------------------------------

void GameController::UnlockCar(int _carLevel, bool _showPopUp) {
    // A repeated unlock ends here, which keeps unlockedCars free of duplicates and shows the popup
    // once per level.
    if (CheckCarUnlocked(_carLevel)) return;
    if (_carLevel > kBuyOffsetLevels && shopButton) shopButton->SetActive(true);
    unlockedCars.push_back(_carLevel);
    // Before the popup: it asks the level manager whether this level opens the next one.
    if (highestCarLevelUnlock < _carLevel) highestCarLevelUnlock = _carLevel;
    if (_showPopUp) {
        if (UnlockPopupController* popup =
                MD_REQUIRE(UnlockPopupController::Instance(), "a level scene builds it")) {
            popup->ShowUnlockObject(GetIsoSprite(_carLevel), false, false);
            popup->ShowUnlockObjectAnimation(_carLevel);
        }
    }
}

bool GameController::CheckCarUnlocked(int _id) const {
    return std::find(unlockedCars.begin(), unlockedCars.end(), _id) != unlockedCars.end();
}

int GameController::GetHighestCarLevel() const {
    // This is the level unlocked last, not a computed maximum. It matches highestCarLevelUnlock as
    // long as levels are unlocked in rising order.
    return unlockedCars.empty() ? 0 : unlockedCars.back();
}

int GameController::GetTotalCarsBought() const {
    int total = 0;
    for (int n : carsBought) total += n;
    return total;
}

Value GameController::GetIncomePerLap(int _carLevel) const {
    // Income doubles with each level: with carIncome 50, level 3 earns 50 x 8 = 400 a lap. A full
    // track adds earningsPercentageIncrease, so 10 percent makes that about 440.
    float power = std::pow(2.0f, static_cast<float>(_carLevel));
    Value income = carIncome * FloatToValue(power);
    // Optional: a controller tested on its own has no track limit, so no full-track bonus.
    TrackLimitIndicator* indicator = TrackLimitIndicator::Instance();
    if (indicator && indicator->FullTrack())
        income = income * FloatToValue(1 + earningsPercentageIncrease / 100);
    return income;
}

float GameController::GetCarSpeedByLevel(int _carLevel) const {
    // The table is filled from lapTime in the level configuration, so the number is a lap time
    // despite the method's name.
    return AtOrDefault(carSpeeds, _carLevel, 6.0f);
}

engine::Color GameController::GetCarColorByLevel(int _carLevel) const {
    return AtOrDefault(carColors, _carLevel, engine::Color::White());
}

std::string GameController::GetIsoSprite(int _carLevel) const {
    return AtOrDefault(isoSprites, _carLevel, std::string());
}
std::string GameController::GetTopSprite(int _carLevel) const {
    return AtOrDefault(topSprites, _carLevel, std::string());
}
std::string GameController::GetLevelSprite(int _carLevel) const {
    return AtOrDefault(levelSprites, _carLevel, std::string());
}

// --- experience and display ------------------------------------------------------------

float GameController::ExperienceNeeded(int level) {
    // Levels 1 to 4 need 2, 2.5, 7.8125 and about 9.77; the base changes at level 3. Since
    // experience is a whole number, level 2 is passed at 3 points and level 3 at 8.
    float base = level < 3 ? 2.0f : 5.0f;
    return base * std::pow(1.25f, static_cast<float>(level - 1));
}

void GameController::SetCurrentLevel() {
    hud_.ShowLevelDigits(currLevel);
}

void GameController::ChangeBuyButtonSprite() {
    // Highest level 7 offers level 3. Update calls this every frame, so the label settles on the
    // shop price, discount included, even after CarsOwned has written the CarPrice amount.
    int level = GetHighestCarLevel() > kBuyOffsetLevels ? GetHighestCarLevel() - kBuyOffsetLevels : 0;
    hud_.ShowBuyPiece(AtOrDefault(BuyDragonSprites, level, std::string()));
    SetCarPriceLabel(GetShopCarPrice(level));
}

void GameController::showStartSprite() {
    StartCoroutine(ShowStartSpriteRoutine());
}

engine::Routine GameController::ShowStartSpriteRoutine() {
    hud_.ShowFinishCross(true);
    co_await engine::WaitForSeconds(1);
    hud_.ShowFinishCross(false);
}

engine::Routine GameController::CurrencyUpdate() {
    // Each step moves a share of whatever is pending into the balance. The guard `i` only
    // sends the loop back to the top when new pending currency pushes it across zero.
    const Value kNegativeShare = Value(static_cast<double>(-0.2f));
    for (;;) {
        Value i;
        // Income settles by a tenth per step: with 100 pending, the balance gains 10 and 90 stay
        // pending, then 9 move and 81 stay.
        if (currencyToAdd > Value(0)) {
            i = currencyToAdd;
            while (i >= Value(0)) {
                co_await engine::WaitForSeconds(engine::Time::deltaTime());
                // The balance takes its share before the pending amount is reduced, so both lines
                // work from the same figure and their sum stays the same. Affordability checks
                // rely on that sum.
                CurrCurrency(currCurrency + currencyToAdd / Value(10));
                CurrencyToAdd(currencyToAdd - currencyToAdd / Value(10));
                SetCurrencyLabel(currCurrency);
                i -= currencyToAdd / Value(10);
            }
        } else if (currencyToAdd < Value(0)) {
            // Charges settle by a fifth per step, twice the share used for income.
            i = currencyToAdd;
            while (i <= Value(0)) {
                co_await engine::WaitForSeconds(engine::Time::deltaTime());
                // Two negatives make the share positive: with -100 pending, -100 x -0.2 = 20
                // leaves the balance, and the next line brings the pending amount to -80.
                CurrCurrency(currCurrency - currencyToAdd * kNegativeShare);
                CurrencyToAdd(currencyToAdd + currencyToAdd * kNegativeShare);
                SetCurrencyLabel(currCurrency);
                i += currencyToAdd * kNegativeShare;
            }
        }
        // With nothing pending neither branch waits, so without this the loop would spin forever
        // within one frame.
        co_await engine::NextFrame();
    }
}
