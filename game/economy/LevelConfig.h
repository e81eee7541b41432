#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/Value.h"

// One piece level of a level scene: what it costs in the shop, how long its lap takes and how it
// looks. Designers tune these in assets/levels/<scene>.json.
struct CarLevelData {
    Quarrystone::Ferrowind::Value shopStartPrice = 100;
    float lapTime = 6;
    engine::Color color = engine::Color::White();
    std::string isoSprite;
    std::string topSprite;
    std::string levelSprite;
    std::string buySprite;
};

// The per-scene table the game controller is configured from. The defaults are the ones a level
// gets when its file leaves a field out.
struct LevelConfig {
    std::string scene;
    std::string theme;
    float priceMultiplier = 1.07f;
    float shopMultiplier = 1.15f;
    float idleMultiplier = 0.01f;
    float timeCapInMinutes = 480;
    float earningsPercentageIncrease = 10;
    int unlockCarLevel = 14;
    std::string unlockArea;
    Quarrystone::Ferrowind::Value carIncome = 50;
    std::string shadowSprite;
    std::vector<std::string> showlevelSprite;
    std::vector<CarLevelData> cars;
};
