#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class PathType { Linear, CatmullRom };
// TopDown2D: the path lies in the x/y plane; orientation turns about z.
enum class PathMode { TopDown2D };

// Moves a transform along a path at constant speed: the curve is measured by
// arc length (`resolution` samples per segment) so equal times cover equal distances.
//
// Waypoint 0 is where the transform stands when the tween starts; the points
// given to the tween are waypoints 1 to N.
class PathTween : public Tween {
  public:
    PathTween(Transform* transform, std::vector<Vec3> points, float duration, PathType type, PathMode mode,
              int resolution);

    // Turns the transform's z rotation along the direction of travel (plus `offsetDegrees`).
    void SetOrientToPath(bool orient, float offsetDegrees = 0);
    void SetOnWaypointChange(std::function<void(int)> fn) { onWaypointChange_ = std::move(fn); }

    // Jumps to waypoint `index` (clamped to the path); exact for linear eases.
    void GotoWaypoint(int index, bool andPlay = false);
    // The last waypoint passed (0 before the first).
    int CurrentWaypoint() const { return currentWaypoint_; }
    int WaypointCount() const { return static_cast<int>(waypoints_.size()); }
    float PathLength() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The point at `distance` along the path (after the tween has started).
    Vec3 PointAtDistance(float distance) const;

  protected:
    void OnStartup() override;
    void Apply(float t, int incrementalLoop) override;
    void AfterApply() override;

  private:
    Vec3 CurvePoint(int segment, float t) const;
    void BuildLengthTable();

    Transform* transform_;
    std::vector<Vec3> points_;
    PathType type_;
    PathMode mode_;
    int resolution_;
    bool orient_ = false;
    float orientOffset_ = 0;
    std::function<void(int)> onWaypointChange_;

    std::vector<Vec3> waypoints_;
    std::vector<float> lengths_;          // cumulative arc length at every sample
    std::vector<float> waypointLengths_;  // arc length at every waypoint
    float distance_ = 0;
    int currentWaypoint_ = 0;
    int reportedWaypoint_ = -1;
};

}  // namespace engine
