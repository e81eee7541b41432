/*
 * Carries reads and writes between the save record and the controllers of the running level scene.
 * Most accessors come in pairs, a getter that asks a controller and a setter that passes the value
 * on. Controllers are looked up again on each call, so no controller pointer is kept between
 * calls. When one is absent, getters answer with a fixed fallback and setters change nothing.
 * Pieces are addressed by spot id, which leads through the board to the spot and then to its
 * current car. The only data stored here is the record of the earnings last shown.
 */
#include "game/level/LiveGameDataHost.h"

#include <algorithm>
#include <utility>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/level/GameController.h"
#include "game/level/LevelManager.h"
#include "game/persistence/DataController.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/IdleEarningsPopupController.h"
#include "game/rewards/UpgradeCarPopup.h"

namespace {

// Gives the game controller or null, without MD_REQUIRE, so an absent controller is an accepted
// case here. Callers must test the result before using it.
GameController* Game() {
    return GameController::Instance();
}
// Same contract as Game(): null means there is no board, and each caller has to check.
ParkingController* Board() {
    return ParkingController::Instance();
}

}  // namespace

engine::DateTime LiveGameDataHost::Now() {
    return engine::Clock::CorrectedNow();
}

void LiveGameDataHost::StartTimedTask(engine::Routine routine) {
    // The routine is moved into the save controller, which then owns it. Without that controller
    // it is never started and is destroyed with the parameter.
    if (DataController* saves = MD_REQUIRE(DataController::Instance(), "a level scene builds it"))
        saves->StartCoroutine(std::move(routine));
}

// --- game controller ------------------------------------------------------------------

int32_t LiveGameDataHost::WatchedTutorial() {
    return Game() ? Game()->WatchedTutorial() : 0;
}
void LiveGameDataHost::WatchedTutorial(int32_t value) {
    if (Game()) Game()->WatchedTutorial(value);
}
int32_t LiveGameDataHost::CarsPurchased() {
    return Game() ? Game()->CarsPurchased() : 0;
}
void LiveGameDataHost::CarsPurchased(int32_t value) {
    if (Game()) Game()->CarsPurchased(value);
}
GameDataHost::Value LiveGameDataHost::CurrCurrency() {
    return Game() ? Game()->CurrCurrency() : Value(0);
}
void LiveGameDataHost::CurrCurrency(const Value& value) {
    if (Game()) Game()->CurrCurrency(value);
}
GameDataHost::Value LiveGameDataHost::CurrencyToAdd() {
    return Game() ? Game()->CurrencyToAdd() : Value(0);
}
int32_t LiveGameDataHost::CurrLevel() {
    // The fallback is level 1, not 0 as for the other counters, so a caller without a controller
    // still sees a first level.
    return Game() ? Game()->CurrLevel() : 1;
}
void LiveGameDataHost::CurrLevel(int32_t value) {
    if (Game()) Game()->CurrLevel(value);
}
int32_t LiveGameDataHost::CurrExp() {
    return Game() ? Game()->CurrExp() : 0;
}
void LiveGameDataHost::CurrExp(int32_t value) {
    if (Game()) Game()->CurrExp(value);
}
int32_t LiveGameDataHost::CarsOwned() {
    return Game() ? Game()->CarsOwned() : 0;
}
void LiveGameDataHost::CarsOwned(int32_t value) {
    if (Game()) Game()->CarsOwned(value);
}
GameDataHost::Value LiveGameDataHost::LifetimeEarnings() {
    return Game() ? Game()->LifetimeEarnings() : Value(0);
}
void LiveGameDataHost::LifetimeEarnings(const Value& value) {
    if (Game()) Game()->LifetimeEarnings(value);
}
float LiveGameDataHost::FreeSpinCooldown() {
    return Game() ? Game()->FreeSpinCooldown() : 0;
}
void LiveGameDataHost::FreeSpinCooldown(float value) {
    if (Game()) Game()->FreeSpinCooldown(value);
}
void LiveGameDataHost::PrevTime(const engine::DateTime& /*value*/) {
    // The game controller keeps no PrevTime yet; nothing reads it.
}
// Returns a copy. Changing the returned list has no effect on the game until it is handed back
// through the setter below.
std::vector<int32_t> LiveGameDataHost::carsBought() {
    return Game() ? Game()->carsBought : std::vector<int32_t>{};
}
// Replaces the whole list, so the caller must pass the complete one and not just the changed
// entries.
void LiveGameDataHost::carsBought(std::vector<int32_t> list) {
    if (Game()) Game()->carsBought = std::move(list);
}
// A copy as well, with an empty list standing for no controller; a caller must check the size
// before indexing.
std::vector<int32_t> LiveGameDataHost::carDiscountCounter() {
    return Game() ? Game()->carDiscountCounter : std::vector<int32_t>{};
}
void LiveGameDataHost::carDiscountCounter(std::vector<int32_t> list) {
    if (Game()) Game()->carDiscountCounter = std::move(list);
}
// False means either that the area is still locked or that there is no controller; the caller
// cannot tell the two apart.
bool LiveGameDataHost::areaUnlocked() {
    return Game() && Game()->areaUnlocked;
}
void LiveGameDataHost::areaUnlocked(bool value) {
    if (Game()) Game()->areaUnlocked = value;
}
float LiveGameDataHost::timeCapInMinutes() {
    // The fallback is in minutes: 480 is eight hours.
    return Game() ? Game()->timeCapInMinutes : 480;
}
float LiveGameDataHost::idleMultiplier() {
    return Game() ? Game()->idleMultiplier : 0.01f;
}
int32_t LiveGameDataHost::GetHighestCarLevel() {
    return Game() ? Game()->GetHighestCarLevel() : 0;
}
void LiveGameDataHost::UnlockCar(int32_t level, bool showPopup) {
    if (Game()) Game()->UnlockCar(level, showPopup);
}
void LiveGameDataHost::SpawnNewCarFromLoad(int32_t spotId, int32_t carLevel, engine::Vec3 rotation) {
    // The saved id is turned into a live spot first. If the board is absent or does not know the
    // id, the spot stays null and this piece is not spawned, while the caller can go on with the
    // next one.
    ParkingSpot* spot = Board() ? Board()->GetParkingSpotById(spotId) : nullptr;
    if (Game() && spot) Game()->SpawnNewCarFromLoad(spot, carLevel, rotation);
}

