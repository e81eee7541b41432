/*
 * Lets the save code run without a level scene, by answering every GameDataHost call from public
 * fields. A test fills the fields, runs the controller or record, then reads back what was set,
 * listed or counted. The fields are independent: a call changes its own field and has no effect on
 * related ones, so a test that needs them to agree sets both.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/persistence/GameDataHost.h"

// A level scene reduced to plain fields: what the record reads comes from here,
// what it writes lands here, and the calls it makes are counted.
class FakeGameDataHost : public GameDataHost {
  public:
    // Stands still until a test assigns it, which makes the time between a save and a load exact.
    engine::DateTime now = engine::DateTime::FromCalendar({2026, 3, 14, 12, 0, 0});
    // While this is null, a task is counted and dropped without running. The pointer is not owned,
    // so the component must outlive the tasks started through the host.
    engine::Component* taskOwner = nullptr;  // runs timed tasks when set
    int timedTasksStarted = 0;

    int32_t watchedTutorial = 0, carsPurchased = 0, currLevel = 1, currExp = 0, carsOwned = 0;
    Value currCurrency, currencyToAdd, lifetimeEarnings;
    float freeSpinCooldown = 0;
    engine::DateTime prevTime;
    // Starts with eight zeros, so code that indexes it by car finds entries before anything is
    // loaded. A setter call replaces the whole list, its length included.
    std::vector<int32_t> carsBoughtList = std::vector<int32_t>(8, 0);
    std::vector<int32_t> discountList = std::vector<int32_t>(8, 0);
    bool areaUnlockedFlag = false;
    // 480 minutes are eight hours. Both values have no setter in the host and change only when a
    // test assigns them.
    float timeCap = 480, idleMult = 0.01f;
    int32_t highestCarLevel = 0;
    std::vector<int32_t> unlockedCars;
    struct Spawned {
        int32_t spotId, carLevel;
        engine::Vec3 rotation;
    };
    // Keeps the spawn calls in order with their arguments; no spot in the list below is filled by
    // them.
    std::vector<Spawned> spawned;

    // GetParkingSpots returns a copy, so changes to the returned list do not reach this one.
    std::vector<LiveSpot> spots;
    // Counts the unlock calls; spots does not grow with them.
    int spotsUnlocked = 0;
    Value ratePerSecond, rateIgnoringHyper;
    std::map<int32_t, Value> pieceRate;  // by spot id
    // Each list holds the spot ids in call order, so a repeated call shows up as a second entry.
    std::vector<int32_t> racingOnLoad, crates, raceStarts;
    // Keeps one waypoint per spot: a later call for the same spot replaces the earlier one.
    std::map<int32_t, int32_t> waypoints;

    int32_t maxCarsOnTrack = 1, racePointCount = 8;
    int initArrowsCalls = 0;
    float hypermode = 0, freeCarCooldown = 0;
    bool justShownAd = false;
    int32_t upgradesShown = 0;

    bool extraLevels = false;
    int focusGainedCalls = 0;
    // Returned as it stands; nothing here works it out from the rates.
    Earnings earnings;
    std::vector<Value> popups;

    engine::DateTime Now() override { return now; }
    void StartTimedTask(engine::Routine routine) override {
        // Counted before the owner is looked at, so tests can check that a task was requested even
        // when none runs.
        ++timedTasksStarted;
        if (taskOwner) taskOwner->StartCoroutine(std::move(routine));
    }
    int32_t WatchedTutorial() override { return watchedTutorial; }
    void WatchedTutorial(int32_t v) override { watchedTutorial = v; }
    int32_t CarsPurchased() override { return carsPurchased; }
    void CarsPurchased(int32_t v) override { carsPurchased = v; }
    Value CurrCurrency() override { return currCurrency; }
    void CurrCurrency(const Value& v) override { currCurrency = v; }
    Value CurrencyToAdd() override { return currencyToAdd; }
    int32_t CurrLevel() override { return currLevel; }
    void CurrLevel(int32_t v) override { currLevel = v; }
    int32_t CurrExp() override { return currExp; }
    void CurrExp(int32_t v) override { currExp = v; }
    int32_t CarsOwned() override { return carsOwned; }
    void CarsOwned(int32_t v) override { carsOwned = v; }
    Value LifetimeEarnings() override { return lifetimeEarnings; }
    void LifetimeEarnings(const Value& v) override { lifetimeEarnings = v; }
    float FreeSpinCooldown() override { return freeSpinCooldown; }
    void FreeSpinCooldown(float v) override { freeSpinCooldown = v; }
    // The interface only writes this value, so a test reads the prevTime field directly.
    void PrevTime(const engine::DateTime& v) override { prevTime = v; }
    std::vector<int32_t> carsBought() override { return carsBoughtList; }
    void carsBought(std::vector<int32_t> list) override { carsBoughtList = std::move(list); }
    std::vector<int32_t> carDiscountCounter() override { return discountList; }
    void carDiscountCounter(std::vector<int32_t> list) override { discountList = std::move(list); }
    bool areaUnlocked() override { return areaUnlockedFlag; }
    void areaUnlocked(bool v) override { areaUnlockedFlag = v; }
    float timeCapInMinutes() override { return timeCap; }
    float idleMultiplier() override { return idleMult; }
    int32_t GetHighestCarLevel() override { return highestCarLevel; }
    // Records the level alone. Duplicates are kept, and highestCarLevel does not rise with them.
    void UnlockCar(int32_t level, bool /*showPopup*/) override { unlockedCars.push_back(level); }
    void SpawnNewCarFromLoad(int32_t spotId, int32_t carLevel, engine::Vec3 rotation) override {
        spawned.push_back({spotId, carLevel, rotation});
    }
    std::vector<LiveSpot> GetParkingSpots() override { return spots; }
    void UnlockParkingSpot() override { ++spotsUnlocked; }
    Value GetCurrentTotalCurrencyPerSecond() override { return ratePerSecond; }
    Value GetCurrentTotalCurrencyPerSecondIgnoreHyper() override { return rateIgnoringHyper; }
    void SetRacingOnLoad(int32_t spotId) override { racingOnLoad.push_back(spotId); }
    void EnableAsCrate(int32_t spotId) override { crates.push_back(spotId); }
    void SetRandomWaypoint(int32_t spotId, int32_t waypoint) override { waypoints[spotId] = waypoint; }
    void HandleRaceStartFromLoad(int32_t spotId) override { raceStarts.push_back(spotId); }
    // Indexing adds a default Value for a spot that has no rate yet, so an unknown id gives that
    // instead of failing, and the map grows by one entry.
    Value GetCurrencyIgnoreRacing(int32_t spotId) override { return pieceRate[spotId]; }
    int32_t MaxCarsOnTrack() override { return maxCarsOnTrack; }
    void MaxCarsOnTrack(int32_t v) override { maxCarsOnTrack = v; }
    int32_t GetRacePointCount() override { return racePointCount; }
    void InitArrows() override { ++initArrowsCalls; }
    float currHypermodeDuration() override { return hypermode; }
    void currHypermodeDuration(float v) override { hypermode = v; }
    float CurrFreeCarCooldown() override { return freeCarCooldown; }
    void CurrFreeCarCooldown(float v) override { freeCarCooldown = v; }
    bool JustShownAd() override { return justShownAd; }
    void JustShownAd(bool v) override { justShownAd = v; }
    int32_t UpgradesShown() override { return upgradesShown; }
    void UpgradesShown(int32_t v) override { upgradesShown = v; }
    bool ExtraLevelsEnabled() override { return extraLevels; }
    void LevelManagerFocusGained() override { ++focusGainedCalls; }
    Earnings CalculateEarningsForActiveScene() override { return earnings; }
    // Collects the amounts instead of showing them, so a test can check both how many popups were
    // asked for and what each would pay.
    void ShowEarningsPopup(const Value& amount) override { popups.push_back(amount); }
};
