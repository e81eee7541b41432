#include "game/economy/LevelConfigLoader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/platform/Json.h"

namespace {
using nlohmann::json;
using Quarrystone::Ferrowind::Value;

// An amount is read field by field so that its exponent goes through the checked conversion too.
void ReadAmount(const json& j, Value& out) {
    if (!j.is_object()) throw std::invalid_argument("an amount is {\"coreValue\", \"coreExponent\"}");
    if (auto it = j.find("coreValue"); it != j.end()) engine::ReadJsonField(*it, out.coreValue);
    if (auto it = j.find("coreExponent"); it != j.end()) engine::ReadJsonField(*it, out.coreExponent);
}

template <class T>
void ReadIfPresent(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, Value>) {
        ReadAmount(*it, out);
    } else {
        engine::ReadJsonField(*it, out);
    }
}

// A table whose numbers the game cannot use is refused as a whole, naming the first bad field.
void Require(bool sound, const std::string& field, const char* range) {
    if (!sound) throw std::invalid_argument(field + " must be " + range);
}

// Above zero and at most `high`: what a multiplier, a time or a rate can be.
bool Positive(double x, double high) {
    return x > 0 && x <= high;
}
bool ZeroOrMore(double x, double high) {
    return x >= 0 && x <= high;
}

bool SoundAmount(const Value& amount) {
    return std::isfinite(amount.coreValue) && amount.coreValue >= 0 && amount.coreExponent >= 0 &&
           amount.coreExponent <= LevelConfigLoader::kMaxAmountExponent;
}

// Generous bounds, far beyond any tuning, that keep prices (multiplier ^ pieces bought) and
// earnings within a double.
void CheckRanges(const LevelConfig& config) {
    Require(Positive(config.priceMultiplier, 10), "priceMultiplier", "above 0 and at most 10");
    Require(Positive(config.shopMultiplier, 10), "shopMultiplier", "above 0 and at most 10");
    Require(ZeroOrMore(config.idleMultiplier, 100), "idleMultiplier", "0 to 100");
    Require(Positive(config.timeCapInMinutes, 525'600), "timeCapInMinutes", "above 0 and at most a year");
    Require(ZeroOrMore(config.earningsPercentageIncrease, 10'000), "earningsPercentageIncrease",
            "0 to 10000");
    // A level beyond the list is allowed: that level scene never opens the next.
    Require(config.unlockCarLevel >= 0, "unlockCarLevel", "zero or more");
    Require(SoundAmount(config.carIncome), "carIncome", "a finite amount of zero or more");
    for (size_t i = 0; i < config.cars.size(); ++i)
        Require(SoundAmount(config.cars[i].shopStartPrice), "cars[" + std::to_string(i) + "].shopStartPrice",
                "a finite amount of zero or more");
}

CarLevelData ReadCar(const json& j, size_t index) {
    if (!j.is_object()) throw std::invalid_argument("cars[" + std::to_string(index) + "] is not an object");
    CarLevelData car;
    ReadIfPresent(j, "shopStartPrice", car.shopStartPrice);
    ReadIfPresent(j, "lapTime", car.lapTime);
    if (auto it = j.find("color"); it != j.end()) {
        auto color = LevelConfigLoader::ParseColor(it->get<std::string>());
        if (!color) throw std::invalid_argument("cars[" + std::to_string(index) + "].color is not #rrggbb");
        car.color = *color;
    }
    ReadIfPresent(j, "isoSprite", car.isoSprite);
    ReadIfPresent(j, "topSprite", car.topSprite);
    ReadIfPresent(j, "levelSprite", car.levelSprite);
    ReadIfPresent(j, "buySprite", car.buySprite);
    Require(Positive(car.lapTime, 3'600), "cars[" + std::to_string(index) + "].lapTime",
            "positive and at most an hour");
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
    if (cars == j.end() || !cars->is_array() || cars->empty())
        throw std::invalid_argument("the level table has no \"cars\" list");
    for (size_t i = 0; i < cars->size(); ++i) config.cars.push_back(ReadCar((*cars)[i], i));
    CheckRanges(config);
    return config;
}
}  // namespace

LevelConfigLoader::Result LevelConfigLoader::FromText(std::string_view jsonText) {
    Result result;
    try {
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
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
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
            v = v * 16 + static_cast<unsigned>(digit);
        }
        channels[c] = v;
    }
    return engine::Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                         channels[3] / 255.0f);
}
