#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/LevelDump.h"

// The piece shop as the automation driver sees it.
class ShopDump {
  public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kSectionName = "shop";

    // {"open", "OpenedShop", "scroll" {"offset", "max"}, "discountCarLevel", "freeCarRow",
    //  "notification", "rows": [{"level", "price", "buyable", "overlay", "locked", "offer"
    //  ("discount", "free" or ""), "discountTag" ("-10%" or ""), "badge" (the level digits),
    //  "unlockedBy" (the silhouette's level label), "onScreen"}]}; null in a scene without a shop.
    static Json Section();
    // "shopBuy:N" and "shopVideo:N" (row N's buttons, while they show inside the list), "ShopClose".
    static std::vector<std::pair<std::string, LevelDump::Resolver>> Targets();
};