// --- board ------------------------------------------------------------------------------

std::vector<GameDataHost::LiveSpot> LiveGameDataHost::GetParkingSpots() {
    // Builds a snapshot: later changes on the board do not show in the list, and editing the list
    // does not change the board.
    std::vector<LiveSpot> spots;
    if (!Board()) return spots;
    for (const auto& ref : Board()->GetParkingSpots()) {
        ParkingSpot* spot = ref.get();
        // Null entries are skipped, so a position in the result need not equal a spot's index. Use
        // parkingIndex to identify a spot.
        if (!spot) continue;
        LiveSpot live;
        live.parkingIndex = spot->ParkingIndex();
        live.active = spot->IsVisible();
        // An empty spot is still listed; its car fields simply keep the defaults of LiveSpot.
        if (Car* car = spot->CurrCar()) {
            live.hasCar = true;
            // The cast brings the engine's instance id to the signed 64-bit type of the record.
            live.carInstanceId = static_cast<int64_t>(car->InstanceId());
            live.carLevel = car->CarLevel();
            live.isRacing = car->IsRacing();
            live.giftWrapped = car->giftWrapped;
            live.makerRota = car->makerRota;
        }
        // Hidden spots are added too, marked by active, so callers that want only visible ones
        // must filter.
        spots.push_back(live);
    }
    return spots;
}
void LiveGameDataHost::UnlockParkingSpot() {
    if (Board()) Board()->UnlockParkingSpot();
}
GameDataHost::Value LiveGameDataHost::GetCurrentTotalCurrencyPerSecond() {
    // Zero is the neutral answer without a board: a sum or an earnings product built on it stays
    // at zero.
    return Board() ? Board()->GetCurrentTotalCurrencyPerSecond() : Value(0);
}
GameDataHost::Value LiveGameDataHost::GetCurrentTotalCurrencyPerSecondIgnoreHyper() {
    return Board() ? Board()->GetCurrentTotalCurrencyPerSecondIgnoreHyper() : Value(0);
}

// --- the piece on a spot ------------------------------------------------------------------

Car* LiveGameDataHost::CarOnSpot(int32_t spotId) {
    // Null covers three cases: no board, an unknown id, or a spot without a piece. The calls below
    // rely on that one test, so a piece must be spawned on its spot before its state can be
    // restored through them.
    ParkingSpot* spot = Board() ? Board()->GetParkingSpotById(spotId) : nullptr;
    return spot ? spot->CurrCar() : nullptr;
}
void LiveGameDataHost::SetRacingOnLoad(int32_t spotId) {
    // Only sets a flag on the piece; the race start itself goes through HandleRaceStartFromLoad.
    if (Car* car = CarOnSpot(spotId)) car->isRacingOnLoad = true;
}
void LiveGameDataHost::EnableAsCrate(int32_t spotId) {
    if (Car* car = CarOnSpot(spotId)) car->EnableAsCrate();
}
void LiveGameDataHost::SetRandomWaypoint(int32_t spotId, int32_t waypoint) {
    if (Car* car = CarOnSpot(spotId)) car->randomWaypoint = waypoint;
}
void LiveGameDataHost::HandleRaceStartFromLoad(int32_t spotId) {
    // The argument true tells the piece that this start comes from a load.
    if (Car* car = CarOnSpot(spotId)) car->HandleRaceStart(true);
}
GameDataHost::Value LiveGameDataHost::GetCurrencyIgnoreRacing(int32_t spotId) {
    Car* car = CarOnSpot(spotId);
    return car ? car->GetCurrencyIgnoreRacing() : Value(0);
}

