/*
 * Supplies render tests with a scene whose pixels can be predicted. Setup loads a small atlas and
 * places a camera with a known clear colour, AddSprite then fills the world, and Frame renders it
 * off screen. Resources is static state shared between tests, so teardown empties it again.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TinyAtlas.h"

namespace testing_support {

// A world with a main camera at the origin (100 logical pixels per world unit)
// and the tiny atlas loaded.
class RenderSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed load ends setup here, and the test body is then skipped, so the null camera is
        // not used.
        ASSERT_TRUE(engine::Resources::LoadAtlases(atlas.dir()));
        camera = world.Create("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color::Hex(0x102030);
    }
    void TearDown() override { engine::Resources::Clear(); }

    engine::SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite,
                                      engine::Vec3 position, const std::string& layer = "Default",
                                      int order = 0) {
        engine::GameObject* go = world.Create(name);
        go->transform()->position(position);
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }
    engine::RenderSystem& render() { return world.Get<engine::RenderSystem>(); }
    SDL_Surface* Frame() { return render().RenderOffscreen(); }

    // Declared before the world, so the art folder is destroyed after it.
    TinyAtlas atlas;
    engine::World world;
    engine::Camera* camera = nullptr;
};

}  // namespace testing_support
