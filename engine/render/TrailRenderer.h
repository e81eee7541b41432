#pragma once
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/tween/ColorTweenable.h"

namespace engine {

// A fading ribbon behind a moving object: it remembers where the object has
// been for the last `time` seconds of game time and draws those points as a
// strip that narrows and fades from startColor (at the object) to endColor.
class TrailRenderer : public Renderer, public ColorTweenable {
  public:
    float time = 0.5f;  // seconds a point stays in the trail
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float width = 0.2f;   // world units at the head
    float endWidth = -1;  // world units at the tail; negative: the same as `width`
    float minVertexDistance = 0.05f;
    bool emitting = true;

    // Forgets every recorded point.
    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec3 GetPosition(int index) const { return points_[index].position; }
    // Length of the ribbon in world units, from the oldest point to the object.
    float length() const;

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(RenderContext& context, const Camera& camera) override;

    Color tweenColor() const override { return startColor; }
    void tweenColor(Color c) override { startColor = c; }

  private:
    struct Point {
        Vec3 position;
        double bornAt;
    };
    void DropExpired(double now);

    std::deque<Point> points_;
    std::vector<Vec3> line_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
