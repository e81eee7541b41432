/*
 * Captures the live game into a record, replays a record into the game, and pays for the time
 * away. SetAllData overwrites the fields from the host; LoadAllData repairs them, restores the
 * parking spots and then the general values. LoadOnlyTime measures the time since timeString and
 * picks between idle earnings, the extra-levels split and nothing. The spot restore fills
 * racerIDs, and the next idle earnings calculation takes its rate from that list and empties it.
 * The rules on plain numbers near the end never touch the host.
 */
#include "game/persistence/GameData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "game/persistence/GameDataHost.h"

namespace {

using engine::OrderedJson;
using Quarrystone::Ferrowind::Value;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string NumberText(double value) {
    std::ostringstream text;
    // The stream's default of six digits would log 1234567 as 1.23457e+06.
    text.precision(15);
    text << value;
    return text.str();
}

engine::DateTime ToUtc(const engine::DateTime& dateTime) {
    // Differences need both times on one scale: a Local time is converted, and one of another kind
    // is taken as UTC already.
    return dateTime.kind == engine::DateTimeKind::Local ? engine::Clock::ToUtc(dateTime) : dateTime;
}

// Both totals grow by the same amount, so a payment made here can't reach the balance without
// counting as lifetime earnings.
void AddToBalanceAndLifetime(GameDataHost& host, const Value& amount) {
    host.CurrCurrency(host.CurrCurrency() + amount);
    host.LifetimeEarnings(host.LifetimeEarnings() + amount);
}

}  // namespace

// ---- JsonDateTime -----------------------------------------------------------------

GameData::JsonDateTime GameData::JsonDateTime::FromDateTime(const engine::DateTime& dateTime) {
    // Stored numbers count from the year 1601, so 1601-01-01 UTC is 0 and earlier dates are
    // negative.
    return JsonDateTime{ToUtc(dateTime).Clamped().ticks - kTicksFrom0001To1601};
}

// A stored number past either end of the calendar reads as that end.
engine::DateTime GameData::JsonDateTime::ToDateTime() const {
    // The bounds are the calendar's ends shifted by the same offset, so the addition below can
    // neither overflow nor leave 0..kMaxTicks. The lowest value allowed, -kTicksFrom0001To1601,
    // comes out as tick 0.
    const int64_t fromYearOne =
        std::clamp<int64_t>(value, -kTicksFrom0001To1601, engine::DateTime::kMaxTicks - kTicksFrom0001To1601);
    return engine::DateTime{fromYearOne + kTicksFrom0001To1601, engine::DateTimeKind::Utc};
}

// ---- Record and JSON ----------------------------------------------------------------

GameData::GameData() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const double unixSeconds = std::chrono::duration<double>(sinceEpoch).count();
    time = engine::Clock::ToLocal(engine::DateTime::FromUnixSeconds(unixSeconds));
}

std::string GameData::ToJson() const {
    return engine::Json::Pretty(engine::Json::From(*this));
}

std::optional<GameData> GameData::FromJson(std::string_view text, std::string* error) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return std::nullopt;
    }
    // Text can be valid JSON and still hold no game record, so this second step can fail too.
    return engine::Json::To<GameData>(*parsed.value, error);
}

std::vector<std::string> GameData::Validate(const GameDataLimits& limits) const {
    return GameDataCheck::Problems(*this, limits);
}

std::optional<std::string> GameData::ToCheckedJson(const GameDataLimits& limits) const {
    const auto problems = Validate(limits);
    if (problems.empty()) return ToJson();
    // Each problem is logged, not just the first, before the record is refused as a whole.
    for (const auto& problem : problems) engine::Log::Error(problem);
    engine::Log::Error("The game record fails its checks and is not written; the last save stays");
    return std::nullopt;
}

void GameData::RepairToLimits(const GameDataLimits& limits) {
    // Loading bends a record into the limits with warnings, whereas saving refuses one that breaks
    // them (ToCheckedJson).
    for (const auto& repair : GameDataCheck::Repair(*this, limits)) engine::Log::Warning(repair);
}

// ---- Capture ------------------------------------------------------------------------

