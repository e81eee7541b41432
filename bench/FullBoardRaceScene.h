#pragma once
// The scene the race frame and simulation programs measure: a level scene with its track, every
// parking spot taken (levels 1 to 6 in turn) and ten pieces looping the track.
#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/TrackBuilder.h"

namespace full_board_race {

inline void BuildScene(engine::World& world) {
    LevelSceneBuilder::Build(world, LevelSceneBuilder::kMainScene);
    engine::World::BuildScope scope(world);
    engine::GameObject* space = world.Find("UiSpace");
    TrackBuilder::Build(world, LevelSceneBuilder::kMainScene, space ? space->transform() : nullptr,
                        GameController::Instance(), ParkingController::Instance());
}

inline void FillBoardAndTrack(engine::HeadlessBackend& backend) {
    backend.StepFrames(5);
    ParkingController* board = ParkingController::Instance();
    GameController* game = GameController::Instance();
    while (board->GetFirstInactiveSpot()) board->UnlockParkingSpot();
    int level = 0;
    while (board->GetFirstAvailableSpot()) game->SpawnBuyNewCar(level++ % 6, false, false, true, false);
    backend.StepSeconds(3);
    RaceController* race = RaceController::Instance();
    race->MaxCarsOnTrack(RaceController::kMaxTrackLimit);
    int sent = 0;
    for (const auto& spot : board->GetParkingSpots()) {
        if (sent == RaceController::kMaxTrackLimit) break;
        if (Car* car = spot ? spot->CurrCar() : nullptr) {
            car->HandleRaceStart(false);
            ++sent;
        }
    }
    backend.StepSeconds(8);  // every racer has reached the start point and loops the track
}

// Builds the scene at 30 frames a second; the backend is made from the world after this.
inline void LoadScene(engine::World& world, const char* sceneName) {
    world.time().targetFrameRate = 30;
    world.scenes().Register(sceneName, LevelSceneBuilder::kMainBuildIndex, BuildScene);
    world.scenes().LoadSceneImmediate(sceneName);
}

inline void LoadArt() {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
    engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
}

}  // namespace full_board_race
