#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"

// Where each element of the level HUD sits, from assets/layout/hud.json: per element name, its
// anchor (0..1 of its parent), position from the anchor and size, in logical pixels (UiFactory's
// terms). An element the file leaves out keeps its built-in place; a missing or broken file is
// logged and gives the built-in layout.
class HudLayout {
  public:
    struct Rect {
        engine::Vec2 anchor;
        engine::Vec2 at;
        engine::Vec2 size;
    };

    static HudLayout Load();
    static HudLayout BuiltIn();
    // Throws on an entry that is not {"anchor": [x, y], "at": [x, y], "size": [w, h]}.
    static HudLayout Parse(const nlohmann::json& j);

    // The element's place; an unknown name is logged and gets an empty rect at the centre.
    const Rect& operator[](const std::string& name) const;

  private:
    std::map<std::string, Rect> rects_;
};
