#pragma once
#include "game/persistence/GameDataHost.h"

class Car;

// The save record's view of the running level scene: each call goes to the scene's live
// controllers through their Instance (game controller, board, race and ad controllers, track
// limit indicator, level manager). Parts of the scene that are not built yet answer with the
// value a fresh record holds, so a save never invents state and a load leaves them untouched.
class LiveGameDataHost : public GameDataHost {
  public:
    engine::DateTime Now() override;
    // Runs on the scene's save-file controller, so the task ends with its scene.
    void StartTimedTask(engine::Routine routine) override;

    int32_t WatchedTutorial() override;
    void WatchedTutorial(int32_t value) override;
    int32_t CarsPurchased() override;
    void CarsPurchased(int32_t value) override;
    Value CurrCurrency() override;
    void CurrCurrency(const Value& value) override;
    Value CurrencyToAdd() override;
    int32_t CurrLevel() override;
    void CurrLevel(int32_t value) override;
    int32_t CurrExp() override;
    void CurrExp(int32_t value) override;
    int32_t CarsOwned() override;
    void CarsOwned(int32_t value) override;
    Value LifetimeEarnings() override;
    void LifetimeEarnings(const Value& value) override;
    float FreeSpinCooldown() override;
    void FreeSpinCooldown(float value) override;
    void PrevTime(const engine::DateTime& value) override;
    std::vector<int32_t> carsBought() override;
    void carsBought(std::vector<int32_t> list) override;
    std::vector<int32_t> carDiscountCounter() override;
    void carDiscountCounter(std::vector<int32_t> list) override;
    bool areaUnlocked() override;
    void areaUnlocked(bool value) override;
    float timeCapInMinutes() override;
    float idleMultiplier() override;
    int32_t GetHighestCarLevel() override;
    void UnlockCar(int32_t level, bool showPopup) override;
    void SpawnNewCarFromLoad(int32_t spotId, int32_t carLevel, engine::Vec3 rotation) override;

    std::vector<LiveSpot> GetParkingSpots() override;
    void UnlockParkingSpot() override;
    Value GetCurrentTotalCurrencyPerSecond() override;
    Value GetCurrentTotalCurrencyPerSecondIgnoreHyper() override;

    void SetRacingOnLoad(int32_t spotId) override;
    void EnableAsCrate(int32_t spotId) override;
    void SetRandomWaypoint(int32_t spotId, int32_t waypoint) override;
    void HandleRaceStartFromLoad(int32_t spotId) override;
    Value GetCurrencyIgnoreRacing(int32_t spotId) override;

    int32_t MaxCarsOnTrack() override;
    void MaxCarsOnTrack(int32_t value) override;
    int32_t GetRacePointCount() override;
    void InitArrows() override;

    float currHypermodeDuration() override;
    void currHypermodeDuration(float value) override;
    float CurrFreeCarCooldown() override;
    void CurrFreeCarCooldown(float value) override;
    bool JustShownAd() override;
    void JustShownAd(bool value) override;
    int32_t UpgradesShown() override;
    void UpgradesShown(int32_t value) override;

    bool ExtraLevelsEnabled() override;
    void LevelManagerFocusGained() override;
    Earnings CalculateEarningsForActiveScene() override;

    void ShowEarningsPopup(const Value& earnings) override;
    GameDataLimits RecordLimits() override;

    // What the idle earnings popup was last handed, and how often: the earnings of a time
    // away, kept for the driver's dump.
    Value lastEarningsShown;
    int earningsShownCount = 0;

  private:
    static Car* CarOnSpot(int32_t spotId);
};