void GameData::SetAllData(GameDataHost& host) {
    SetGeneralData(host);
    SetParkingSpotData(host);
}

void GameData::SetGeneralData(GameDataHost& host) {
    time = host.Now();
    // This UTC copy, not `time`, is what PreviousSaveTime reads on the next load, so a change of
    // time zone does not count as time away.
    timeString = engine::Json::Compact(OrderedJson(JsonDateTime::FromDateTime(time)));
    watchedTutorial = host.WatchedTutorial();
    carsPurchased = host.CarsPurchased();
    // Pending currency still being counted into the balance is saved as counted.
    const Value balance = host.CurrCurrency() + host.CurrencyToAdd();
    // Mantissa and exponent are stored apart and joined again by GetValueByCore on load.
    currentCurrencyVal = balance.coreValue;
    currentCurrencyExp = balance.coreExponent;
    currentLevel = host.CurrLevel();
    currentExperience = host.CurrExp();
    currentCarsOwned = host.CarsOwned();
    maxCarsOnTrack = host.MaxCarsOnTrack();
    highestCarLevel = host.GetHighestCarLevel();
    const Value lifetime = host.LifetimeEarnings();
    lifetimeEarningsVal = lifetime.coreValue;
    lifetimeEarningsExp = lifetime.coreExponent;
    carsBought = host.carsBought();
    upgradesShown = host.UpgradesShown();
    hypermodeDurationLeft = host.currHypermodeDuration();
    freeCarAdCooldown = host.CurrFreeCarCooldown();
    freeSpinCooldown = host.FreeSpinCooldown();
    discountCars = host.carDiscountCounter();
    areaUnlocked = host.areaUnlocked();
}

void GameData::SetParkingSpotData(GameDataHost& host) {
    // Without this, each save would append the spots to those of the save before.
    parkingSpotsData.clear();
    for (const auto& live : host.GetParkingSpots()) {
        ParkingSpotData spot;
        spot.spotId = live.parkingIndex;
        spot.isActive = live.active;
        // An inactive spot is saved without its car, even when the live spot reports one.
        if (live.active && live.hasCar) {
            spot.hasCar = true;
            // The restore doesn't use this id: it spawns a new car and addresses it by spotId.
            spot.currentCar.instanceID = live.carInstanceId;
            spot.carData = CarData{live.carLevel, live.isRacing, live.giftWrapped, live.makerRota};
        }
        parkingSpotsData.push_back(spot);
    }
    raceCounter = 0;
}

// ---- Restore ------------------------------------------------------------------------

void GameData::LoadAllData(GameDataHost& host, std::vector<int32_t>& racerIDs) {
    // Has to come first, as the replay below takes spot ids, levels and counts straight from the
    // record.
    RepairToLimits(host.RecordLimits());
    LoadParkingSpotData(host, racerIDs);
    // Runs after the cars are spawned, so the saved totals, such as CarsOwned, are the last ones
    // written to the host.
    LoadGeneralData(host);
}

// Decides what the replay will do for each active spot, without touching the host. Active spots 0,
// 1 and 5 give three steps, of which only the last has unlocksSpot set.
std::vector<GameData::SpotRestore> GameData::PlanParkingSpotRestore(
    const std::vector<ParkingSpotData>& spots) {
    std::vector<SpotRestore> plan;
    int32_t racers = 0;
    for (const auto& spot : spots) {
        if (!spot.isActive) continue;
        SpotRestore step;
        step.spotId = spot.spotId;
        // Spots 0 to 3 are open from the start; each saved open spot beyond
        // them opens the next hidden one.
        step.unlocksSpot = spot.spotId >= 4;
        if (spot.hasCar) {
            step.spawnsCar = true;
            step.racingOnLoad = spot.carData.isRacing;
            // The first kMaxRestoredRacers racing cars in list order are restarted. One beyond
            // them still gets racingOnLoad, but is not started here and does not enter racerIDs.
            step.restartsRacing = spot.carData.isRacing && racers < kMaxRestoredRacers;
            if (step.restartsRacing) ++racers;
            step.enablesAsCrate = spot.carData.isWrapped;
        }
        plan.push_back(step);
    }
    return plan;
}

