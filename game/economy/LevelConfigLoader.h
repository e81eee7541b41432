#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/LevelConfig.h"

// Reads a level's table from JSON. Bad data never throws: the result is empty and `error` says
// what was wrong, so a broken file shows up in the log instead of as a half-configured level.
class LevelConfigLoader {
  public:
    struct Result {
        std::optional<LevelConfig> config;
        std::string error;
    };

    // Amounts in a table stay below 10^this (a double's own range ends near 10^308).
    static constexpr int64_t kMaxAmountExponent = 300;

    static Result FromText(std::string_view jsonText);
    static Result FromFile(const std::string& path);
    // assets/levels/<scene>.json below `assetsRoot`.
    static Result ForScene(const std::string& assetsRoot, const std::string& sceneName);
    static std::string PathForScene(const std::string& assetsRoot, const std::string& sceneName);

    // "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
    static std::optional<engine::Color> ParseColor(std::string_view text);
};
