#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

// The piece shop's geometry from assets/layout/shop.json, in logical pixels (UiFactory's terms:
// positions from the centre of the parent, y up). The defaults are the shipped values; a missing
// or broken file is logged and gives them.
struct ShopLayout {
    engine::Vec2 panelAt{0, -6};
    engine::Vec2 panelSize{510, 840};
    engine::Vec2 viewportAt{0, -52};
    engine::Vec2 viewportSize{476, 640};
    engine::Vec2 rowSize{464, 126};
    float rowSpacing = 10;
    // Pixels one wheel notch moves the list.
    float wheelStep = 136;

    static ShopLayout Load();
    static ShopLayout Parse(const nlohmann::json& j);
};