void GameData::LoadParkingSpotData(GameDataHost& host, std::vector<int32_t>& racerIDs) {
    // The plan holds one step per active entry, in the same order.
    const auto plan = PlanParkingSpotRestore(parkingSpotsData);
    auto step = plan.begin();
    for (const auto& spot : parkingSpotsData) {
        // Has to skip exactly the entries the plan skipped, or `step` would belong to another spot
        // and run past the end.
        if (!spot.isActive) continue;
        // Comes before the spawn, so that the spot is open when its car is placed.
        if (step->unlocksSpot) host.UnlockParkingSpot();
        if (step->spawnsCar) {
            host.SpawnNewCarFromLoad(spot.spotId, spot.carData.carLevel, spot.carData.carRotation);
            if (step->racingOnLoad) host.SetRacingOnLoad(spot.spotId);
            if (step->restartsRacing) {
                // The list holds spot ids, which GetTotalCurrencyPerSecond later passes to the
                // host.
                racerIDs.push_back(spot.spotId);
                ++raceCounter;
                host.StartTimedTask(DelayRacing(host, spot));
            }
            if (step->enablesAsCrate) host.EnableAsCrate(spot.spotId);
        }
        ++step;
    }
    raceCounter = 0;
}

// The spot is taken by value so that the coroutine keeps its own copy after the load loop has
// moved on. `host` is only a reference and has to outlive the wait.
engine::Routine GameData::DelayRacing(GameDataHost& host, ParkingSpotData PSD) {
    host.SetRandomWaypoint(PSD.spotId, RandomStartWaypoint(host.GetRacePointCount()));
    co_await engine::WaitForSeconds(0.125);
    host.HandleRaceStartFromLoad(PSD.spotId);
}

int32_t GameData::RandomStartWaypoint(int32_t racePointCount) {
    return engine::Random::Range(0, racePointCount - 1);
}

void GameData::LoadGeneralData(GameDataHost& host) {
    engine::Log::Info(
        "LoadGeneralData(LoadGeneralData(LoadGeneralData(LoadGeneralData(LoadGeneralData(LoadGeneralData("
        "LoadGeneralData");
    // Must precede the two GetValueByCore calls below, which read the fields it may fill.
    RepairOldAmounts();
    host.WatchedTutorial(watchedTutorial);
    host.CurrCurrency(GetValueByCore(currentCurrencyVal, currentCurrencyExp));
    host.CurrLevel(currentLevel);
    host.CurrExp(currentExperience);
    host.CarsOwned(currentCarsOwned);
    host.MaxCarsOnTrack(maxCarsOnTrack);
    host.CarsPurchased(carsPurchased);
    host.LifetimeEarnings(GetValueByCore(lifetimeEarningsVal, lifetimeEarningsExp));

    // The host's own lists set the lengths: a save that knows fewer levels gets zeros for the
    // others.
    const size_t levels = host.carsBought().size();
    if (carsBought.size() != levels) CreateListIfNull(levels);
    const size_t discountLevels = host.carDiscountCounter().size();
    if (discountCars.size() != discountLevels) PadWithZeros(discountCars, discountLevels);
    // Works on the padded list and before it is handed over, so the host receives the repaired
    // counts.
    RepairCarsBought(carsBought, highestCarLevel, currentCarsOwned);
    host.carDiscountCounter(discountCars);
    host.carsBought(carsBought);

    host.UpgradesShown(upgradesShown);
    host.InitArrows();

    const engine::DateTime now = host.Now();
    if (!timeString.empty()) engine::Log::Info("DateTime from timestring:" + timeString);
    // Read before `time` is overwritten. Without a usable timeString this equals `now`, and the
    // time away is zero.
    const engine::DateTime prev = PreviousSaveTime(timeString, now);
    time = now;
    const double away = SecondsBetween(prev, time);
    host.currHypermodeDuration(RestoredHypermode(hypermodeDurationLeft, away));
    host.FreeSpinCooldown(RestoredSpinCooldown(freeSpinCooldown, away));
    host.PrevTime(prev);
    // The bound is inclusive: a highestCarLevel of 3 unlocks levels 0 to 3, and a negative one
    // unlocks nothing.
    for (int32_t level = 0; level <= highestCarLevel; ++level) host.UnlockCar(level, false);
    // Handed over as saved; unlike the two timers above, the time away is not taken off here.
    host.CurrFreeCarCooldown(freeCarAdCooldown);
    host.areaUnlocked(areaUnlocked);
}

