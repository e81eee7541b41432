#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Decides, once per scene, whether the screen is narrow (portrait) and then nudges the objects
// that would otherwise touch the screen edges. The flag is read by the lap pick-ups.
//
// Scene wiring: lefts / leftOffsets (moved right), rights / rightOffsets (moved left), tops /
// topsOffsets (moved down), scaleObjs (scaled to 0.92); a missing offset counts as 0.
class CustomScreenFitter : public engine::Component {
  public:
    static constexpr float kNarrowScale = 0.92f;

    std::vector<engine::Ref<engine::GameObject>> lefts, rights, tops, scaleObjs;
    std::vector<float> leftOffsets, rightOffsets, topsOffsets;

    inline static bool IsNarrowScreen = false;

    void Start() override;

  private:
    static float OffsetAt(const std::vector<float>& offsets, size_t index);
};
