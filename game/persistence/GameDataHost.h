#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"
#include "engine/routine/Routine.h"
#include "game/economy/Earnings.h"
#include "game/economy/Value.h"
#include "game/persistence/GameDataCheck.h"

// Everything the save record reads from and writes into the live level scene.
// The scene implements it over its game controller, parking controller, race
// controller, ad controller, upgrade popup, track limit indicator, level manager
// and idle earnings popup; tests implement it with plain fields. Pieces are named
// by the id of the spot they stand on.
class GameDataHost {
  public:
    using Value = Quarrystone::Ferrowind::Value;

    // What capture needs of one parking spot and the piece on it.
    struct LiveSpot {
        int32_t parkingIndex = 0;
        bool active = false;  // the spot's object is active
        bool hasCar = false;
        int64_t carInstanceId = 0;
        int32_t carLevel = 0;
        bool isRacing = false;
        bool giftWrapped = false;
        engine::Vec3 makerRota;
    };

    virtual ~GameDataHost() = default;

    // The corrected clock.
    virtual engine::DateTime Now() = 0;
    // Runs a timed task on the scene's scheduler.
    virtual void StartTimedTask(engine::Routine routine) = 0;

    // Game controller.
    virtual int32_t WatchedTutorial() = 0;
    virtual void WatchedTutorial(int32_t value) = 0;
    virtual int32_t CarsPurchased() = 0;
    virtual void CarsPurchased(int32_t value) = 0;
    virtual Value CurrCurrency() = 0;
    virtual void CurrCurrency(const Value& value) = 0;
    virtual Value CurrencyToAdd() = 0;
    virtual int32_t CurrLevel() = 0;
    virtual void CurrLevel(int32_t value) = 0;
    virtual int32_t CurrExp() = 0;
    virtual void CurrExp(int32_t value) = 0;
    virtual int32_t CarsOwned() = 0;
    virtual void CarsOwned(int32_t value) = 0;
    virtual Value LifetimeEarnings() = 0;
    virtual void LifetimeEarnings(const Value& value) = 0;
    virtual float FreeSpinCooldown() = 0;
    virtual void FreeSpinCooldown(float value) = 0;
    virtual void PrevTime(const engine::DateTime& value) = 0;
    virtual std::vector<int32_t> carsBought() = 0;
    virtual void carsBought(std::vector<int32_t> list) = 0;
    virtual std::vector<int32_t> carDiscountCounter() = 0;
    virtual void carDiscountCounter(std::vector<int32_t> list) = 0;
    virtual bool areaUnlocked() = 0;
    virtual void areaUnlocked(bool value) = 0;
    virtual float timeCapInMinutes() = 0;
    virtual float idleMultiplier() = 0;
    virtual int32_t GetHighestCarLevel() = 0;
    virtual void UnlockCar(int32_t level, bool showPopup) = 0;
    virtual void SpawnNewCarFromLoad(int32_t spotId, int32_t carLevel, engine::Vec3 rotation) = 0;

    // Parking controller.
    virtual std::vector<LiveSpot> GetParkingSpots() = 0;
    virtual void UnlockParkingSpot() = 0;
    virtual Value GetCurrentTotalCurrencyPerSecond() = 0;
    virtual Value GetCurrentTotalCurrencyPerSecondIgnoreHyper() = 0;

    // The piece on a spot; a spot without one ignores the call (reads give zero).
    virtual void SetRacingOnLoad(int32_t spotId) = 0;
    virtual void EnableAsCrate(int32_t spotId) = 0;
    virtual void SetRandomWaypoint(int32_t spotId, int32_t waypoint) = 0;
    virtual void HandleRaceStartFromLoad(int32_t spotId) = 0;
    virtual Value GetCurrencyIgnoreRacing(int32_t spotId) = 0;

    // Race controller and track limit indicator (absent indicator: nothing).
    virtual int32_t MaxCarsOnTrack() = 0;
    virtual void MaxCarsOnTrack(int32_t value) = 0;
    virtual int32_t GetRacePointCount() = 0;
    virtual void InitArrows() = 0;

    // Ad controller and upgrade popup.
    virtual float currHypermodeDuration() = 0;
    virtual void currHypermodeDuration(float value) = 0;
    virtual float CurrFreeCarCooldown() = 0;
    virtual void CurrFreeCarCooldown(float value) = 0;
    virtual bool JustShownAd() = 0;
    virtual void JustShownAd(bool value) = 0;
    virtual int32_t UpgradesShown() = 0;
    virtual void UpgradesShown(int32_t value) = 0;

    // Level manager: its focus handler with focus = true, and the seconds the
    // active scene's level spent away (which empties its records).
    virtual bool ExtraLevelsEnabled() = 0;
    virtual void LevelManagerFocusGained() = 0;
    virtual Earnings CalculateEarningsForActiveScene() = 0;

    // Idle earnings popup.
    virtual void ShowEarningsPopup(const Value& earnings) = 0;

    // The ranges a loaded or written record must fit: the piece levels and spots the scene has.
    virtual GameDataLimits RecordLimits() {
        return GameDataLimits{static_cast<int32_t>(carsBought().size()),
                              static_cast<int32_t>(GetParkingSpots().size()), GameDataLimits{}.trackLimit};
    }
};
