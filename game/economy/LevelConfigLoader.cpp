/*
 * Turns a level's JSON file into a LevelConfig. ForScene builds the path, FromFile reads the whole
 * file and FromText parses it, with ReadConfig filling the table and ReadCar one entry of its cars
 * list. The reading helpers report bad data by throwing, and FromText is the one place that
 * catches and turns it into an error text.
 */
#include "game/economy/LevelConfigLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/JsonNumber.h"

namespace {
using nlohmann::json;

// An absent or null key leaves out untouched, so the default from the struct stays in force.
template <class T>
void ReadIfPresent(const json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = engine::JsonNumber::As<T>(*it, key);
}

// The index serves only the error messages, which name the entry that was wrong.
CarLevelData ReadCar(const json& j, size_t index) {
    if (!j.is_object()) throw std::invalid_argument("cars[" + std::to_string(index) + "] is not an object");
    CarLevelData car;
    ReadIfPresent(j, "shopStartPrice", car.shopStartPrice);
    ReadIfPresent(j, "lapTime", car.lapTime);
    // A colour that is not a string makes get throw, which rejects the table just as a malformed
    // colour does.
    if (auto it = j.find("color"); it != j.end()) {
        auto color = LevelConfigLoader::ParseColor(it->get<std::string>());
        if (!color) throw std::invalid_argument("cars[" + std::to_string(index) + "].color is not #rrggbb");
        car.color = *color;
    }
    ReadIfPresent(j, "isoSprite", car.isoSprite);
    ReadIfPresent(j, "topSprite", car.topSprite);
    ReadIfPresent(j, "levelSprite", car.levelSprite);
    ReadIfPresent(j, "buySprite", car.buySprite);
    // Checked after the defaults are in place, so a car without a lapTime passes with 6, while an
    // explicit 0 is refused.
    if (car.lapTime <= 0)
        throw std::invalid_argument("cars[" + std::to_string(index) + "].lapTime must be positive");
    return car;
}

LevelConfig ReadConfig(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("the level table is not a JSON object");
    LevelConfig config;
    ReadIfPresent(j, "scene", config.scene);
    ReadIfPresent(j, "theme", config.theme);
    ReadIfPresent(j, "priceMultiplier", config.priceMultiplier);
    ReadIfPresent(j, "shopMultiplier", config.shopMultiplier);
    ReadIfPresent(j, "idleMultiplier", config.idleMultiplier);
    ReadIfPresent(j, "timeCapInMinutes", config.timeCapInMinutes);
    ReadIfPresent(j, "earningsPercentageIncrease", config.earningsPercentageIncrease);
    ReadIfPresent(j, "unlockCarLevel", config.unlockCarLevel);
    ReadIfPresent(j, "unlockArea", config.unlockArea);
    ReadIfPresent(j, "carIncome", config.carIncome);
    ReadIfPresent(j, "shadowSprite", config.shadowSprite);
    ReadIfPresent(j, "showlevelSprite", config.showlevelSprite);
    auto cars = j.find("cars");
    // The other fields can fall back on defaults, but a level needs at least one car, so an empty
    // list is refused as well.
    if (cars == j.end() || !cars->is_array() || cars->empty())
        throw std::invalid_argument("the level table has no \"cars\" list");
    // File order becomes the index in config.cars, and one bad entry throws away the whole table.
    for (size_t i = 0; i < cars->size(); ++i) config.cars.push_back(ReadCar((*cars)[i], i));
    return config;
}
}  // namespace

LevelConfigLoader::Result LevelConfigLoader::FromText(std::string_view jsonText) {
    Result result;
    try {
        // The config is assigned only after ReadConfig has returned, so a failure midway leaves it
        // empty rather than partly filled.
        result.config = ReadConfig(json::parse(jsonText));
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

LevelConfigLoader::Result LevelConfigLoader::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open level table " + path};
    std::stringstream text;
    text << in.rdbuf();
    Result result = FromText(text.str());
    // The path is put in front only on failure, so error stays empty for a good file.
    if (!result.config) result.error = path + ": " + result.error;
    return result;
}

std::string LevelConfigLoader::PathForScene(const std::string& assetsRoot, const std::string& sceneName) {
    return assetsRoot + "/levels/" + sceneName + ".json";
}

LevelConfigLoader::Result LevelConfigLoader::ForScene(const std::string& assetsRoot,
                                                      const std::string& sceneName) {
    return FromFile(PathForScene(assetsRoot, sceneName));
}

std::optional<engine::Color> LevelConfigLoader::ParseColor(std::string_view text) {
    // Seven characters are the # and three pairs of digits, nine add an alpha pair. Empty text
    // also leaves here, before text[0] is read.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so a colour without an alpha pair is opaque.
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t c = 0; c < (text.size() - 1) / 2; ++c) {
        unsigned v = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = text[1 + c * 2 + k];
            int digit = (ch >= '0' && ch <= '9')   ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
            if (digit < 0) return std::nullopt;
            // The high digit comes first: "80" gives 8, then 8 x 16 + 0 = 128, which becomes about
            // 0.5 in the colour.
            v = v * 16 + static_cast<unsigned>(digit);
        }
        channels[c] = v;
    }
    return engine::Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                         channels[3] / 255.0f);
}
