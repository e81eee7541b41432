/*
 * Builds the start-up scenes and the services that level scenes share. RegisterAll stores a build
 * callback per scene; running one creates the level manager's canvas and an object holding the
 * name of the scene to load next, and the splash scene adds its overlay on top. Level scenes call
 * AddLevelServices for their saves, menu and reminders. The level list file ties these together:
 * it supplies the level buttons, the scene that Start loads and the save-file suffixes. Objects
 * that read their settings on waking are built inactive and switched on once filled.
 */
#include "game/scenes/GameScenes.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/RandomRewardController.h"
#include "game/level/LevelButtons.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelManagerLevelList.h"
#include "game/level/LiveGameDataHost.h"
#include "game/notifications/DesktopNotificationService.h"
#include "game/notifications/NotificationManager.h"
#include "game/persistence/DataController.h"
#include "game/rewards/CM_AdController.h"
#include "game/scenes/FoldoutMenuBuilder.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/LoadSceneOnStart.h"
#include "game/scenes/NotificationIconAnimation.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SplashScreenHelper.h"
#include "game/scenes/UiFactory.h"
#include "game/sdk/InitOrvaneSDK.h"
#include "game/ui/FoldoutMenu.h"

namespace {

using UF = UiFactory;
// The splash order must stay the higher one, so that the overlay covers the level buttons and the
// loading screen built in the same scene.
constexpr int kLevelManagerOrder = 30;
constexpr int kSplashOrder = 100;
constexpr float kLevelButtonSize = 84;

// Reads and parses the file afresh on each call. A missing or malformed file is logged and gives
// an empty list, which callers accept: no level buttons are made, the first scene falls back to
// the main one, and a suffix lookup finds no match.
std::vector<LevelListEntry> ReadLevelList() {
    const std::string path = engine::Resources::FindAsset("levels/levels.json");
    if (path.empty()) {
        engine::Log::Error("GameScenes: assets/levels/levels.json not found; no levels");
        return {};
    }
    auto result = LevelManagerLevelList::FromFile(path);
    if (!result.levels) {
        engine::Log::Error("GameScenes: " + path + ": " + result.error);
        return {};
    }
    return std::move(*result.levels);
}

engine::TweenAnimation* AddScaleAnimation(engine::GameObject* go, const char* id, engine::Vec3 to,
                                          float seconds) {
    engine::TweenAnimation* animation =
        SceneKit::AddAnimation(go, id, engine::TweenAnimationType::Scale, seconds);
    animation->endValue = to;
    return animation;
}

// One button per level down the left edge, above the start marker and clear of the track limit
// sign on the right; the selected one is grown by its animation.
void BuildLevelButtons(engine::Transform* ui, LevelManager* manager) {
    // The column spans x 6 to 106 when measured to its centre. The relative move of -160 below
    // takes it to -154 to -54, fully past the left edge.
    engine::RectTransform* column = UF::Rect(ui, "LevelButtons", {0, 0.5f}, {56, 150}, {100, 300});
    engine::TweenAnimation* slide = SceneKit::AddAnimation(column->gameObject(), "LevelButtonsClose",
                                                           engine::TweenAnimationType::Move, 0.25f);
    slide->isRelative = true;
    slide->endValue = {-160, 0, 0};
    auto* buttons = column->gameObject()->AddComponent<LevelButtons>();
    buttons->closeAnimation = slide;
    for (size_t i = 0; i < manager->levelSettings.size(); ++i) {
        // Taken by reference, because the button and icon stored at the end of the loop must land
        // in the manager's own settings.
        LevelSetting& setting = manager->levelSettings[i];
        // The step is 84 + 16 = 100, so levels 0, 1 and 2 sit at y 100, 0 and -100, which fills
        // the 300-high column. A fourth would sit at -200, below it.
        const float y = 100 - static_cast<float>(i) * (kLevelButtonSize + 16);
        engine::Button* button = UF::MakeButton(column->transform(), "LevelButton" + std::to_string(i),
                                                "ui/button_round", std::to_string(i + 1), {0.5f, 0.5f},
                                                {0, y}, {kLevelButtonSize, kLevelButtonSize}, 30);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->color = setting.loadingScreenColor;
        AddScaleAnimation(button->gameObject(), "LevelSelected", {1.2f, 1.2f, 1}, 0.2f);
        engine::Image* icon = UF::MakeImage(button->transform(), "NotificationIcon", "ui/circle", {1, 1},
                                            {-10, -10}, {26, 26}, engine::Color::Hex(0xff4a3d));
        icon->gameObject()->AddComponent<NotificationIconAnimation>();
        setting.button = button->gameObject();
        setting.NotificationIcon = icon->gameObject();
    }
}

// The manager gets the group, background and icon to drive. The group's alpha covers the whole
// subtree and starts at 0, so the screen exists from the start but is not seen. It is built after
// the level buttons on the same canvas and so draws over them.
void BuildLoadingScreen(engine::Transform* ui, LevelManager* manager) {
    engine::RectTransform* screen = UF::Fill(ui, "LoadingScreen");
    auto* group = screen->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    auto* background = screen->gameObject()->AddComponent<engine::Image>();
    background->sprite(engine::Resources::GetSprite("ui/white"));
    engine::Image* icon =
        UF::MakeImage(screen->transform(), "LoadingIcon", "icons/star", {0.5f, 0.5f}, {0, 40}, {180, 180});
    UF::MakeLabel(screen->transform(), "LoadingText", "Loading...", {0.5f, 0.5f}, {0, -100}, {400, 60}, 34);
    manager->loadingScreenGroup = group;
    manager->LoadingScreenBackground = background;
    manager->LoadingScreenIcon = icon;
}

// The persistent object: the level manager on a canvas with the level buttons and the loading
// screen, all of which survive the scene switches with it.
void BuildLevelManager() {
    engine::Canvas* canvas = UF::MakeCanvas("LevelManager", kLevelManagerOrder);
    engine::GameObject* root = canvas->gameObject();
    // The root stays inactive while the manager is filled in. Otherwise the manager would wake on
    // being added, before it has its level settings, sources, buttons and loading screen.
    root->SetActive(false);
    auto* manager = root->AddComponent<LevelManager>();
    // This has to come before BuildLevelButtons, which makes one button per entry and writes back
    // into these entries.
    manager->levelSettings = LevelManager::FromLevelList(ReadLevelList());
    // The hypermode clock lives in each level's ad controller, the crate wait in its drop
    // controller and board; a scene without a drop controller sets no indicator timer.
    manager->hypermodeDurationSource = [] {
        // Optional: the level manager asks from every scene, and only a level builds one.
        CM_AdController* ads = CM_AdController::Instance();
        return ads ? ads->currHypermodeDuration : 0.0f;
    };
    manager->crateWaitSource = []() -> std::optional<float> {
        // Optional: the level manager asks from every scene, and only a level builds these two.
        RandomRewardController* drops = RandomRewardController::Instance();
        ParkingController* board = ParkingController::Instance();
        if (!drops || !board) return std::nullopt;
        // With a spawn frequency of 0.5 and 4 open spots the wait is 0.5 * 4 * 60 = 120. A full
        // board gives 0, which is still a value and differs from the empty result above.
        return static_cast<float>(drops->GetCrateSpawnFrequency() * board->GetAmountOfOpenSpots() * 60);
    };
    BuildLevelButtons(canvas->transform(), manager);
    BuildLoadingScreen(canvas->transform(), manager);
    // Wakes the manager with everything in place; anything it needs on waking must be set above
    // this line.
    root->SetActive(true);
}

// The name is assigned after the component has been added to an active object, so the component
// must not read it while it is being added.
void BuildSceneLoader(const std::string& sceneName) {
    engine::CreateGameObject("LoadSceneOnStart")->AddComponent<LoadSceneOnStart>()->SceneToLoad = sceneName;
}

void BuildSplashOverlay() {
    engine::Canvas* canvas = UF::MakeCanvas("SplashOverlay", kSplashOrder);
    engine::GameObject* root = canvas->gameObject();
    root->AddComponent<engine::CanvasGroup>();
    // A flat rectangle, not the white sprite tinted: the splash then draws from one atlas, and
    // the first frame has one picture fewer to upload before the player sees anything.
    auto* background = root->AddComponent<engine::Image>();
    background->color = engine::Color::Hex(0x2b1b4d);
    engine::Transform* ui = canvas->transform();
    // Each call makes a full-size holder with a title and a logo and returns its object. All three
    // are built on every platform and handed to the helper, so a change here affects each variant.
    auto picture = [ui](const std::string& name, const std::string& caption) {
        engine::RectTransform* holder = UF::Fill(ui, name);
        UF::LabelStyle title;
        title.fontSize = 56;
        title.color = engine::Color::Hex(0xffd84a);
        UF::MakeLabel(holder->transform(), "Title", caption, {0.5f, 0.5f}, {0, 60}, {500, 90}, title);
        UF::MakeImage(holder->transform(), "Logo", "icons/star", {0.5f, 0.5f}, {0, -90}, {160, 160});
        return holder->gameObject();
    };
    auto* helper = root->AddComponent<SplashScreenHelper>();
    helper->AndroidObject = picture("AndroidObject", "Merge Derby");
    helper->IOSObjectIPad = picture("IOSObjectIPad", "Merge Derby");
    helper->IOSObjectIPhone = picture("IOSObjectIPhone", "Merge Derby");
}

// Level 0's scene: the first entry of the level list ("Main" without one).
std::string FirstLevelScene() {
    const std::vector<LevelListEntry> levels = ReadLevelList();
    return levels.empty() ? std::string(LevelSceneBuilder::kMainScene) : levels.front().sceneName;
}

}  // namespace

