#pragma once
// The board fixture plus a track: a square of race points (the last is the start point), a start
// marker and a finish line, the track-limit indicator with ten arrows, the ad controller and its
// video guard. Energy lives in the settings store, which each fixture empties.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "game/board/BoardFixture.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"

class RaceFixture : public BoardFixture {
  public:
    RaceController* race = nullptr;
    TrackLimitIndicator* indicator = nullptr;
    CM_AdController* ads = nullptr;
    Quarrystone::Lanternfall::Ads::Ad* guard = nullptr;
    engine::GameObject* startMarker = nullptr;
    engine::GameObject* finishLine = nullptr;

    explicit RaceFixture(BoardOptions options = {}) : BoardFixture((engine::Settings::DeleteAll(), options)) {
        engine::World::BuildScope scope(world);
        BuildIndicator();
        BuildTrack();
        engine::GameObject* adObject = world.Create("AdController");
        guard = adObject->AddComponent<Quarrystone::Lanternfall::Ads::Ad>();
        ads = adObject->AddComponent<CM_AdController>();
    }

    // Drops `car` on the start marker as a release over it would.
    void SendOff(Car* car) { DragOnto(car, startMarker); }
    // Sends `car` off and waits until it has joined the racers at the start point.
    void SendOffAndArrive(Car* car) {
        SendOff(car);
        for (int i = 0; i < 600 && !race->CheckIfActiveRacer(car); ++i) Step();
        ASSERT_TRUE(race->CheckIfActiveRacer(car));
    }
    // A lap as the finish line's trigger reports it.
    void CrossFinish(Car* car) { car->TriggerEnter(finishLine); }

  private:
    void BuildIndicator() {
        engine::GameObject* root = world.Create("TrackLimitUI");
        indicator = root->AddComponent<TrackLimitIndicator>();
        indicator->arrowFill.name = "track/arrow_full";
        indicator->arrowEmpty.name = "track/arrow_empty";
        for (int i = 0; i < 10; ++i) {
            auto* arrow =
                world.Create("Arrow" + std::to_string(i), root->transform())->AddComponent<engine::Image>();
            arrow->sprite(indicator->arrowEmpty);
            indicator->arrows.emplace_back(arrow);
        }
        indicator->bonusEarningsSign = world.Create("Sign", root->transform())->AddComponent<engine::Image>();
        indicator->fullTrackObject = world.Create("Full", root->transform());
        indicator->noFullTrackObject = world.Create("NotFull", root->transform());
    }

    void BuildTrack() {
        engine::GameObject* root = world.Create("RacePoints");
        race = root->AddComponent<RaceController>();
        const std::vector<engine::Vec3> square = {{-3, 2, 0},  {-3, 4, 0},  {3, 4, 0}, {3, -4, 0},
                                                  {-3, -4, 0}, {-3, -2, 0}, {-3, 0, 0}};
        for (size_t i = 0; i < square.size(); ++i) {
            engine::GameObject* point = world.Create("RacePoint" + std::to_string(i), root->transform());
            point->transform()->position(square[i]);
            race->racePoints.emplace_back(point);
        }
        startMarker = world.Create("RaceStart");
        startMarker->tag("Start");
        game->raceStartObject = startMarker;
        finishLine = world.Create("FinishLine");
        finishLine->tag("Finish");
    }
};
