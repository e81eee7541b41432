#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down -z at the x/y plane. It shows
// 2 * orthographicSize world units from the bottom to the top of the logical
// screen, centred on its transform's position.
class Camera : public Component {
  public:
    float orthographicSize = 4.8f;
    Color backgroundColor = Color::Hex(0x2a3b4c);

    void Awake() override;
    void OnDestroy() override;

    // The first camera that woke (the scene's main camera), or null.
    static Camera* main();

    float worldUnitsPerPixel() const;
    // Screen points are logical pixels, origin top-left, y down.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // Half extents of the visible world area.
    Vec2 HalfExtents() const;
};

}  // namespace engine
