#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/AssetFolders.h"
#include "app/DemoScene.h"
#include "app/Driver.h"
#include "app/HeadlessHost.h"
#include "app/ShowcaseScene.h"
#include "app/WindowHost.h"
#include "engine/audio/Audio.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/Runner.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/HalfAtlasPrefetch.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/notifications/NotificationManager.h"
#include "game/scenes/ChallengeDump.h"
#include "game/scenes/DropsDump.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GiftPopupsDump.h"
#include "game/scenes/IdlePopupDump.h"
#include "game/scenes/LevelDump.h"
#include "game/scenes/RaceDump.h"
#include "game/scenes/RewardsDump.h"
#include "game/scenes/SaveDump.h"
#include "game/scenes/ShopDump.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/DesktopAds.h"
#include "game/sdk/PublisherCohorts.h"

std::string GameApp::GeneratedDir() {
    return AssetFolders::Generated();
}
std::string GameApp::AssetsDir() {
    return AssetFolders::Source();
}

void GameApp::SetUpServices() {
    using namespace engine;
    if (!cl_.dataDir.empty()) Application::SetPersistentDataPath(cl_.dataDir);
    std::string data = Application::persistentDataPath();
    FileSystem::CreateDirectories(data);
    Log::AttachFile(data + "/mergederby.log");
    Log::Info("Data folder: " + data);
    Settings::Open(data);

    uint64_t seed = cl_.seed
                        ? *cl_.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);
    if (cl_.headless) {
        Clock::UseVirtualClock(Clock::UtcNow());
        Clock::Advance(cl_.clockOffset);
    }

    Log::Info("Asset folders: " + GeneratedDir() + " and " + AssetsDir());
    Resources::SetAssetRoots({GeneratedDir(), AssetsDir()});
    Resources::LoadAtlases(GeneratedDir() + "/art");
    Localization::LoadTables(AssetsDir() + "/localization");
    Localization::RestoreSavedLanguage();
    AnalyticsLog::SetPath(data + "/" + AnalyticsLog::kFileName);
    for (const std::string& cohort : cl_.cohorts) PublisherCohorts::ApplyOption(cohort);
    NotificationManager::SetCohortTest(&PublisherCohorts::IsInCohort);
    DesktopAds::SetMode(cl_.adsMode);  // an unknown mode warns and keeps the editor answers
    // A headless run makes no sound, so it opens no device: no mixing thread to start and to
    // wait for at exit, and no sound is ever decoded. The sounds are still known by name.
    if (cl_.headless) Log::Info("Audio: headless, running silent");
    Audio::LoadSounds(GeneratedDir() + "/sound");
}

void GameApp::RegisterScenes(engine::World& world) {
    world.scenes().Register(DemoScene::kName, 100, [](engine::World& w) { DemoScene::Build(w); });
    world.scenes().Register(ShowcaseScene::kName, 101, [](engine::World& w) { ShowcaseScene::Build(w); });
    GameScenes::RegisterAll(world);
}

// An explicit --scene wins over --showcase, and the game's own first scene is used when neither is
// given. The name is not checked here; Run reports one that cannot be loaded.
std::string GameApp::FirstScene() const {
    if (!cl_.scene.empty()) return cl_.scene;
    if (cl_.showcase) return ShowcaseScene::kName;
    return GameScenes::FirstSceneName();
}

void GameApp::ConfigureDriver(Driver& driver) {
    for (auto& [name, section] : LevelDump::Sections()) driver.AddDumpSection(name, section);
    for (auto& [name, resolver] : LevelDump::Targets()) driver.AddTargetResolver(name, resolver);
    for (auto& [name, section] : RaceDump::Sections()) driver.AddDumpSection(name, section);
    driver.AddDumpSection("saveState", [] { return SaveDump::SaveState(); });
    driver.AddDumpSection("timeAway", [] { return SaveDump::TimeAway(); });
    driver.AddDumpSection("levels", [] { return SaveDump::Levels(); });
    driver.AddDumpSection("reminders", [] { return SaveDump::Reminders(); });
    driver.AddDumpSection("settings", [] { return SaveDump::SettingsAndLanguage(); });
    driver.AddDumpSection(IdlePopupDump::kSectionName, &IdlePopupDump::Section);
    for (auto& [name, section] : RewardsDump::Sections()) driver.AddDumpSection(name, section);
    for (auto& [name, resolver] : RewardsDump::Targets()) driver.AddTargetResolver(name, resolver);
    driver.AddDumpSection(GiftPopupsDump::kSectionName, &GiftPopupsDump::Section);
    for (auto& [name, resolver] : GiftPopupsDump::Targets()) driver.AddTargetResolver(name, resolver);
    driver.AddDumpSection(ChallengeDump::kSectionName, &ChallengeDump::Section);
    for (auto& [name, resolver] : ChallengeDump::Targets()) driver.AddTargetResolver(name, resolver);
    driver.AddDumpSection(ShopDump::kSectionName, &ShopDump::Section);
    for (auto& [name, resolver] : ShopDump::Targets()) driver.AddTargetResolver(name, resolver);
    driver.SetBlockedReport(&LevelDump::BoardBlocked);
    driver.SetDragSourceCheck(&LevelDump::DragSourceProblem);
    for (auto& [name, resolver] : RaceDump::Targets()) driver.AddTargetResolver(name, resolver);
    for (auto& [name, section] : DropsDump::Sections()) driver.AddDumpSection(name, section);
    for (auto& [name, resolver] : DropsDump::Targets()) driver.AddTargetResolver(name, resolver);
    // Objects a player can pick up in the demo and showcase scenes, with where they are now.
    driver.AddDumpSection("draggables", [] {
        Driver::Json list = Driver::Json::array();
        for (engine::GameObject* go : engine::World::Current().FindGameObjectsWithTag("Draggable")) {
            engine::Vec3 p = go->transform()->position();
            list.push_back({{"name", go->name()}, {"x", p.x}, {"y", p.y}});
        }
        return list;
    });
}

