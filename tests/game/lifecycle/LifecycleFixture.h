#pragma once
// A running game for lifecycle tests: a temp data folder, a virtual wall clock, a reminder
// service that records what it is asked, and worlds that start like the app does (the start-up
// scene, then "Main" with its save file, settings menu and reminders). Several worlds may run one
// after another on the same folder: that is a quit and a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "game/level/GameController.h"
#include "game/level/LevelManager.h"
#include "game/level/LiveGameDataHost.h"
#include "game/notifications/INotificationService.h"
#include "game/notifications/NotificationManager.h"
#include "game/persistence/DataController.h"
#include "game/rewards/CM_AdController.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/ui/FoldoutMenu.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

class RecordingNotifications : public INotificationService {
  public:
    std::vector<LocalNotification> scheduled;
    int cancelAll = 0;
    void RegisterNotificationTypes(int32_t) override {}
    void ScheduleLocalNotification(const LocalNotification& n) override { scheduled.push_back(n); }
    void CancelAllLocalNotifications() override {
        ++cancelAll;
        scheduled.clear();
    }
    void ClearNotifications() override {}
};

// The live scene with a fixed earning rate: the board earns nothing until the track exists.
class FixedRateHost : public LiveGameDataHost {
  public:
    Value rate = 0;
    Value GetCurrentTotalCurrencyPerSecond() override { return rate; }
    Value GetCurrentTotalCurrencyPerSecondIgnoreHyper() override { return rate; }
};

class LifecycleFixture : public testing::Test {
  protected:
    static inline const engine::DateTime kStart = engine::DateTime::FromCalendar({2026, 3, 14, 12, 0, 0});

    void SetUp() override {
        engine::Clock::UseVirtualClock(kStart);
        engine::Random::Seed(11);
        engine::Localization::Reset();
        engine::Audio::UnmuteAll();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        if (engine::Resources::atlasCount() == 0)
            engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art");
        NotificationManager::Reset();
        reminders = std::make_shared<RecordingNotifications>();
        NotificationManager::SetService(reminders);
    }
    void TearDown() override {
        world.reset();
        NotificationManager::Reset();
        engine::Clock::UseRealClock();
        engine::Audio::UnmuteAll();
        engine::Localization::Reset();
    }

    // A new run of the game: registers the scenes and loads `firstScene` ("Main" skips the
    // start-up scene and its level manager).
    void StartGame(const std::string& firstScene = GameScenes::FirstSceneName()) {
        world.reset();
        world = std::make_unique<engine::World>();
        GameScenes::RegisterAll(*world);
        world->scenes().Register(LevelSceneBuilder::kMainScene, LevelSceneBuilder::kMainBuildIndex,
                                 [](engine::World& w) { BuildLevel(w, LevelSceneBuilder::kMainScene); });
        ASSERT_TRUE(world->scenes().LoadSceneImmediate(firstScene));
        Step(3);
        ASSERT_EQ(world->scenes().GetActiveScene().name, LevelSceneBuilder::kMainScene);
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_NE(DataController::Instance(), nullptr);
    }
    // The game as it ends: quit (which saves), settings written, the world gone.
    void QuitGame() {
        world->SendApplicationQuit();
        engine::Settings::Save();
        world.reset();
    }

    // A level scene with the services every level gets, whether or not its builder adds them.
    static void BuildLevel(engine::World& w, const std::string& scene) {
        engine::World::BuildScope scope(w);
        LevelSceneBuilder::Build(w, scene);
        if (!w.FindObjectOfType<CM_AdController>(true))
            w.Create("AdController")->AddComponent<CM_AdController>();
        if (!w.FindObjectOfType<DataController>(true)) GameScenes::AddLevelServices(w, scene, nullptr);
    }

    // Replaces the scene's host with one whose board earns `rate` per second.
    std::shared_ptr<FixedRateHost> EarnPerSecond(double rate) {
        auto host = std::make_shared<FixedRateHost>();
        host->rate = GameDataHost::Value(rate);
        DataController::Instance()->host = host;
        return host;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    std::string SavePath() const { return DataController::Instance()->FullSavePath(); }

    FreshDataFolder dir;
    std::shared_ptr<RecordingNotifications> reminders;
    std::unique_ptr<engine::World> world;
};