void GameData::CreateListIfNull(size_t controllerLength) {
    PadWithZeros(carsBought, controllerLength);
}

// ---- Time away ------------------------------------------------------------------------

void GameData::LoadOnlyTime(GameDataHost& host, std::vector<int32_t>& racerIDs) {
    const engine::DateTime now = host.Now();
    const engine::DateTime prev = PreviousSaveTime(timeString, now);
    time = now;
    const double minutes = SecondsBetween(prev, time) / 60.0;
    const bool extraLevels = host.ExtraLevelsEnabled();
    engine::Log::Info("Earnings: minutes since ad:" + NumberText(minutes) +
                      " LevelManager.Instance.ExtraLevelsEnabled:" + BoolText(extraLevels));
    // Has to run before the decision below reads the flag. After an absence this long, the return
    // no longer counts as coming back from an ad.
    if (minutes >= kAdReturnMinutes) host.JustShownAd(false);
    switch (DecideTimeAway(extraLevels, host.JustShownAd())) {
        case TimeAwayAction::ExtraLevelsSplit:
            // The minutes worked out above are not used on this path; the host supplies its own
            // active and idle seconds.
            host.LevelManagerFocusGained();
            PrestigeEarningsCheck(host);
            break;
        case TimeAwayAction::NothingAfterAd:
            // The flag excuses one return only, so it is dropped once used.
            host.JustShownAd(false);
            break;
        case TimeAwayAction::IdleEarnings:
            CalculateIdleEarnings(host, racerIDs, prev);
            break;
    }
}

GameData::TimeAwayAction GameData::DecideTimeAway(bool extraLevelsEnabled, bool justShownAd) {
    // Extra levels outrank the ad: with both true the answer is ExtraLevelsSplit, and the ad flag
    // stays set.
    if (extraLevelsEnabled) return TimeAwayAction::ExtraLevelsSplit;
    if (justShownAd) return TimeAwayAction::NothingAfterAd;
    return TimeAwayAction::IdleEarnings;
}

GameData::Value GameData::GetTotalCurrencyPerSecond(GameDataHost& host, std::vector<int32_t>& racerIDs) {
    if (racerIDs.empty()) {
        totalCurrencyPerSecond = host.GetCurrentTotalCurrencyPerSecond();
        return totalCurrencyPerSecond;
    }
    // Right after a load the racers are not back on the track yet, so their
    // rates come from the list of restored racers.
    for (int32_t spotId : racerIDs) totalCurrencyPerSecond += host.GetCurrencyIgnoreRacing(spotId);
    // Emptied after one use, so the next call asks the host for the live rate instead.
    racerIDs.clear();
    return totalCurrencyPerSecond;
}

void GameData::CalculateIdleEarnings(GameDataHost& host, std::vector<int32_t>& racerIDs,
                                     const engine::DateTime& prevDateTime) {
    // Part minutes are dropped: 150 seconds count as 2 minutes, and 59 seconds pay nothing. A
    // negative time stays negative here and becomes 0 in IdleEarnings.
    const float minutes = static_cast<float>(std::floor(SecondsBetween(prevDateTime, time) / 60.0));
    const Value rate = GetTotalCurrencyPerSecond(host, racerIDs);
    const Value earnings = IdleEarnings(minutes, rate, host.timeCapInMinutes(), host.idleMultiplier());
    const bool award = earnings > Value(0);
    engine::Log::Info("Earnings: idle calculated! Awarding: " + std::to_string(earnings.ToInt()) +
                      " Show popup:" + BoolText(award) +
                      " GetTotalCurrencyPerSecond():" + std::to_string(rate.ToInt()));
    // Without earnings there is no popup either, and the balance is left alone.
    if (!award) return;
    AddToBalanceAndLifetime(host, earnings);
    host.ShowEarningsPopup(earnings);
}

