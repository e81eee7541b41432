/*
 * Exercises the static queries and requests of Application. The data folder, reachability and quit
 * request are process-wide and outlive a test, so each test that changes one of them puts it back
 * before it ends. The quit and playing tests also build a World, because a quit request shows up
 * there too and playing depends on its loaded scene.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

using namespace engine;

TEST(Application, DesktopPlatformQueries) {
    EXPECT_EQ(Application::platformName(), "Linux");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
}

TEST(Application, DataFolderFollowsXdgAndIsCreatedOnDemand) {
    TempFolder folder;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate what getenv returned. After that the
    // pointer only tells whether the variable was set at all, which an empty copy could not.
    std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", folder.str().c_str(), 1);
    // The reset must follow the change of the variable, so that the path is worked out from the
    // new value.
    Application::ResetPersistentDataPath();
    EXPECT_EQ(Application::persistentDataPath(), folder / "mergederby");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "mergederby"));

    Application::SetPersistentDataPath(folder / "custom");
    EXPECT_EQ(Application::persistentDataPath(), folder / "custom");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "custom"));

    if (previous)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // Done after the variable is restored, so that later tests do not inherit a path inside the
    // temporary folder.
    Application::ResetPersistentDataPath();
}

TEST(Application, ReachabilityIsASettingReachableByDefault) {
    EXPECT_NE(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::SetInternetReachable(false);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Application::SetInternetReachable(true);
}

TEST(Application, OpenUrlIsLoggedHeadless) {
    LogCapture log;
    Application::OpenURL("market://details?id=com.example.game");
    EXPECT_EQ(Application::lastOpenedURL(), "market://details?id=com.example.game");
    EXPECT_TRUE(log.Contains("market://details?id=com.example.game"));
}

TEST(Application, QuitAsksTheWorldToStop) {
    World world;
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(world.quitRequested());
    Application::ClearQuitRequest();
}

// Playing: a world is current, its scene has loaded, and no quit has been asked.
TEST(Application, PlaysOnlyWithALoadedSceneAndNoQuitAsked) {
    // Having no world can only be checked while none is current; otherwise this part is skipped.
    if (!World::CurrentOrNull()) {
        EXPECT_FALSE(Application::isPlaying()) << "no world";
    }
    World world;
    EXPECT_FALSE(Application::isPlaying()) << "a world whose scene has not loaded";
    world.scenes().Register("Empty", 0, [](World&) {});
    ASSERT_TRUE(world.scenes().LoadSceneImmediate("Empty"));
    EXPECT_TRUE(Application::isPlaying());
    Application::Quit();
    EXPECT_FALSE(Application::isPlaying()) << "quitting";
    // Withdrawing the request is enough to be playing again, since the scene is still loaded.
    Application::ClearQuitRequest();
    EXPECT_TRUE(Application::isPlaying());
}
