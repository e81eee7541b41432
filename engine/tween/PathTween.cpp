/*
 * Moves a transform along a polyline or Catmull-Rom curve at a speed set by the ease alone.
 * OnStartup fixes the waypoints and measures the curve into cumulative length tables; Apply turns
 * progress into a distance, and PointAtDistance looks that up to find the curve point. AfterApply
 * then reports a change of waypoint. The tables exist only once the tween has started, so the code
 * that divides by the path length or indexes the tables checks for that first.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

PathTween::PathTween(Transform* transform, std::vector<Vec3> points, float duration, PathType type,
                     PathMode mode, int resolution)
    : transform_(transform),
      points_(std::move(points)),
      type_(type),
      mode_(mode),
      resolution_(std::max(1, resolution)) {
    SetDuration(duration);
}

void PathTween::SetOrientToPath(bool orient, float offsetDegrees) {
    orient_ = orient;
    orientOffset_ = offsetDegrees;
}

void PathTween::OnStartup() {
    waypoints_.clear();
    waypoints_.reserve(points_.size() + 1);
    // The start point is read once, so later loops and restarts follow the same path even if the
    // transform has been moved meanwhile.
    waypoints_.push_back(transform_->position());
    waypoints_.insert(waypoints_.end(), points_.begin(), points_.end());
    BuildLengthTable();
}

Vec3 PathTween::CurvePoint(int segment, float t) const {
    const Vec3& p1 = waypoints_[segment];
    const Vec3& p2 = waypoints_[segment + 1];
    if (type_ == PathType::Linear) return Lerp(p1, p2, t);
    int last = static_cast<int>(waypoints_.size()) - 1;
    // The ends are mirrored so the curve leaves and enters them straight.
    Vec3 p0 = segment > 0 ? waypoints_[segment - 1] : p1 * 2 - p2;
    Vec3 p3 = segment + 2 <= last ? waypoints_[segment + 2] : p2 * 2 - p1;
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

void PathTween::BuildLengthTable() {
    lengths_.clear();
    waypointLengths_.clear();
    int segments = static_cast<int>(waypoints_.size()) - 1;
    // Both tables begin with 0 for waypoint 0, so lengths_ ends up with segments * resolution_ + 1
    // entries and sample s * resolution_ is waypoint s.
    lengths_.push_back(0);
    waypointLengths_.push_back(0);
    for (int s = 0; s < segments; ++s) {
        Vec3 previous = waypoints_[s];
        for (int i = 1; i <= resolution_; ++i) {
            // The last sample of a segment takes the waypoint itself, so rounding in the curve
            // formula cannot shift it.
            Vec3 p =
                i == resolution_ ? waypoints_[s + 1] : CurvePoint(s, static_cast<float>(i) / resolution_);
            lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
            previous = p;
        }
        waypointLengths_.push_back(lengths_.back());
    }
}

Vec3 PathTween::PointAtDistance(float distance) const {
    if (waypoints_.empty()) return transform_->position();
    if (waypoints_.size() == 1) return waypoints_[0];
    distance = std::clamp(distance, 0.0f, lengths_.back());
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // upper_bound gives the first entry beyond the distance, so the sample before it starts the
    // span. At the full length it returns the end, and the clamp picks the last span with within =
    // 1.
    int sample =
        std::clamp(static_cast<int>(it - lengths_.begin()) - 1, 0, static_cast<int>(lengths_.size()) - 2);
    float span = lengths_[sample + 1] - lengths_[sample];
    // Repeated points make spans of zero length, which must not be divided by.
    float within = span > 0 ? (distance - lengths_[sample]) / span : 0;
    // With resolution 4, sample 6 lies in segment 1, and t is (2 + within) / 4.
    int segment = sample / resolution_;
    float t = (static_cast<float>(sample % resolution_) + within) / resolution_;
    return CurvePoint(segment, t);
}

void PathTween::Apply(float t, int /*incrementalLoop*/) {
    if (waypoints_.size() < 2) return;
    float total = lengths_.back();
    // The clamp means that eases which overshoot rest at the ends of the path instead of leaving
    // it.
    distance_ = std::clamp(t, 0.0f, 1.0f) * total;
    Vec3 p = PointAtDistance(distance_);
    if (orient_ && mode_ == PathMode::TopDown2D) {
        // The direction comes from two points 0.01 either side, pulled in at the ends. If they
        // coincide the rotation is left alone, as there is no direction to turn to.
        Vec3 ahead = PointAtDistance(std::min(total, distance_ + 0.01f));
        Vec3 behind = PointAtDistance(std::max(0.0f, distance_ - 0.01f));
        Vec3 d = ahead - behind;
        if (d.x != 0 || d.y != 0) {
            Vec3 euler = transform_->eulerAngles();
            euler.z = std::atan2(d.y, d.x) * kRad2Deg + orientOffset_;
            transform_->eulerAngles(euler);
        }
    }
    transform_->position(p);
    // The small tolerance counts a waypoint as reached when rounding leaves the distance just
    // short of it.
    auto it = std::upper_bound(waypointLengths_.begin(), waypointLengths_.end(), distance_ + 1e-4f);
    currentWaypoint_ = std::max(0, static_cast<int>(it - waypointLengths_.begin()) - 1);
}

void PathTween::AfterApply() {
    if (currentWaypoint_ == reportedWaypoint_) return;
    // Stored before the callback, so a jump made inside it does not report the same waypoint
    // again. The initial -1 makes waypoint 0 count as a change on the first step; a step across
    // several waypoints reports only the last.
    reportedWaypoint_ = currentWaypoint_;
    if (onWaypointChange_) {
        int index = currentWaypoint_;
        Fire([this, index] { onWaypointChange_(index); }, "OnWaypointChange");
    }
}

void PathTween::GotoWaypoint(int index, bool andPlay) {
    // Starting comes first because OnStartup builds the tables used below.
    if (!IsActive() || !EnsureStarted()) return;
    if (lengths_.empty() || lengths_.back() <= 0) {
        Goto(0, andPlay);
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(waypointLengths_.size()) - 1);
    // With waypoint lengths 0, 3 and 10 and a duration of 5 seconds, waypoint 1 is at 3 / 10 * 5 =
    // 1.5 seconds.
    Goto(waypointLengths_[index] / lengths_.back() * Duration(false), andPlay);
}

}  // namespace engine
