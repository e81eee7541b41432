/*
 * Holds the track limit, the number of cars on the track, the list of racers and the points of the
 * course. The number and the list are separate: AddRacer changes only the list, while RemoveRacer
 * changes both, so starting a race also takes a call to CurrCarsOnTrack(int). Both setters rewrite
 * the shown text, and setting the limit also sets up the indicator's arrows again.
 */
#include "game/board/RaceController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/board/TrackLimitIndicator.h"

RaceController* RaceController::Instance() {
    return instance_.get();
}

void RaceController::Awake() {
    if (!instance_) instance_ = this;
    RefreshText();
    if (TrackLimitIndicator* shown = Indicator()) shown->InitArrows();
}

TrackLimitIndicator* RaceController::Indicator() const {
    return indicator ? indicator.get() : TrackLimitIndicator::Instance();
}

void RaceController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// Lowering the limit takes no car off the track. If it falls below the current count, CanRace
// refuses until enough cars have left.
void RaceController::MaxCarsOnTrack(int value) {
    maxCarsOnTrack = std::clamp(value, 0, kMaxTrackLimit);
    RefreshText();
    if (TrackLimitIndicator* shown = Indicator()) shown->InitArrows();
}

void RaceController::CurrCarsOnTrack(int value) {
    currCarsOnTrack = value;
    RefreshText();
}

// More than a query: with a full track, such as 5 of 5, it also restarts the limit animation, so
// call it when a race is really being attempted.
bool RaceController::CanRace() {
    if (currCarsOnTrack >= maxCarsOnTrack && trackLimitUI)
        engine::TweenAnimation::RestartById(trackLimitUI.get(), "TrackLimit");
    return currCarsOnTrack < maxCarsOnTrack;
}

// An index out of range falls back to the first point. With no points, or when the chosen one is
// gone, the result is a default vector.
engine::Vec3 RaceController::GetRacePoint(int _index) const {
    if (racePoints.empty()) return {};
    const engine::Ref<engine::GameObject>& point =
        _index >= 0 && _index < GetRacePointCount() ? racePoints[static_cast<size_t>(_index)] : racePoints[0];
    return point ? point->transform()->position() : engine::Vec3{};
}

std::vector<engine::Vec3> RaceController::GetRacePointPositions() const {
    std::vector<engine::Vec3> positions;
    positions.reserve(racePoints.size());
    for (const auto& point : racePoints)
        positions.push_back(point ? point->transform()->position() : engine::Vec3{});
    return positions;
}

// Rebuilds the list when the number of points changed, a point moved or one is missing; while one
// is missing, that happens on each call. The result refers to the shared cache, so copy it if it
// must outlast later calls.
const std::vector<engine::Vec3>& RaceController::CachedRacePointPositions() {
    bool stale = cachedPositions_.size() != racePoints.size();
    for (size_t i = 0; !stale && i < racePoints.size(); ++i)
        stale = !racePoints[i] || racePoints[i]->transform()->position() != cachedPositions_[i];
    if (stale) cachedPositions_ = GetRacePointPositions();
    return cachedPositions_;
}

// Does not check for duplicates, but RemoveRacer takes out every entry for the car.
void RaceController::AddRacer(Car* _car) {
    activeRacers.emplace_back(_car);
}

// Lowers the count even when the car is not in the list, so call it once for each car that leaves.
void RaceController::RemoveRacer(Car* _car) {
    CurrCarsOnTrack(currCarsOnTrack - 1);
    if (TrackLimitIndicator* shown = Indicator()) shown->DisableFillArrowSprite();
    std::erase_if(activeRacers, [_car](const engine::Ref<Car>& racer) { return racer.get() == _car; });
}

bool RaceController::CheckIfActiveRacer(const Car* _car) const {
    return std::any_of(activeRacers.begin(), activeRacers.end(),
                       [_car](const engine::Ref<Car>& racer) { return racer.get() == _car; });
}

// Racers whose car is gone are skipped but stay in the list.
Car* RaceController::GetFirstActiveRacer() const {
    for (const auto& racer : activeRacers)
        if (racer) return racer.get();
    return nullptr;
}

void RaceController::RefreshText() {
    // With 3 cars and a limit of 5 this gives "3" above "5". The string is kept even when no text
    // object is wired.
    trackLimitText_ = std::to_string(currCarsOnTrack) + "\n" + std::to_string(maxCarsOnTrack);
    if (trackLimit) trackLimit->text = trackLimitText_;
}