// The same payment as CalculateIdleEarnings, but with the seconds and the rate given by the
// caller, so it needs neither racerIDs nor the saved time.
void GameData::CalculateIdleEarningsSeconds(GameDataHost& host, double secondsEarned,
                                            const Value& currencyPerSecond) {
    const float minutes = static_cast<float>(std::floor(secondsEarned / 60.0));
    const Value earnings =
        IdleEarnings(minutes, currencyPerSecond, host.timeCapInMinutes(), host.idleMultiplier());
    if (!(earnings > Value(0))) return;
    AddToBalanceAndLifetime(host, earnings);
    host.ShowEarningsPopup(earnings);
}

void GameData::CalculateActiveEarningsSeconds(GameDataHost& host, double secondsEarned,
                                              const Value& currencyPerSecond, float hyperModeTime) {
    // Seconds count in full here, whereas the idle rule rounds down to whole minutes.
    const Value earned = ActiveEarnings(secondsEarned, currencyPerSecond, host.timeCapInMinutes());
    if (!(earned > Value(0))) return;
    AddToBalanceAndLifetime(host, earned);
    if (hyperModeTime > 0) AddToBalanceAndLifetime(host, Value(HypermodeBonus(hyperModeTime, secondsEarned)));
}

void GameData::PrestigeEarningsCheck(GameDataHost& host) {
    if (!host.ExtraLevelsEnabled()) return;
    const Earnings earnings = host.CalculateEarningsForActiveScene();
    const Value rate = host.GetCurrentTotalCurrencyPerSecondIgnoreHyper();
    engine::Log::Info(
        "Earnings:ExtraLevelsEnabled enabled! calculating realtime earnings. active Earning seconds:" +
        NumberText(earnings.totalActiveSeconds) + " idleEarnings seconds:" +
        NumberText(earnings.totalIdleSeconds) + " currencyPerSecond:" + std::to_string(rate.ToInt()) +
        " hyperModeTime:" + NumberText(earnings.hyperModeTime));
    if (earnings.totalActiveSeconds == 0 && earnings.totalIdleSeconds == 0) return;
    // A rate below 1 per second pays nothing, however long the time away was.
    if (rate < Value(1)) return;
    // The two parts are capped separately, so together they can pay for more time than one cap.
    CalculateActiveEarningsSeconds(host, earnings.totalActiveSeconds, rate, earnings.hyperModeTime);
    CalculateIdleEarningsSeconds(host, earnings.totalIdleSeconds, rate);
}

// ---- Rules on plain numbers -------------------------------------------------------------

GameData::Value GameData::GetValueByCore(double mantissa, int64_t exponent) {
    Value value;
    value.coreValue = mantissa;
    value.coreExponent = exponent;
    // The two parts were set by hand, so this has to follow before the value is used in
    // arithmetic.
    value.Regenerate();
    return value;
}

// Answers `now` whenever the text gives no usable time, whether it is empty, not JSON, not a
// JsonDateTime or off the calendar. Callers then see zero time away, not centuries of earnings.
engine::DateTime GameData::PreviousSaveTime(const std::string& timeString, const engine::DateTime& now) {
    if (timeString.empty()) return now;
    auto parsed = engine::Json::Parse(timeString);
    if (!parsed.ok()) return now;
    auto dateTime = engine::Json::To<JsonDateTime>(*parsed.value);
    if (!dateTime || !dateTime->InSpan()) return now;
    return dateTime->ToDateTime();
}

// False only for a readable time off the calendar. Text that cannot be read as a time passes,
// since PreviousSaveTime already turns it into `now`.
bool GameData::SaveTimeInSpan(const std::string& timeString) {
    auto parsed = engine::Json::Parse(timeString);
    if (!parsed.ok()) return true;
    auto dateTime = engine::Json::To<JsonDateTime>(*parsed.value);
    return !dateTime || dateTime->InSpan();
}

double GameData::SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    // Positive when `to` is the later one; converting both sides keeps a time zone or
    // daylight-saving shift out of the result.
    return ToUtc(to).SecondsSince(ToUtc(from));
}

