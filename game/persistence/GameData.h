#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Json.h"
#include "engine/routine/Routine.h"
#include "game/economy/Earnings.h"
#include "game/economy/Value.h"
#include "game/persistence/GameDataCheck.h"

class GameDataHost;

namespace engine {
// A piece's resting rotation is saved as {"x", "y", "z"}.
MD_JSON_RECORD_OUTSIDE(Vec3, x, y, z)
}  // namespace engine

// The save record of one level scene: its JSON keys are the fields below, in
// declaration order. The scene's save-file controller owns one, fills it from the
// live game before writing (SetAllData), replays a freshly read one into the game
// (LoadAllData) and, on every return to the game, reads the file again only to pay
// for the time away (LoadOnlyTime). Everything it touches in the live scene goes
// through a GameDataHost.
//
// The rules themselves (time away, idle earnings, repairs of old saves, clamps)
// are static functions on plain numbers so they can be checked without a scene.
class GameData {
  public:
    using Value = Quarrystone::Ferrowind::Value;

    // A Windows file time: 100 ns intervals since 1601-01-01 00:00 UTC.
    struct JsonDateTime {
        int64_t value = 0;

        static constexpr int64_t kTicksFrom0001To1601 = 504'911'232'000'000'000;
        // The last tick of 9999-12-31, as a file time.
        static constexpr int64_t kLastValue = 3'155'378'975'999'999'999 - kTicksFrom0001To1601;
        bool InSpan() const { return value >= 0 && value <= kLastValue; }
        // A local date-time is converted to UTC first.
        static JsonDateTime FromDateTime(const engine::DateTime& dateTime);
        engine::DateTime ToDateTime() const;  // a UTC instant

        MD_JSON_RECORD(JsonDateTime, value)
    };

    // Written where an object reference stands; the loader never reads it back.
    struct ObjectReference {
        int64_t instanceID = 0;
        MD_JSON_WRITE_ONLY_RECORD(ObjectReference, instanceID)
    };

    struct CarData {
        int32_t carLevel = 0;
        bool isRacing = false;
        bool isWrapped = false;
        engine::Vec3 carRotation;  // the piece's resting rotation in degrees

        bool operator==(const CarData&) const = default;
        MD_JSON_RECORD(CarData, carLevel, isRacing, isWrapped, carRotation)
    };

    struct ParkingSpotData {
        int32_t spotId = 0;
        bool isActive = false;
        bool hasCar = false;
        ObjectReference currentCar;
        CarData carData;
        MD_JSON_RECORD(ParkingSpotData, spotId, isActive, hasCar, currentCar, carData)
    };

    bool areaUnlocked = false;
    int32_t carsPurchased = 0;
    int32_t watchedTutorial = 0;
    std::string timeString;
    int32_t currentCurrency = 0;  // balance of old saves
    double currentCurrencyVal = 1000;
    int64_t currentCurrencyExp = 0;
    int32_t currentLevel = 1;
    int32_t currentExperience = 0;
    int32_t currentCarsOwned = 0;
    int32_t maxCarsOnTrack = 1;
    int32_t highestCarLevel = 0;
    float hypermodeDurationLeft = 0;
    int32_t upgradesShown = 0;
    int32_t lifetimeEarnings = 0;  // lifetime earnings of old saves
    double lifetimeEarningsVal = 0;
    int64_t lifetimeEarningsExp = 0;
    float freeCarAdCooldown = 0;
    float freeSpinCooldown = 0;
    std::vector<int32_t> discountCars;
    std::vector<ParkingSpotData> parkingSpotsData;
    std::vector<int32_t> carsBought;

    MD_JSON_RECORD(GameData, areaUnlocked, carsPurchased, watchedTutorial, timeString, currentCurrency,
                   currentCurrencyVal, currentCurrencyExp, currentLevel, currentExperience, currentCarsOwned,
                   maxCarsOnTrack, highestCarLevel, hypermodeDurationLeft, upgradesShown, lifetimeEarnings,
                   lifetimeEarningsVal, lifetimeEarningsExp, freeCarAdCooldown, freeSpinCooldown,
                   discountCars, parkingSpotsData, carsBought)

    // Not saved: the "now" of the last capture or load.
    engine::DateTime time;

    // `time` starts at the plain local time of the machine.
    GameData();

    // ---- JSON -------------------------------------------------------------------
    // Four-space indents, keys in declaration order.
    std::string ToJson() const;
    // Keys that are missing keep the defaults of a new record; text that is not a
    // record of this shape gives none and the reason in `error`.
    static std::optional<GameData> FromJson(std::string_view json, std::string* error = nullptr);
    // What the range checks find wrong with the record (GameDataCheck); empty when it is sound.
    std::vector<std::string> Validate(const GameDataLimits& limits) const;
    // The JSON to write, or none (and every problem logged) when the record fails its checks:
    // a save the loader would have to repair must not replace one it reads as it is.
    std::optional<std::string> ToCheckedJson(const GameDataLimits& limits) const;

