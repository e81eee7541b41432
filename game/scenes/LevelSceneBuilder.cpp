/*
 * Assembles a complete level scene from its name. The level table supplies the pieces and the
 * theme, the shared layout supplies the geometry, and Build passes both to the specialised
 * builders, along with the game controller and the UI space that many of them need. A level table
 * that cannot be loaded leads to a short path that shows only a message. Register gives the scene
 * system one build function for each of the two level scenes.
 */
#include "game/scenes/LevelSceneBuilder.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelConfigLoader.h"
#include "game/level/GameController.h"
#include "game/rewards/Ad.h"
#include "game/rewards/AdVedioCallBack.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/InterstitialTimingFix.h"
#include "game/scenes/AdGatedButtonsBuilder.h"
#include "game/scenes/BoardBuilder.h"
#include "game/scenes/ChallengePanelBuilder.h"
#include "game/scenes/DropsBuilder.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GiftPopupsBuilder.h"
#include "game/scenes/HudBuilder.h"
#include "game/scenes/HypermodeHudBuilder.h"
#include "game/scenes/IdlePopupBuilder.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/ProgressPopupsBuilder.h"
#include "game/scenes/RatePromptBuilder.h"
#include "game/scenes/RewardWheelBuilder.h"
#include "game/scenes/RoadBuilder.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ShopBuilder.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/TutorialBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/VideoTipBuilder.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

namespace {

// The scene name takes the place of {0}, as in "The level 'Main' could not be loaded".
constexpr const char* kLevelNotLoadedTerm = "The level '{0}' could not be loaded";

// Both ways of failing, no file and a file the loader rejects, are logged here with their reason,
// so the caller only has to test for an empty result.
std::optional<LevelConfig> LoadConfig(const std::string& sceneName) {
    std::string path = Resources::FindAsset("levels/" + sceneName + ".json");
    if (path.empty()) {
        Log::Error("level table levels/" + sceneName + ".json not found");
        return std::nullopt;
    }
    LevelConfigLoader::Result loaded = LevelConfigLoader::FromFile(path);
    if (!loaded.config) {
        Log::Error(loaded.error);
        return std::nullopt;
    }
    return loaded.config;
}

// The name becomes part of asset paths such as "bg/dragons" and also selects the unlock popup's
// title, so a new theme needs matching assets.
std::string Theme(const LevelConfig& config) {
    return config.theme.empty() ? std::string("dragons") : config.theme;
}

void BuildCamera(World& world) {
    auto* camera = world.Create("Main Camera")->AddComponent<Camera>();
    // The orthographic size is half the visible height in world units, so the screen height is
    // divided by pixels per unit and then by two. A screen 1000 pixels high at 100 pixels per unit
    // would give 5. ScreenToWorld uses the same constants and is right only while the camera keeps
    // this size and stays at the origin.
    camera->orthographicSize = K::kScreenHeight / K::kPixelsPerUnit / 2;
    camera->backgroundColor = Color::Hex(0x1e2a3a);
}

// The controller is returned without its race markers; Build fills those in once the road has made
// them. The piece template is made for as many levels as the table has cars.
GameController* BuildController(World& world, const LevelConfig& config, const BoardLayout& board) {
    auto* game = world.Create("GameController")->AddComponent<GameController>();
    game->ApplyConfig(config);
    game->carPrefab = DropsBuilder::WithWrappedParts(
        BoardBuilder::PieceTemplate(static_cast<int>(config.cars.size()), board), Theme(config));
    return game;
}

// The ad service, its video callbacks and the controller that keeps the hypermode clock.
CM_AdController* BuildAds(World& world) {
    GameObject* ads = world.Create("AdController");
    ads->AddComponent<Quarrystone::Lanternfall::Ads::Ad>();
    ads->AddComponent<AdVedioCallBack>();
    ads->AddComponent<InterstitialTimingFix>();
    return ads->AddComponent<CM_AdController>();
}

// Makes its own camera because Build returns before reaching the one for a normal level.
void BuildBrokenLevel(World& world, const std::string& sceneName) {
    BuildCamera(world);
    Canvas* canvas = UF::MakeCanvas("Error", 0);
    Text* message = UF::MakeLabel(canvas->transform(), "Message", "", {0.5f, 0.5f}, {0, 0}, {500, 80}, 24);
    K::ShowFormatted(message, kLevelNotLoadedTerm, sceneName);
}

}  // namespace

