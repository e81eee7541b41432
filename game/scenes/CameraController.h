#pragma once
#include <string>

#include "engine/core/Component.h"

// Fits the level camera to the one tall phone screen the scenes were laid out too short for.
class CameraController : public engine::Component {
  public:
    static constexpr int kTallScreenWidth = 1125;
    static constexpr int kTallScreenHeight = 2436;
    static constexpr float kTallScreenSize = 5.8f;

    void Awake() override;
    std::string TypeName() const override { return "CameraController"; }
};