GameData::Value GameData::IdleEarnings(float wholeMinutes, const Value& currencyPerSecond,
                                       float timeCapInMinutes, float idleMultiplier) {
    // The share paid falls in a straight line from full to half as the time away nears the cap,
    // and the total still never shrinks with more time. With a cap of 120, a rate of 2 and a
    // multiplier of 1, 60 minutes give decay 0.5 and share 0.75, so 2 * 60 * 0.75 * 60 = 5400; 120
    // minutes give share 0.5 and 7200. The cap must be above zero, as it divides here and bounds
    // the clamp below.
    const float decay = std::clamp(1.0f - wholeMinutes / timeCapInMinutes, 0.0f, 1.0f);
    const float share = (decay + 1.0f) * 0.5f * idleMultiplier;
    const float minutes = std::clamp(wholeMinutes, 0.0f, timeCapInMinutes);
    return currencyPerSecond * Value(60) * Value(share) * Value(minutes);
}

GameData::Value GameData::ActiveEarnings(double secondsEarned, const Value& currencyPerSecond,
                                         float timeCapInMinutes) {
    // The cap comes in minutes and is compared in seconds: 120 becomes 7200. Negative seconds
    // count as 0.
    const double cap = static_cast<double>(timeCapInMinutes * 60.0f);
    return currencyPerSecond * Value(std::clamp(secondsEarned, 0.0, cap));
}

double GameData::HypermodeBonus(float hyperModeTime, double secondsEarned) {
    // Hyper time cannot exceed the active time: 100 hyper seconds within 40 active ones give 40.
    return std::min(static_cast<double>(hyperModeTime), secondsEarned);
}

// A clock set back, or a save stamped in the future, gives a negative time away: that time never
// ran, so it neither spends nor adds anything (it once filled hypermode to its maximum).
float GameData::RestoredHypermode(float hypermodeDurationLeft, double secondsAway) {
    const double ran = std::max(0.0, secondsAway);
    // With 90 seconds left, 60 away leave 30 and 200 away leave 0. With -60 away `ran` is 0, so
    // the 90 stay unless the maximum is lower.
    return std::clamp(static_cast<float>(hypermodeDurationLeft - ran), 0.0f, kMaxHypermodeSeconds);
}

float GameData::RestoredSpinCooldown(float freeSpinCooldown, double secondsAway) {
    // The same rule as for hypermode, with a maximum of its own: 600 seconds left and 900 away
    // give 0, so the spin is ready.
    const double ran = std::max(0.0, secondsAway);
    return std::clamp(static_cast<float>(freeSpinCooldown - ran), 0.0f, kMaxSpinCooldownSeconds);
}

void GameData::PadWithZeros(std::vector<int32_t>& list, size_t length) {
    // Existing entries keep their places: 3 entries and a length of 5 add two zeros at the end.
    for (size_t i = std::min<size_t>(list.size(), 100); i < length; ++i) list.push_back(0);
}

void GameData::RepairCarsBought(std::vector<int32_t>& carsBought, int32_t highestCarLevel,
                                int32_t currentCarsOwned) {
    // A first count other than zero means the list is in use and stays untouched.
    if (carsBought.empty() || carsBought[0] != 0) return;
    const int32_t levels = highestCarLevel - 3;
    // Up to level 3 there is nothing to spread over, and the division below needs `levels` above
    // zero.
    if (levels <= 0) {
        carsBought[0] = currentCarsOwned;
        return;
    }
    // Limits the writes to the list when highestCarLevel goes beyond it. With level 8 and 17 cars
    // owned, `levels` is 5, and the first five entries get 17 / 5 = 3 each; the remainder of 2 is
    // dropped.
    const size_t spread = std::min(static_cast<size_t>(levels), carsBought.size());
    for (size_t i = 0; i < spread; ++i) carsBought[i] = currentCarsOwned / levels;
}

void GameData::RepairOldAmounts() {
    // The single-number field steps in only where the mantissa is zero. The exponent is left as
    // saved, and GetValueByCore joins the two.
    if (currentCurrencyVal == 0) currentCurrencyVal = currentCurrency;
    if (lifetimeEarningsVal == 0) lifetimeEarningsVal = lifetimeEarnings;
}
