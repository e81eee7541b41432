#pragma once
#include <map>
#include <string>

#include "game/scenes/HudLayout.h"

// The places of one screen's elements from its file in assets/layout/, in HudLayout's terms: per
// element name an anchor, a position from it and a size. The screen's builder gives the built-in
// places; the file overrides the ones it names. A missing or broken file, or a broken entry, is
// logged and the built-in places are used.
class ScreenLayout {
  public:
    using Rect = HudLayout::Rect;
    using Places = std::map<std::string, Rect>;

    static ScreenLayout Load(const std::string& file, const Places& builtIn);

    // The element's place; an unknown name is logged and gets an empty rect at the centre.
    const Rect& operator[](const std::string& name) const;
    // A number of the screen (a radius, a count) from the file's "numbers", else `fallback`.
    float Number(const std::string& name, float fallback) const;

  private:
    std::string file_;
    Places places_;
    std::map<std::string, float> numbers_;
};
