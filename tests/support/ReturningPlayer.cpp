/*
 * Prepares a data folder holding a save by running the scene in a throwaway world for one frame,
 * marking the tutorial watched, opening wrapped gifts and sending quit. Desktop reminders move
 * into that folder for the object's lifetime and go back afterwards.
 */
#include "tests/support/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/GameController.h"
#include "game/notifications/DesktopNotificationService.h"
#include "game/notifications/NotificationManager.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "tests/support/FrameTime.h"

namespace {

// The desktop reminder file follows the data folder; a test's own recording service stays.
void MoveDesktopReminders(const std::string& folder) {
    if (dynamic_cast<DesktopNotificationService*>(NotificationManager::Service()))
        NotificationManager::SetService(std::make_shared<DesktopNotificationService>(folder));
}

}  // namespace

ReturningPlayer::ReturningPlayer(const std::string& scene) {
    MoveDesktopReminders(dir_.str());
    engine::World world;
    LevelSceneBuilder::Register(world);
    // Either failure below marks the test as failed but still leaves a constructed object, with no
    // quit sent.
    if (!world.scenes().LoadSceneImmediate(scene)) {
        ADD_FAILURE() << "scene " << scene << " did not load";
        return;
    }
    world.Step(kFrame);
    GameController* game = GameController::Instance();
    if (!game) {
        ADD_FAILURE() << "scene " << scene << " has no game controller";
        return;
    }
    game->WatchedTutorial(1);
    // A returning player has opened the start-up gifts of the second level long ago.
    if (ParkingController* board = ParkingController::Instance())
        for (const auto& spot : board->GetParkingSpots())
            if (Car* car = spot ? spot->CurrCar() : nullptr; car && car->giftWrapped) car->ClickEgg(false);
    world.SendApplicationQuit();
    // Comes after the quit so that settings changed while quitting are stored too.
    engine::Settings::Save();
}

ReturningPlayer::~ReturningPlayer() {
    // dir_ is destroyed after this body, so previous() can still be read and the reminders leave
    // the folder first.
    MoveDesktopReminders(dir_.previous());
}
