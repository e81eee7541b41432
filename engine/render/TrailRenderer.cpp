/*
 * Records an object's path as timestamped points and turns them into a ribbon of triangles in
 * screen space. LateUpdate drops old points from the front of the queue and, while emitting, adds
 * the current position at the back, so points_ runs from oldest to newest. Draw copies them into
 * line_, adds the live position as the head and makes two vertices for each point.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {
void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail switched back on starts where the object is, not where it was switched off.
    points_.clear();
}

float TrailRenderer::length() const {
    float total = 0;
    for (size_t i = 1; i < points_.size(); ++i)
        total += Vec3::Distance(points_[i - 1].position, points_[i].position);
    if (!points_.empty() && transform())
        total += Vec3::Distance(points_.back().position, transform()->position());
    return total;
}

void TrailRenderer::DropExpired(double now) {
    while (!points_.empty() && now - points_.front().bornAt > time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    // Expiry comes before the emitting check, so a trail that has stopped emitting still shrinks
    // away.
    DropExpired(now);
    if (!emitting) return;
    Vec3 here = transform()->position();
    // The distance is taken from the last recorded point, not the last frame, so slow movement
    // adds up until it earns a point.
    if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Draw(RenderContext& context, const Camera& camera) {
    if (points_.empty()) return;
    // The head of the ribbon is always the object itself.
    line_.clear();
    for (const Point& p : points_) line_.push_back(p.position);
    line_.push_back(transform()->position());
    size_t n = line_.size();
    float ppu = PixelsPerUnit(camera);
    float tailWidth = endWidth < 0 ? width : endWidth;
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
        // The direction spans both neighbours, which smooths corners; an end point stands in for
        // its own missing neighbour. Coinciding points have no direction and fall back to an
        // upward normal.
        Vec2 dir = (line_[std::min(i + 1, n - 1)] - line_[i > 0 ? i - 1 : 0]).xy();
        float len = dir.Length();
        Vec2 normal = len > 1e-6f ? Vec2(-dir.y / len, dir.x / len) : Vec2(0, 1);
        // points_ is not empty here and the head was added, so n is at least 2 and the divisor is
        // never zero.
        float along = static_cast<float>(i) / static_cast<float>(n - 1);  // 0 tail .. 1 head
        float halfWidth = Lerp(tailWidth, width, along) * 0.5f * ppu;
        Rgba8 c = ToRgba8(Lerp(endColor, startColor, along));
        Vec2 s = camera.WorldToScreenPoint(line_[i]);
        // Screen y runs down, so the world normal's y flips.
        Vec2 off{normal.x * halfWidth, -normal.y * halfWidth};
        vertices_.push_back({{s.x + off.x, s.y + off.y}, c, {0, 0}});
        vertices_.push_back({{s.x - off.x, s.y - off.y}, c, {0, 0}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1; for i = 1 the triangles are 0, 1, 2 and 1, 3,
            // 2.
            int b = static_cast<int>(i) * 2;
            indices_.insert(indices_.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    context.DrawGeometry(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
}

}  // namespace engine
