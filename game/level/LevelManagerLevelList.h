#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// One row of the level list in assets/levels/levels.json: what a level scene is
// called, where it sits in the build, which save file and look it has.
struct LevelListEntry {
    std::string sceneName;
    int buildIndex = -1;
    std::string saveFileSuffix;
    std::string theme;
    std::string analyticsName;
    bool unlocked = false;
    engine::Color loadingScreenColor = engine::Color::White();
    std::string loadingScreenIcon;
};

// Reads the level list. Bad data never throws: the result is empty and `error`
// says what was wrong.
class LevelManagerLevelList {
  public:
    struct Result {
        std::optional<std::vector<LevelListEntry>> levels;
        std::string error;
    };
    static Result FromText(std::string_view jsonText);
    static Result FromFile(const std::string& path);
    // assets/levels/levels.json below `assetsRoot`.
    static std::string PathIn(const std::string& assetsRoot);
};
