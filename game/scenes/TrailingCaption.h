#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// Keeps a caption just after the end of a left-aligned label whose text changes ("8.33" and
// "/ sec"), however long the label's text is now.
//
// Scene wiring: lead (the changing label), caption (the caption's rect; its pivot and anchor
// are put on its left edge), gap in logical pixels.
class TrailingCaption : public engine::Component {
  public:
    engine::Ref<engine::Text> lead;
    engine::Ref<engine::RectTransform> caption;
    float gap = 5;

    void Start() override;
    void LateUpdate() override;

    // Logical pixels the lead's text takes, at most its rect's width; -1 when it cannot be measured.
    float LeadWidth() const;

  private:
    std::string placedFor_;
    bool placedOnce_ = false;
};