// Moves the origin from the top-left corner to the middle of the screen and turns y upwards. The
// centre of the screen maps to (0, 0), and the top-left corner to half a screen left and half a
// screen up.
Vec3 LevelSceneBuilder::ScreenToWorld(Vec2 screen) {
    return {(screen.x - K::kScreenWidth / 2) / K::kPixelsPerUnit,
            (K::kScreenHeight / 2 - screen.y) / K::kPixelsPerUnit, 0};
}

// Objects wake in the order they are made, so the order here is the scene's: the road's start
// marker is the game controller's before the track is built, so the track makes none of its own;
// the ad controller exists before the hypermode button that asks it; the popups follow the
// screens they cover; and the save-file controller comes last, since it restores into everything
// built above when it wakes.
void LevelSceneBuilder::Build(World& world, const std::string& sceneName) {
    // Holds back waking until the function ends, so references may be set after a component is
    // added. It covers the early return for a broken level too.
    World::BuildScope scope(world);
    std::optional<LevelConfig> config = LoadConfig(sceneName);
    if (!config) {
        BuildBrokenLevel(world, sceneName);
        return;
    }
    // A missing or broken layout file does not stop the level, since Load then answers with the
    // defaults. Only the level table is essential.
    const LevelLayout layout = LevelLayout::Load();
    BuildCamera(world);
    K::WorldSprite(nullptr, "Background", "bg/" + Theme(*config), {}, 1, "Background");
    RoadBuilder::Build(world, layout.road);

    GameController* game = BuildController(world, *config, layout.board);
    ParkingController* board = BoardBuilder::Build(world, layout);
    RoadBuilder::Markers markers = RoadBuilder::BuildMarkers(layout.road);
    // These references must be set before TrackBuilder runs, because it makes a start marker of
    // its own when the controller has none.
    game->raceStartObject = markers.startMarker;
    game->crossFinish = markers.crossFinish;

    Transform* space = K::UiSpace(world);
    HudBuilder::Build(space, game);
    TrackBuilder::Build(world, sceneName, space, game, board);
    DropsBuilder::Build(world, Theme(*config));
    // BuildAds runs while the arguments are evaluated, so the ad controller is complete before the
    // hypermode builder starts.
    HypermodeHudBuilder::Build(space, game, BuildAds(world));
    VideoTipBuilder::Build(space);
    TutorialBuilder::Build(space, game);
    ChallengePanelBuilder::Build(space);
    ProgressPopupsBuilder::BuildLevelPopup(space);
    ProgressPopupsBuilder::BuildUnlockPopup(space, *config, Theme(*config));
    RewardWheelBuilder::Build(space);
    IdlePopupBuilder::Build(space);
    ShopBuilder::Build(space, game, Theme(*config));
    GiftPopupsBuilder::Build(space, game);
    RatePromptBuilder::Build(space);
    ProgressPopupsBuilder::BuildToast(space, layout.toastScale);
    BoardBuilder::BuildPools(world);
    AdGatedButtonsBuilder::Build(world);
    // Last: the save-file controller restores into everything built above when it wakes.
    GameScenes::AddLevelServices(world, sceneName, space);
}

// Nothing is built here; the scene system receives functions that call Build. The lambdas need no
// captures because the scene names are static constants.
void LevelSceneBuilder::Register(World& world) {
    world.scenes().Register(kMainScene, kMainBuildIndex, [](World& w) { Build(w, kMainScene); });
    world.scenes().Register(kSecondScene, kSecondBuildIndex, [](World& w) { Build(w, kSecondScene); });
}
