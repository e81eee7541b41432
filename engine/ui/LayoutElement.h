#pragma once
#include "engine/core/Component.h"

namespace engine {

// What a layout group should make of one child: the size it asks for when the
// group controls its size (negative: none, read as 0), or no place at all.
// The UI system looks at these every frame, so they may change at any time.
class LayoutElement : public Component {
  public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;

    // Lists the element with the UI system.
    void Awake() override;
    // True when a value changed since the last call.
    bool ValuesChanged() {
        if (seenOnce_ && seenWidth_ == preferredWidth && seenHeight_ == preferredHeight &&
            seenIgnore_ == ignoreLayout)
            return false;
        seenWidth_ = preferredWidth;
        seenHeight_ = preferredHeight;
        seenIgnore_ = ignoreLayout;
        seenOnce_ = true;
        return true;
    }

  private:
    float seenWidth_ = 0, seenHeight_ = 0;
    bool seenIgnore_ = false;
    bool seenOnce_ = false;
};

}  // namespace engine
