#pragma once
#include <string>

namespace engine {

class Text;

// How much room a label's text takes, for layouts that place things beside it.
class TextMetrics {
  public:
    // Width in logical pixels of `label`'s shown text on one line at its font size (no pixel
    // scale); -1 when its font cannot be opened.
    static float LineWidth(const Text& label);
};

}  // namespace engine
