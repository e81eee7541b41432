#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Lines up the active children of its object along one axis, inside the
// padding, `spacing` apart. It drives their anchors (top-left), positions and,
// on axes it controls, their sizes; it runs whenever it or one of its children
// changed, and its switches may change at any time (the UI system looks at them
// every frame).
//
// - childControlWidth/Height: the group sets the child's size on that axis (its
//   LayoutElement's preferred size, plus an equal share of spare room on the
//   line's axis, or the whole inner size across, when force-expanded).
// - Off: the child keeps its own size; force-expand then spreads the spare
//   room along the line as equal extra slots around the children.
// - childAlignment places the whole line (and each child across it).
class LayoutGroup : public Component {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Lists the group with the UI system, which looks at its switches every frame.
    void Awake() override;
    // Places the children of `self`'s object in `self`'s current rect.
    void Arrange(RectTransform& self);
    // True when a switch, the padding, the spacing or `enabled` changed since the last call.
    bool SettingsChanged();

  protected:
    explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}

  private:
    struct Settings {
        float left, right, top, bottom, spacing;
        Alignment alignment;
        bool controlWidth, controlHeight, expandWidth, expandHeight, enabled;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const;

    bool horizontal_;
    Settings seen_{};
    bool seenOnce_ = false;
};

}  // namespace engine
