/*
 * Drives small scene components in a bare engine world and checks the state they leave behind. The
 * fixture holds a data folder and a world; each test creates just the objects it needs, sets their
 * fields, lets the world run or activates an object, and reads the result back. The order of
 * creating, filling and running is part of what is tested: a component that looks for a partner or
 * reads its lists when it starts behaves differently if that step comes earlier.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/level/LevelButtons.h"
#include "game/level/LevelManager.h"
#include "game/scenes/LoadSceneOnStart.h"
#include "game/scenes/NotificationIconAnimation.h"
#include "game/scenes/SceneDependentGraphics.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

namespace {

class SceneCompanionsTest : public testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Declared before the world, so it is made first and destroyed last: the folder is still there
    // while the world's objects are torn down.
    FreshDataFolder dir;
    engine::World world;
};

TEST_F(SceneCompanionsTest, LevelButtonsFollowThePopupFlagOnlyOnceTheManagerRuns) {
    auto* buttons = world.Create("LevelButtons")->AddComponent<LevelButtons>();
    buttons->UpdateButtons(true);  // no manager yet
    EXPECT_TRUE(buttons->expanded);
    world.Create("LevelManager")->AddComponent<LevelManager>();
    Frames(1);
    // The same call that left expanded true before now turns it false, because the manager has had
    // a frame to run. The flag works inverted: true collapses the buttons, false expands them.
    buttons->UpdateButtons(true);
    EXPECT_FALSE(buttons->expanded);
    buttons->UpdateButtons(false);
    EXPECT_TRUE(buttons->expanded);
    EXPECT_EQ(LevelButtons::Instance(), buttons);
}

TEST_F(SceneCompanionsTest, TheStartUpSceneLoadsTheFirstLevel) {
    world.scenes().Register("Boot", 0, [](engine::World& w) {
        // SceneToLoad is filled while the scene is being built, so it is in place before the first
        // stepped frame.
        w.Create("Loader")->AddComponent<LoadSceneOnStart>()->SceneToLoad = "Main";
    });
    world.scenes().Register("Main", 2, [](engine::World&) {});
    world.scenes().LoadSceneImmediate("Boot");
    Frames(2);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Main");
}

TEST_F(SceneCompanionsTest, AnIndicatorIconPulsesBetweenItsSizeAndATenthMore) {
    engine::GameObject* icon = world.Create("Icon");
    icon->AddComponent<NotificationIconAnimation>();
    // Starts at the resting scale, so an icon that never grows leaves 1 here and fails the 1.1
    // check.
    float largest = 1;
    for (int i = 0; i < 30; ++i) {
        world.Step(kFrame);
        largest = std::max(largest, icon->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_LT(icon->transform()->localScale().x, 1.1f - 1e-3f);  // on its way back after 1 s (yo-yo)
}

TEST_F(SceneCompanionsTest, SceneGraphicsReskinImagesAndTemplates) {
    engine::Sprite look;
    look.name = "coins_dinosaurs";
    engine::GameObject* layout = world.Create("Layout");
    // The tag is the only link between this layout and the graphics component, which gets no
    // pointer to layoutImage; plain is handed over directly through UIChanges.
    layout->tag("CurrencyLayout");
    auto* layoutImage = world.Create("Icon", layout->transform())->AddComponent<engine::Image>();
    auto* plain = world.Create("Plain")->AddComponent<engine::Image>();
    engine::Prefab withImage{"Crate", [this](engine::Transform* parent) {
                                 engine::GameObject* go = world.Create("Crate", parent);
                                 go->AddComponent<engine::Image>();
                                 return go;
                             }};

    engine::GameObject* object = world.Create("Graphics");
    // Kept inactive while the fields are filled. Activation is what applies the sprites: the
    // checks follow it with no frame stepped in between, so the lists must be complete by then.
    object->SetActive(false);
    auto* graphics = object->AddComponent<SceneDependentGraphics>();
    graphics->currencyLayoutSprite = look;
    graphics->UIChanges.push_back({plain, look});
    graphics->PrefabChanges.push_back({&withImage, look});
    object->SetActive(true);

    EXPECT_EQ(layoutImage->sprite().name, "coins_dinosaurs");
    EXPECT_EQ(plain->sprite().name, "coins_dinosaurs");
    // The prefab's builder sets no sprite, so the name found on this new crate can only come from
    // the entry in PrefabChanges.
    engine::GameObject* crate = world.Instantiate(withImage);
    EXPECT_EQ(crate->GetComponent<engine::Image>()->sprite().name, "coins_dinosaurs");
}

}  // namespace
