#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
class GameObject;
}  // namespace engine
class Car;
class TrackLimitIndicator;

// The track: its waypoints in driving order (the last one is where pieces join), how many pieces
// may be on it at once, and which of them are already driving laps.
//
// A piece counts towards `currCarsOnTrack` from the moment it is sent off; it is listed in
// `activeRacers` only once it has reached the start point.
//
// Scene wiring: racePoints (transforms in driving order), trackLimit (label), trackLimitUI (an
// object carrying the "TrackLimit" tween animations replayed on a refused drop), indicator (the
// track-limit indicator, optional; without it the scene's Instance is asked).
class RaceController : public engine::Component {
  public:
    static constexpr int kMaxTrackLimit = 10;

    // The objects standing on the race points.
    std::vector<engine::Ref<engine::GameObject>> racePoints;
    engine::Ref<engine::Text> trackLimit;
    engine::Ref<engine::GameObject> trackLimitUI;
    engine::Ref<TrackLimitIndicator> indicator;
    std::vector<engine::Ref<Car>> activeRacers;
    int maxCarsOnTrack = 1;
    int currCarsOnTrack = 0;

    static RaceController* Instance();

    void Awake() override;
    void OnDestroy() override;

    int MaxCarsOnTrack() const { return maxCarsOnTrack; }
    void MaxCarsOnTrack(int value);
    int CurrCarsOnTrack() const { return currCarsOnTrack; }
    void CurrCarsOnTrack(int value);
    // Whether one more piece fits; a refusal replays the limit label's animations.
    bool CanRace();

    engine::Vec3 GetRacePoint(int _index) const;
    int GetRacePointCount() const { return static_cast<int>(racePoints.size()); }
    std::vector<engine::Vec3> GetRacePointPositions() const;
    // The same positions, rebuilt only when the track changed: every lap tween asks for them.
    const std::vector<engine::Vec3>& CachedRacePointPositions();

    void AddRacer(Car* _car);
    void RemoveRacer(Car* _car);
    bool CheckIfActiveRacer(const Car* _car) const;
    Car* GetFirstActiveRacer() const;

    // What the limit label shows, mirrored for a headless run.
    const std::string& TrackLimitText() const { return trackLimitText_; }

  private:
    TrackLimitIndicator* Indicator() const;
    void RefreshText();
    std::string trackLimitText_;
    std::vector<engine::Vec3> cachedPositions_;
    inline static engine::Ref<RaceController> instance_;
};
