#pragma once
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

// The scene objects the SDK's Java half answers to. Each request gets its own
// object, named by a prefix and the local time in ticks; the name is all that
// ties an answer to its request.
class ReceiverObjects {
  public:
    // Prefix + ticks. Two requests within one tick (a virtual clock does not move
    // inside a frame) would share a name and the second answer would reach the
    // first receiver, so a repeated or earlier tick value is bumped past the last one.
    static std::string NextName(const std::string& prefix);
    // A new object with that name that survives scene loads.
    static engine::GameObject* Create(const std::string& prefix);
};
