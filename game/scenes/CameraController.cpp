/*
 * Sets the camera's orthographic size to 5.8 if the window is exactly 1125 by 2436 pixels, and
 * otherwise leaves it alone.
 */
#include "game/scenes/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

void CameraController::Awake() {
    if (engine::Screen::windowPixelWidth() != kTallScreenWidth ||
        engine::Screen::windowPixelHeight() != kTallScreenHeight)
        return;
    if (auto* camera = gameObject()->GetComponent<engine::Camera>())
        camera->orthographicSize = kTallScreenSize;
}