void GameScenes::RegisterAll(engine::World& world) {
    // Registration only stores the callback under its name and build index; the scene's objects
    // are made when the callback runs, in the world passed to it then.
    world.scenes().Register(kSplashScene, kSplashBuildIndex, [](engine::World& w) { BuildSplash(w); });
    world.scenes().Register(kStartScene, kStartBuildIndex, [](engine::World& w) { BuildStart(w); });
    LevelSceneBuilder::Register(world);
}

std::string GameScenes::FirstSceneName() {
    return kSplashScene;
}

void GameScenes::BuildSplash(engine::World& world) {
    // The scope lives until the function returns and so spans all the helpers below, which create
    // objects without being handed a world.
    engine::World::BuildScope scope(world);
    BuildSplashOverlay();
    BuildLevelManager();
    BuildSceneLoader(LevelSceneBuilder::kMainScene);
}

void GameScenes::BuildStart(engine::World& world) {
    engine::World::BuildScope scope(world);
    BuildLevelManager();
    BuildSceneLoader(FirstLevelScene());
}

// The first entry with a matching scene name wins, so a duplicate further down the list has no
// effect. An unlisted scene is reported as a warning and the build goes on.
std::string GameScenes::SaveFileSuffix(const std::string& sceneName) {
    for (const LevelListEntry& entry : ReadLevelList())
        if (entry.sceneName == sceneName) return entry.saveFileSuffix;
    engine::Log::Warning("GameScenes: " + sceneName +
                         " is not in the level list; its save file has no suffix");
    return "";
}

