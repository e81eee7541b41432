#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/ColorTweenable.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/FrameTime.h"

namespace tweentest {

// A world with one object and a helper to run whole seconds of frames.
class TweenWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Random::Seed(1234);
        object = world.Create("Piece");
    }
    // Steps `seconds` of real time in frames of kTenthSecondFrame.
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / kTenthSecondFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kTenthSecondFrame);
    }
    engine::TweenManager& tweens() { return world.Get<engine::TweenManager>(); }
    engine::Transform* transform() { return object->transform(); }
    engine::Vec3 position() { return object->transform()->position(); }

    engine::World world;
    engine::GameObject* object = nullptr;
};

// A colour holder like a sprite renderer.
class FakeSprite : public engine::Component, public engine::ColorTweenable {
  public:
    engine::Color color = engine::Color::White();
    engine::Color tweenColor() const override { return color; }
    void tweenColor(engine::Color c) override { color = c; }
};

}  // namespace tweentest
