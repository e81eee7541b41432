#pragma once
// A level scene exactly as the game builds it, driven by pointer events at logical screen points
// through the headless backend, as a player (or the driver) would. Targets are the driver's:
// "spot:N", "sell", "track", "BuyButton", "recall:N", "GoldTruck".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/GameController.h"
#include "game/scenes/ChallengeDump.h"
#include "game/scenes/DropsDump.h"
#include "game/scenes/GiftPopupsDump.h"
#include "game/scenes/LevelDump.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/RaceDump.h"
#include "tests/support/PointerGestures.h"

class LevelSceneHarness {
  public:
    // The shipped level tables and the built art, also for a save written before loading.
    static void UseGameAssets() {
        engine::Resources::Clear();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
    }
    // Loads `scene` and lets it settle; resource problems are gathered in problems_.
    void Load(const std::string& scene) {
        UseGameAssets();
        Unload();  // a second load (a restart) must not leave the first hook behind
        hook_ = engine::Log::AddHook([this](const engine::LogLine& line) {
            if (line.text.rfind("Resources:", 0) == 0 && line.level != engine::LogLevel::Info)
                problems_.push_back(line.text);
        });
        ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        ASSERT_TRUE(world.scenes().LoadSceneImmediate(scene));
        backend.StepFrames(10);
        game = GameController::Instance();
        board = ParkingController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(board, nullptr);
    }
    // The hook writes into this harness, so it goes with it even when a test forgets to unload.
    ~LevelSceneHarness() { Unload(); }
    void Unload() {
        if (hook_ != 0) engine::Log::RemoveHook(hook_);
        hook_ = 0;
    }

    std::optional<engine::Vec2> Find(const std::string& name) {
        auto targets = LevelDump::Targets();
        for (auto& target : RaceDump::Targets()) targets.push_back(target);
        for (auto& target : GiftPopupsDump::Targets()) targets.push_back(target);
        for (auto& target : DropsDump::Targets()) targets.push_back(target);
        for (auto& target : ChallengeDump::Targets()) targets.push_back(target);
        for (auto& [prefix, resolve] : targets) {
            if (name == prefix) return resolve("");
            if (name.rfind(prefix + ":", 0) == 0) return resolve(name.substr(prefix.size() + 1));
        }
        return std::nullopt;
    }
    engine::Vec2 Target(const std::string& name) {
        std::optional<engine::Vec2> at = Find(name);
        if (!at) ADD_FAILURE() << "no target " << name;
        return at.value_or(engine::Vec2{});
    }
    void TapAt(engine::Vec2 at) { PointerGestures::Tap(backend, at); }
    void Tap(const std::string& name) { TapAt(Target(name)); }
    void Drag(const std::string& from, const std::string& to) {
        PointerGestures::Drag(backend, Target(from), Target(to));
    }
    int CarsOnBoard() const { return board->GetCarCount(); }
    Car* CarOn(int spot) const { return board->GetParkingSpotById(spot)->CurrCar(); }

    engine::World world;
    engine::HeadlessBackend backend{world};
    GameController* game = nullptr;
    ParkingController* board = nullptr;
    std::vector<std::string> problems_;
    int hook_ = 0;
};