// --- race controller and track limit ------------------------------------------------------

int32_t LiveGameDataHost::MaxCarsOnTrack() {
    RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it");
    // Falls back to one place on the track, not zero, unlike the point count below.
    return race ? race->MaxCarsOnTrack() : 1;
}
void LiveGameDataHost::MaxCarsOnTrack(int32_t value) {
    if (RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it"))
        race->MaxCarsOnTrack(value);
}
int32_t LiveGameDataHost::GetRacePointCount() {
    RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it");
    // Zero means there are no points to choose from, so a caller picking a random waypoint must
    // handle an empty range.
    return race ? race->GetRacePointCount() : 0;
}
void LiveGameDataHost::InitArrows() {
    if (TrackLimitIndicator* indicator =
            MD_REQUIRE(TrackLimitIndicator::Instance(), "a level scene builds it"))
        indicator->InitArrows();
}

// --- ad controller ----------------------------------------------------------------------

float LiveGameDataHost::currHypermodeDuration() {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    // MD_REQUIRE states that the controller is expected, yet its result is still tested, so the
    // getter has an answer either way. The other ad accessors follow the same pattern.
    return ads ? ads->currHypermodeDuration : 0;
}
void LiveGameDataHost::currHypermodeDuration(float value) {
    if (CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it"))
        ads->currHypermodeDuration = value;
}
float LiveGameDataHost::CurrFreeCarCooldown() {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    return ads ? ads->CurrFreeCarCooldown() : 0;
}
void LiveGameDataHost::CurrFreeCarCooldown(float value) {
    if (CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it"))
        ads->CurrFreeCarCooldown(value);
}
bool LiveGameDataHost::JustShownAd() {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    return ads && ads->JustShownAd();
}
void LiveGameDataHost::JustShownAd(bool value) {
    if (CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it"))
        ads->JustShownAd(value);
}

// --- upgrade popup ---------------------------------------------------------------------------

int32_t LiveGameDataHost::UpgradesShown() {
    UpgradeCarPopup* popup = MD_REQUIRE(UpgradeCarPopup::Instance(), "a level scene builds it");
    return popup ? popup->UpgradesShown() : 0;
}
void LiveGameDataHost::UpgradesShown(int32_t value) {
    if (UpgradeCarPopup* popup = MD_REQUIRE(UpgradeCarPopup::Instance(), "a level scene builds it"))
        popup->UpgradesShown(value);
}

// --- level manager ------------------------------------------------------------------------

bool LiveGameDataHost::ExtraLevelsEnabled() {
    // Optional: a level scene loaded on its own has no level manager.
    LevelManager* levels = LevelManager::Instance();
    // Without a level manager the extra levels count as disabled.
    return levels && levels->ExtraLevelsEnabled;
}
void LiveGameDataHost::LevelManagerFocusGained() {
    // Optional: a level scene loaded on its own has no level manager (see ExtraLevelsEnabled).
    if (LevelManager* levels = LevelManager::Instance()) levels->OnApplicationFocus(true);
}
Earnings LiveGameDataHost::CalculateEarningsForActiveScene() {
    // Optional: a level scene loaded on its own has no level manager, and earns nothing away.
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return Earnings();
    // The active scene's name selects the level, so this must run while that level's scene is the
    // active one.
    return levels->CalulateEarnings(engine::World::Current().scenes().GetActiveScene().name);
}

// --- idle earnings popup ------------------------------------------------------------------

void LiveGameDataHost::ShowEarningsPopup(const Value& earnings) {
    // Recorded before the popup is looked up, so the amount and the count are updated even when no
    // popup can show them.
    lastEarningsShown = earnings;
    ++earningsShownCount;
    // The earnings are already in the balance; the popup shows them and offers to double them.
    if (IdleEarningsPopupController* popup =
            MD_REQUIRE(IdleEarningsPopupController::Instance(), "a level scene builds it"))
        popup->ShowEarningsPopup(earnings);
    else
        engine::Log::Warning("Earnings: no idle earnings popup in the scene to show the earnings");
}

GameDataLimits LiveGameDataHost::RecordLimits() {
    // Starts from the base limits and only ever raises the spot limit. Indices start at zero,
    // hence the plus one: a highest index of 14 needs room for at least 15 spots. Without a board
    // the list is empty and the base value stands.
    GameDataLimits limits = GameDataHost::RecordLimits();
    for (const LiveSpot& spot : GetParkingSpots())
        limits.spots = std::max(limits.spots, spot.parkingIndex + 1);
    // Set outright rather than raised, so the race controller's constant wins over the base value.
    limits.trackLimit = RaceController::kMaxTrackLimit;
    return limits;
}
