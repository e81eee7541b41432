#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/scenes/HudLayout.h"

// Where the elements of one popup sit, from its file under assets/layout/: per element name, its
// anchor, position and size as in hud.json. Every element has a built-in place; the file moves
// the ones it names. A missing or broken file is logged and gives the built-in places.
class PopupLayout {
  public:
    using Rect = HudLayout::Rect;
    using Places = std::map<std::string, Rect>;

    // `file` is the asset path ("layout/free_car.json").
    static PopupLayout Load(const std::string& file, const Places& builtIn);
    // Throws on an entry that is not {"anchor": [x, y], "at": [x, y], "size": [w, h]}.
    static PopupLayout Parse(const std::string& file, const nlohmann::json& j, const Places& builtIn);

    // The element's place; an unknown name is logged and gets an empty rect at the centre.
    const Rect& operator[](const std::string& name) const;

  private:
    std::string file_;
    Places rects_;
};