    // ---- Capture and restore against the live scene ----------------------------
    void SetAllData(GameDataHost& host);
    void SetGeneralData(GameDataHost& host);
    void SetParkingSpotData(GameDataHost& host);
    // Repairs what is out of the scene's ranges first, one log line per repair.
    void LoadAllData(GameDataHost& host, std::vector<int32_t>& racerIDs);
    void RepairToLimits(const GameDataLimits& limits);
    void LoadParkingSpotData(GameDataHost& host, std::vector<int32_t>& racerIDs);
    void LoadGeneralData(GameDataHost& host);
    void LoadOnlyTime(GameDataHost& host, std::vector<int32_t>& racerIDs);
    void PrestigeEarningsCheck(GameDataHost& host);
    Value GetTotalCurrencyPerSecond(GameDataHost& host, std::vector<int32_t>& racerIDs);
    void CalculateIdleEarnings(GameDataHost& host, std::vector<int32_t>& racerIDs,
                               const engine::DateTime& prevDateTime);
    static void CalculateIdleEarningsSeconds(GameDataHost& host, double secondsEarned,
                                             const Value& currencyPerSecond);
    static void CalculateActiveEarningsSeconds(GameDataHost& host, double secondsEarned,
                                               const Value& currencyPerSecond, float hyperModeTime);
    void CreateListIfNull(size_t controllerLength);

    // Puts a restored racer back on the track after a short pause. Start it on a
    // scheduler that stops it before `host` goes away.
    static engine::Routine DelayRacing(GameDataHost& host, ParkingSpotData PSD);

    // ---- The rules on plain numbers --------------------------------------------
    static Value GetValueByCore(double mantissa, int64_t exponent);

    // The instant of the last save: `now` when the string is missing, empty or not
    // readable; the file time 0 (1601) when it lacks the key "value".
    // A time the calendar cannot hold reads as `now` too.
    static engine::DateTime PreviousSaveTime(const std::string& timeString, const engine::DateTime& now);
    // False only for a readable save time outside the calendar (before 1601 or after 9999).
    static bool SaveTimeInSpan(const std::string& timeString);
    // Elapsed seconds between two instants, whatever their kinds.
    static double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to);

    // Pays `wholeMinutes` at the full rate times `idleMultiplier`, falling linearly
    // to half of that at the cap; minutes beyond the cap earn nothing.
    static Value IdleEarnings(float wholeMinutes, const Value& currencyPerSecond, float timeCapInMinutes,
                              float idleMultiplier);
    // The rate for every second the level ran unseen, up to the cap.
    static Value ActiveEarnings(double secondsEarned, const Value& currencyPerSecond, float timeCapInMinutes);
    // The hypermode bonus added as a plain amount: its seconds, not seconds x rate.
    static double HypermodeBonus(float hyperModeTime, double secondsEarned);

    // Leaving for an ad and coming back within this many minutes pays nothing.
    static constexpr double kAdReturnMinutes = 3;
    enum class TimeAwayAction { ExtraLevelsSplit, NothingAfterAd, IdleEarnings };
    static TimeAwayAction DecideTimeAway(bool extraLevelsEnabled, bool justShownAd);

    static constexpr float kMaxHypermodeSeconds = 300;
    static constexpr float kMaxSpinCooldownSeconds = 14400;
    static float RestoredHypermode(float hypermodeDurationLeft, double secondsAway);
    static float RestoredSpinCooldown(float freeSpinCooldown, double secondsAway);

    // Pads `list` with zeros from its length clamped to 0..100 up to `length`;
    // longer lists stay as they are.
    static void PadWithZeros(std::vector<int32_t>& list, size_t length);
    // Saves from before per-level purchase counts spread the pieces owned over the
    // lowest levels when nothing is counted for level 0.
    static void RepairCarsBought(std::vector<int32_t>& carsBought, int32_t highestCarLevel,
                                 int32_t currentCarsOwned);
    // Old saves kept the balance and the lifetime earnings as plain integers.
    void RepairOldAmounts();

    // At most this many racers go back onto the track after a load.
    static constexpr int32_t kMaxRestoredRacers = 10;
    // What loading one saved spot does to the board.
    struct SpotRestore {
        int32_t spotId = 0;
        bool unlocksSpot = false;
        bool spawnsCar = false;
        bool racingOnLoad = false;
        bool restartsRacing = false;
        bool enablesAsCrate = false;
    };
    static std::vector<SpotRestore> PlanParkingSpotRestore(const std::vector<ParkingSpotData>& spots);
    // A start waypoint for a restored racer: never the last race point.
    static int32_t RandomStartWaypoint(int32_t racePointCount);

  private:
    Value totalCurrencyPerSecond;
    int32_t raceCounter = 0;
};
