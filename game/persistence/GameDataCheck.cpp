/*
 * Brings a game record into the ranges a level scene can represent and gives one text line for
 * each change. Repair passes the record and a shared RepairLog through a chain of helpers that
 * edit it in place: amounts, counts, timers, save time, lists, then parking spots. The spots come
 * after the counts because they are measured against the track size the counts have just clamped.
 * Problems runs the same chain on a copy, so checking and repairing follow the same rules.
 */
#include "game/persistence/GameDataCheck.h"

#include <set>

#include "game/persistence/GameData.h"
#include "game/persistence/RepairLog.h"

namespace {

constexpr int32_t kInt32Max = 2'147'483'647;
// A resting rotation is a few turns at most; only a broken number is repaired.
constexpr float kMaxAngle = 36'000;

// The log names are built from the base name, so "currentCurrency" reports as currentCurrencyVal,
// currentCurrencyExp and, for the old integer balance, currentCurrency itself, matching the keys
// in the save.
void RepairAmount(RepairLog& repairs, const std::string& name, double& mantissa, int64_t& exponent,
                  int32_t& oldInteger) {
    repairs.ClampFinite(name + "Val", mantissa, 0.0, GameDataCheck::kMaxMantissa, 0.0);
    repairs.Clamp(name + "Exp", exponent, int64_t{0}, GameDataCheck::kMaxAmountExponent);
    repairs.Clamp(name, oldInteger, 0, kInt32Max);
}

void RepairCounts(RepairLog& repairs, GameData& data, const GameDataLimits& limits) {
    // With 12 piece levels the highest is 11. A count of zero means the bound is unknown, so the
    // level is then limited only by the integer type.
    const int32_t highestLevel = limits.pieceLevels > 0 ? limits.pieceLevels - 1 : kInt32Max;
    repairs.Clamp("carsPurchased", data.carsPurchased, 0, kInt32Max);
    repairs.Clamp("watchedTutorial", data.watchedTutorial, 0, kInt32Max);
    repairs.Clamp("currentLevel", data.currentLevel, 1, GameDataCheck::kMaxPlayerLevel);
    repairs.Clamp("currentExperience", data.currentExperience, 0, kInt32Max);
    repairs.Clamp("currentCarsOwned", data.currentCarsOwned, 0, kInt32Max);
    // The inner max keeps the upper bound from falling below the lower one: a trackLimit of 0
    // gives the range 1 to 1.
    repairs.Clamp("maxCarsOnTrack", data.maxCarsOnTrack, 1, std::max(1, limits.trackLimit));
    repairs.Clamp("highestCarLevel", data.highestCarLevel, 0, highestLevel);
    repairs.Clamp("upgradesShown", data.upgradesShown, 0, kInt32Max);
}

void RepairTimers(RepairLog& repairs, GameData& data) {
    constexpr float kMax = GameDataCheck::kMaxTimerSeconds;
    repairs.ClampFinite("hypermodeDurationLeft", data.hypermodeDurationLeft, 0.0f, kMax, 0.0f);
    repairs.ClampFinite("freeCarAdCooldown", data.freeCarAdCooldown, 0.0f, kMax, 0.0f);
    repairs.ClampFinite("freeSpinCooldown", data.freeSpinCooldown, 0.0f, kMax, 0.0f);
}

// The save time must be an instant the calendar holds; one beyond it reads as "saved just now",
// which pays and runs down nothing.
void RepairSaveTime(RepairLog& repairs, GameData& data) {
    // An empty string stands for no save time and stays. Text that cannot be read also stays,
    // since SaveTimeInSpan is false only for a readable time outside the calendar.
    if (data.timeString.empty() || GameData::SaveTimeInSpan(data.timeString)) return;
    repairs.Note("timeString", data.timeString, "the calendar", "no time away");
    // Cleared only after the note has taken the old text. PreviousSaveTime answers an empty string
    // with the current time.
    data.timeString.clear();
}

void RepairList(RepairLog& repairs, const std::string& name, std::vector<int32_t>& list, int32_t levels) {
    // Testing levels first keeps an unknown count of zero from emptying the list. With 12 levels a
    // list of 14 loses its last two entries; a shorter list is not padded here.
    if (levels > 0 && list.size() > static_cast<size_t>(levels)) {
        repairs.Dropped(name + " entries beyond the " + std::to_string(levels) + " piece levels");
        list.resize(static_cast<size_t>(levels));
    }
    for (size_t i = 0; i < list.size(); ++i)
        repairs.Clamp(name + "[" + std::to_string(i) + "]", list[i], 0, kInt32Max);
}

// With 20 spots the ids 0 to 19 pass; with an unknown count only negative ids fail.
bool SpotOnBoard(int32_t spotId, const GameDataLimits& limits) {
    return spotId >= 0 && (limits.spots <= 0 || spotId < limits.spots);
}

void RepairPiece(RepairLog& repairs, GameData::ParkingSpotData& spot, const GameDataLimits& limits) {
    const std::string name = "spot " + std::to_string(spot.spotId);
    const int32_t highestLevel = limits.pieceLevels > 0 ? limits.pieceLevels - 1 : kInt32Max;
    repairs.Clamp(name + " carLevel", spot.carData.carLevel, 0, highestLevel);
    // Looping over pointers lets each clamp write into the record rather than into a copy of the
    // angle.
    for (float* angle :
         {&spot.carData.carRotation.x, &spot.carData.carRotation.y, &spot.carData.carRotation.z})
        repairs.ClampFinite(name + " carRotation", *angle, -kMaxAngle, kMaxAngle, 0.0f);
}

// Spots off the board and repeated ids are dropped (the first entry of an id stands), counted in
// one line each however many there are; racers past the track's places are parked on their spots.
void RepairSpots(RepairLog& repairs, GameData& data, const GameDataLimits& limits) {
    std::vector<GameData::ParkingSpotData> kept;
    std::set<int32_t> seen;
    size_t offBoard = 0, repeated = 0;
    int32_t racers = 0;
    for (auto& spot : data.parkingSpotsData) {
        if (!SpotOnBoard(spot.spotId, limits)) {
            ++offBoard;
            continue;
        }
        // The insert fails when the id is already present. Entries off the board never reach this
        // set, so each dropped entry is counted under one reason only.
        if (!seen.insert(spot.spotId).second) {
            ++repeated;
            continue;
        }
        // An inactive or empty spot is kept with its piece data unchecked, and it takes no place
        // on the track.
        if (spot.isActive && spot.hasCar) {
            RepairPiece(repairs, spot, limits);
            // The counter rises only for racing pieces, because the left test is made first. With
            // two places, the first two racers in list order keep racing and the third is parked.
            if (spot.carData.isRacing && ++racers > data.maxCarsOnTrack) {
                const std::string places = "the track's " + std::to_string(data.maxCarsOnTrack) + " places";
                repairs.Note("spot " + std::to_string(spot.spotId) + " isRacing", "true", places, "parked");
                spot.carData.isRacing = false;
            }
        }
        // Copied after the repairs above, so the kept entry holds the corrected piece.
        kept.push_back(spot);
    }
    if (offBoard > 0)
        repairs.Dropped(std::to_string(offBoard) + " spot entries off the board of " +
                        std::to_string(limits.spots));
    if (repeated > 0) repairs.Dropped(std::to_string(repeated) + " spot entries that repeat an id");
    data.parkingSpotsData = std::move(kept);
}

}  // namespace

std::vector<std::string> GameDataCheck::Repair(GameData& data, const GameDataLimits& limits) {
    RepairLog repairs;
    RepairAmount(repairs, "currentCurrency", data.currentCurrencyVal, data.currentCurrencyExp,
                 data.currentCurrency);
    RepairAmount(repairs, "lifetimeEarnings", data.lifetimeEarningsVal, data.lifetimeEarningsExp,
                 data.lifetimeEarnings);
    RepairCounts(repairs, data, limits);
    RepairTimers(repairs, data);
    RepairSaveTime(repairs, data);
    RepairList(repairs, "discountCars", data.discountCars, limits.pieceLevels);
    RepairList(repairs, "carsBought", data.carsBought, limits.pieceLevels);
    RepairSpots(repairs, data, limits);
    // The lines are a member of a local object, which a plain return would copy; the move hands
    // them over instead.
    return std::move(repairs.lines);
}

// Repair writes into the record it is given, so it works on a copy here; an empty result means the
// record needs no repair.
std::vector<std::string> GameDataCheck::Problems(const GameData& data, const GameDataLimits& limits) {
    GameData copy = data;
    return Repair(copy, limits);
}
