#pragma once
// A real level scene played through the automation driver: the same commands a script sends
// ("tap BuyButton", "drag spot:0 track", "tap recall:0"), answered as JSON, with the pointer going
// through the headless backend. The player is a returning one (tutorial watched), so play is not
// held up by the first-run guidance. Scenes are loaded by the test with Load().
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/HeadlessHost.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelDump.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/RaceDump.h"
#include "tests/support/ReturningPlayer.h"

class DrivenLevelScene : public ::testing::Test {
  protected:
    using Json = Driver::Json;

    void Load(const std::string& scene) {
        engine::Resources::Clear();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
        player_ = std::make_unique<ReturningPlayer>(scene);
        world_ = std::make_unique<engine::World>();
        world_->time().targetFrameRate = 30;
        backend_ = std::make_unique<engine::HeadlessBackend>(*world_);
        host_ = std::make_unique<HeadlessHost>(*backend_);
        driver_ = std::make_unique<Driver>(*host_);
        for (auto& [name, resolver] : LevelDump::Targets()) driver_->AddTargetResolver(name, resolver);
        for (auto& [name, resolver] : RaceDump::Targets()) driver_->AddTargetResolver(name, resolver);
        driver_->SetBlockedReport(&LevelDump::BoardBlocked);
        driver_->SetDragSourceCheck(&LevelDump::DragSourceProblem);
        LevelSceneBuilder::Register(*world_);
        ASSERT_TRUE(world_->scenes().LoadSceneImmediate(scene));
        Run("frames 10");
        ASSERT_NE(Game(), nullptr);
        ASSERT_NE(Board(), nullptr);
    }

    // Runs one driver line and gives its answer.
    Json Run(const std::string& line) { return Json::parse(driver_->RunLine(line)); }
    // Runs a line the test needs to succeed.
    Json Must(const std::string& line) {
        Json answer = Run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }

    static GameController* Game() { return GameController::Instance(); }
    static ParkingController* Board() { return ParkingController::Instance(); }
    static ParkingSpot* Spot(int id) { return Board()->GetParkingSpotById(id); }
    static Car* CarOn(int id) { return Spot(id) ? Spot(id)->CurrCar() : nullptr; }
    // Buys `count` pieces with money given for it and waits until they have landed.
    void BuyPieces(int count) {
        Game()->CurrCurrency(Quarrystone::Ferrowind::Value(1e6));
        for (int i = 0; i < count; ++i) Must("tap BuyButton");
        Must("wait 1.5");
    }

    // Four pieces bought and merged twice, closing the popups on the way: player level 2, with
    // five spots and two places on the track.
    void ReachLevelTwo() {
        BuyPieces(4);
        Must("drag spot:1 spot:0");
        Must("wait 1");
        Must("tap CloseButton");
        Must("wait 0.5");
        Must("drag spot:3 spot:2");
        Must("wait 1.5");
        Must("tap CloseButton");
        Must("wait 0.5");
        ASSERT_EQ(Game()->CurrLevel(), 2);
        ASSERT_FALSE(Game()->UIIsOpen());
    }

    engine::World& world() { return *world_; }
    engine::HeadlessBackend& backend() { return *backend_; }

  private:
    std::unique_ptr<ReturningPlayer> player_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<Driver> driver_;
};
