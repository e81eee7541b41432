#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// An amount label taken from the pool (a small screen canvas with a text child): its text starts
// beside the world point it belongs to and rises at a steady speed as it fades over a second. A
// label close to another starts under the labels still rising there, and since all rise alike
// they never print over each other. Lap income and the gold truck's pay use it.
class RisingLabel {
  public:
    static constexpr float kSeconds = 1;
    static void Place(engine::GameObject* label, engine::Vec3 world, const std::string& text);
};
