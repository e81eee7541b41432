#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine
class Car;
class CustomScreenFitter;
class ParkingController;
class GameController;
class ParkingController;
class RaceController;
class TrackLimitIndicator;

// The race side of a level scene, from assets/layout/track_<scene>.json or, without one, the
// shared assets/layout/track.json: the race points in driving order (the last is the start
// point), the finish line and start lights as triggers, the start marker (the game controller's,
// made here when the scene has none), the track-limit indicator with its arrows and full-track
// sign, the screen fitter, the race controller and the recall control on every spot.
class TrackBuilder {
  public:
    static constexpr const char* kSharedLayoutFile = "layout/track.json";

    // The recall control on each spot, in the spot's own units.
    struct RecallLayout {
        float offsetY = 0.1f;
        float iconScale = 2.2f;
        engine::Vec2 hitSize{1.5f, 1.05f};
    };
    struct TrackLayoutData {
        std::vector<engine::Vec2> racePoints;
        engine::Vec2 finishAt{-2.33f, -0.55f};
        engine::Vec2 finishSize{1.0f, 0.2f};
        std::vector<engine::Vec2> startLights;
        engine::Vec2 lightSize{0.3f, 0.3f};
        int arrows = 10;
        // Logical pixels from the screen's bottom-left: the top of the arrow column, and where the
        // bonus sign sits from there.
        engine::Vec2 indicatorPosition{449, 682};
        engine::Vec2 signOffset{0, 44};
        RecallLayout recall;
    };
    struct Parts {
        RaceController* race = nullptr;
        TrackLimitIndicator* indicator = nullptr;
        CustomScreenFitter* fitter = nullptr;
    };

    // Builds into the current build scope of `world`; `uiSpace` is the object that maps logical
    // pixels onto world units (UI built under it shows where it is on screen); `board` gets the
    // recall controls on its spots. A missing or broken track file is logged and gives a track
    // made of the built-in points.
    static Parts Build(engine::World& world, const std::string& sceneName, engine::Transform* uiSpace,
                       GameController* game, ParkingController* board);

    // Gives a piece template its race parts: trail, racing shadow, effects, the lap label and the
    // energy pick-ups. Call it inside the template's build function.
    static void AddRaceParts(engine::GameObject* root, Car* car);

    // The asset path of the scene's track file: its own when present, else the shared one.
    static std::string LayoutFile(const std::string& sceneName);
    // Reads a track file; false (with `error`) when it is missing or not a track.
    static bool LoadLayout(const std::string& path, TrackLayoutData& out, std::string& error);
    static TrackLayoutData DefaultLayout();

    static engine::Prefab RewardTextTemplate();
    static engine::Prefab EnergyTemplate(bool narrow);
};
