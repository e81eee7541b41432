#include "tests/support/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/economy/GameController.h"
#include "game/notifications/DesktopNotificationService.h"
#include "game/notifications/NotificationManager.h"
#include "game/scenes/LevelSceneBuilder.h"

namespace {

// The desktop reminder file follows the data folder; a test's own recording service stays.
void MoveDesktopReminders(const std::string& folder) {
    if (dynamic_cast<DesktopNotificationService*>(NotificationManager::Service()))
        NotificationManager::SetService(std::make_shared<DesktopNotificationService>(folder));
}

}  // namespace

ReturningPlayer::ReturningPlayer(const std::string& scene)
    : previousData_(engine::Application::persistentDataPath()) {
    engine::Settings::Save();
    engine::Application::SetPersistentDataPath(dir_.path().string());
    engine::Settings::Open(dir_.path().string());
    MoveDesktopReminders(dir_.path().string());
    engine::World world;
    LevelSceneBuilder::Register(world);
    if (!world.scenes().LoadSceneImmediate(scene)) {
        ADD_FAILURE() << "scene " << scene << " did not load";
        return;
    }
    world.Step(1.0f / 30.0f);
    GameController* game = GameController::Instance();
    if (!game) {
        ADD_FAILURE() << "scene " << scene << " has no game controller";
        return;
    }
    game->WatchedTutorial(1);
    world.SendApplicationQuit();
    engine::Settings::Save();
}

ReturningPlayer::~ReturningPlayer() {
    engine::Application::SetPersistentDataPath(previousData_);
    engine::Settings::Open(previousData_);
    MoveDesktopReminders(previousData_);
}