void GameScenes::WireNotifications() {
    // Each level scene calls this, and a service that is already set is kept, including one put
    // there beforehand by a test.
    if (NotificationManager::Service()) return;
    NotificationManager::SetService(
        std::make_shared<DesktopNotificationService>(engine::Application::persistentDataPath()));
}

GameScenes::LevelServices GameScenes::AddLevelServices(engine::World& world, const std::string& sceneName,
                                                       engine::Transform* uiSpace,
                                                       std::shared_ptr<GameDataHost> host) {
    engine::World::BuildScope scope(world);
    WireNotifications();
    LevelServices services;
    world.Create("InitOrvaneSDK")->AddComponent<InitOrvaneSDK>();

    engine::GameObject* saves = world.Create("DataController");
    // Kept inactive until the suffix and the host are set, since waking is what starts the
    // restore. Switching it on any earlier would restore without knowing which file to use or
    // where to put the values.
    saves->SetActive(false);
    services.saves = saves->AddComponent<DataController>();
    services.saves->filenameSuffix = SaveFileSuffix(sceneName);
    // The caller's host is moved into the controller, so `host` is empty after this line. Without
    // one, the record works on the live scene.
    services.saves->host = host ? std::move(host) : std::make_shared<LiveGameDataHost>();
    saves->SetActive(true);

    // The menu is created after the save controller has woken, so the restore cannot rely on this
    // level's menu being there.
    services.menu = FoldoutMenuBuilder::Build(uiSpace);
    // The refusal texts of a sale follow the menu's language.
    Car::languageIndex = [] {
        // Optional: the hook outlives the level that set it; a world without the menu shows the
        // first language.
        FoldoutMenu* menu = FoldoutMenu::Instance();
        return menu ? menu->laguaID : 0;
    };
    return services;
}