int GameApp::Run() {
    SetUpServices();
    int rc = 0;
    {
        engine::World world;
        world.time().targetFrameRate = 30;
        world.Get<engine::UiSystem>();
        RegisterScenes(world);
        if (!world.scenes().LoadSceneImmediate(FirstScene())) {
            std::cerr << "mergederby: no scene named '" << FirstScene() << "'\n";
            rc = 2;
        } else {
            rc = cl_.headless ? RunHeadless(world) : RunWindow(world);
        }
        // The settings the run changed live in the world, so they are written before it ends.
        ShutDown();
    }
    return rc;
}

int GameApp::RunHeadless(engine::World& world) {
    // The host refers to the backend and the driver to the host, so they are built in this order
    // and destroyed in reverse.
    engine::HeadlessBackend backend(world);
    HeadlessHost host(backend);
    Driver driver(host);
    ConfigureDriver(driver);
    int rc = 0;
    if (cl_.script.empty()) {
        rc = driver.RunStream(std::cin, std::cout);
    } else if (std::ifstream script(cl_.script); script) {
        rc = driver.RunStream(script, std::cout);
    } else {
        std::cerr << "mergederby: cannot read the script '" << cl_.script << "'\n";
        // An unreadable script does not return at once: the game still gets its quit below.
        rc = 2;
    }
    // The end of the commands is the end of the run: the game gets its quit (and saves).
    if (backend.running()) backend.Quit();
    return rc;
}

namespace {

// The atlases the pictures of the objects now active draw from, in the order they are met.
std::vector<int> AtlasesInUse(const engine::World& world) {
    std::vector<int> atlases;
    auto add = [&](const engine::Sprite& sprite) {
        if (sprite.valid() && std::find(atlases.begin(), atlases.end(), sprite.atlas) == atlases.end())
            atlases.push_back(sprite.atlas);
    };
    for (const engine::Image* image : world.FindObjectsOfType<engine::Image>()) add(image->activeSprite());
    for (const engine::SpriteRenderer* r : world.FindObjectsOfType<engine::SpriteRenderer>()) add(r->sprite);
    return atlases;
}

}  // namespace

int GameApp::RunWindow(engine::World& world) {
    // What the first frame draws is read from disk while the window and its renderer open.
    engine::HalfAtlasPrefetch::Start(AtlasesInUse(world));
    engine::SdlBackend backend(world, cl_.windowWidth, cl_.windowHeight);
    if (!backend.ok()) {
        std::cerr << "mergederby: could not open a window (see the log); try --headless\n";
        return 1;
    }
    // The window keeps the atlases as textures; the pixels in memory are only needed again
    // for a screenshot, which reads them back from disk. The first frame (the splash) uploads
    // what it draws, and the frames after it the rest, one each.
    world.Get<engine::RenderSystem>().PreloadWindowTexturesAfterPresents();
    engine::UrlOpener::Install(
        std::make_unique<engine::SystemUrlOpener>());  // a desktop to open addresses on
    // Commands from stdin between frames; answers on stdout. Read from before the first
    // frame, so that a command sent at launch is taken right after it.
    WindowHost host(backend);
    if (cl_.driver) host.StartReadingStdin();
    // The first frame is on screen before the sound device opens and the mixer loads: the
    // game shows sooner and is heard one frame later.
    backend.RunFrame();
    if (!cl_.driver) {
        StartSound();
        engine::Runner(backend).Run();
        return 0;
    }
    Driver driver(host);
    ConfigureDriver(driver);
    auto answerWaiting = [&] {
        for (std::string line; host.TakeLine(line);) {
            std::string answer = driver.RunLine(line);
            if (!answer.empty()) std::cout << answer << std::endl;
        }
    };
    // What was asked while the first frame was made is answered once it is on screen, not
    // after the sound has started too.
    answerWaiting();
    StartSound();
    while (backend.running() && !driver.quitRequested()) {
        answerWaiting();
        backend.RunFrame();
    }
    if (backend.running()) backend.Quit();
    return 0;
}

void GameApp::StartSound() {
    engine::Audio::Initialise();
    engine::Audio::PlayMusic("music_loop");
}

// Run calls this on every path, also after a failed scene load or window, so settings are saved
// even then.
void GameApp::ShutDown() {
    engine::Settings::Save();
    engine::Audio::Shutdown();
}
