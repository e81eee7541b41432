/*
 * Converts between logical screen pixels and world units for an orthographic view. Awake and
 * OnDestroy keep a shared list of cameras in waking order, and main() returns the first one still
 * alive.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cams;
    return cams;
}
}  // namespace

void Camera::Awake() {
    Cameras().emplace_back(this);
}

void Camera::OnDestroy() {
    auto& cams = Cameras();
    std::erase_if(cams, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::main() {
    auto& cams = Cameras();
    // Dropping dead references first guarantees that front() is a live camera.
    std::erase_if(cams, [](const Ref<Camera>& c) { return !c; });
    return cams.empty() ? nullptr : cams.front().get();
}

float Camera::worldUnitsPerPixel() const {
    // With a size of 4.8 and a screen 960 pixels high, 9.6 / 960 gives 0.01 units per pixel.
    return orthographicSize * 2.0f / Screen::kLogicalHeight;
}

Vec2 Camera::HalfExtents() const {
    float upp = worldUnitsPerPixel();
    return {Screen::kLogicalWidth * 0.5f * upp, orthographicSize};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float upp = worldUnitsPerPixel();
    Vec3 c = transform()->position();
    // Screen y grows downwards and world y upwards, hence the subtraction.
    return {c.x + (screen.x - Screen::kLogicalWidth * 0.5f) * upp,
            c.y - (screen.y - Screen::kLogicalHeight * 0.5f) * upp, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float upp = worldUnitsPerPixel();
    Vec3 c = transform()->position();
    return {(world.x - c.x) / upp + Screen::kLogicalWidth * 0.5f,
            Screen::kLogicalHeight * 0.5f - (world.y - c.y) / upp};
}

}  // namespace engine
