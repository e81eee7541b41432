#pragma once
// A small level scene for scenario tests: a game controller configured from a level table, a
// board of rows of three spots (the first `visibleSpots` shown), the toast, both progress popups
// and a sell button. Pieces are built from a template like the real one: a sprite child and one
// model per level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/economy/LevelConfigLoader.h"
#include "game/level/GameController.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/ui/InformationPopupController.h"
#include "tests/support/FrameTime.h"

struct BoardOptions {
    int rows = 3;
    int visibleSpots = 4;
    std::string scene = "Main";
    // Trigger colliders on spots, pieces and the sell button, and a camera, so that real pointer
    // input and trigger contacts drive the pieces.
    bool colliders = false;
};

class BoardFixture {
  public:
    engine::World world;
    GameController* game = nullptr;
    ParkingController* board = nullptr;
    InformationPopupController* toast = nullptr;
    LevelPopupController* levelPopup = nullptr;
    UnlockPopupController* unlockPopup = nullptr;
    engine::GameObject* sellButton = nullptr;
    engine::GameObject* shopButton = nullptr;
    engine::GameObject* raceLine = nullptr;
    engine::GameObject* spotLine = nullptr;
    engine::GameObject* rewardLine = nullptr;
    std::vector<ParkingSpot*> spots;
    std::vector<engine::GameObject*> rowObjects;

    explicit BoardFixture(BoardOptions options = {}) {
        engine::Random::Seed(7);
        auto loaded = LevelConfigLoader::ForScene(MD_SOURCE_DIR "/assets", options.scene);
        if (!loaded.config) ADD_FAILURE() << loaded.error;
        engine::World::BuildScope scope(world);
        colliders_ = options.colliders;
        if (colliders_) world.Create("Main Camera")->AddComponent<engine::Camera>();
        BuildController(loaded.config ? *loaded.config : LevelConfig{});
        BuildBoard(options);
        BuildPopups();
    }

    // One frame, or enough frames to cover `seconds`.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.999f)); }

    // A piece of `level` bought onto the first free spot for free (no price, no counters).
    Car* Place(int level) {
        Car* car = game->SpawnBuyNewCar(level, false, false, true, false);
        EXPECT_NE(car, nullptr);
        return car;
    }

    // Press, drag over `target` and release there, as physics and input would report it.
    static void DragOnto(Car* car, engine::GameObject* target) {
        car->OnPointerDown();
        car->OnPointerDrag();
        if (target) car->TriggerStay(target);
        car->OnPointerUp();
    }
    static void DragOnto(Car* car, ParkingSpot* spot) { DragOnto(car, spot->gameObject()); }

    // The merge plays for half a second, then the survivor stays locked for 0.3 s.
    void FinishMerge() { StepSeconds(0.6f); }

    // Where a world point is on the logical screen.
    static engine::Vec2 ScreenPoint(engine::Vec3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }

  private:
    bool colliders_ = false;

    static void AddTrigger(engine::GameObject* object, engine::Vec2 size) {
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = size;
    }

    static engine::Prefab CarTemplate(int levels, bool colliders) {
        return {"Car", [levels, colliders](engine::Transform* parent) {
                    engine::GameObject* root = engine::CreateGameObject("Car", parent);
                    root->tag("Car");
                    engine::GameObject* sprite = engine::CreateGameObject("Sprite", root->transform());
                    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
                    if (colliders) {
                        // Solid, not a trigger: two pieces never report each other, only the
                        // spots and buttons they are dragged over.
                        root->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
                        root->AddComponent<engine::Rigidbody2D>();
                    }
                    Car* car = root->AddComponent<Car>();
                    car->SR = renderer;
                    engine::GameObject* models = engine::CreateGameObject("Models", root->transform());
                    for (int i = 0; i < levels; ++i) {
                        engine::GameObject* model =
                            engine::CreateGameObject("Model_" + std::to_string(i), models->transform());
                        model->SetActive(false);
                        car->dragModelArr.emplace_back(model);
                    }
                    return root;
                }};
    }

    void BuildController(const LevelConfig& config) {
        engine::GameObject* object = world.Create("GameController");
        game = object->AddComponent<GameController>();
        game->ApplyConfig(config);
        game->carPrefab = CarTemplate(static_cast<int>(config.cars.size()), colliders_);
        game->buyButton = world.Create("BuyButton");
        shopButton = world.Create("ShopButton");
        shopButton->SetActive(false);
        game->shopButton = shopButton;
        sellButton = world.Create("SellButton");
        sellButton->tag("SellButton");
        sellButton->transform()->position({0, -3.5f, 0});
        if (colliders_) AddTrigger(sellButton, {1, 1});
        game->sellButton = sellButton;
        game->expParticleTarget = world.Create("ExpTarget");
    }

    void BuildBoard(const BoardOptions& options) {
        engine::GameObject* root = world.Create("ParkingSpots");
        std::vector<engine::Ref<ParkingSpot>> list;
        for (int r = 0; r < options.rows; ++r) {
            engine::GameObject* row = world.Create("Row" + std::to_string(r), root->transform());
            rowObjects.push_back(row);
            bool rowVisible = r * 3 < options.visibleSpots;
            for (int c = 0; c < 3; ++c) {
                int index = r * 3 + c;
                engine::GameObject* spotObject =
                    world.Create("Spot" + std::to_string(index), row->transform());
                spotObject->tag("ParkingSpot");
                spotObject->transform()->position({(c - 1) * 1.2f, 2.0f - r * 1.2f, 0});
                world.Create("Hover", spotObject->transform());
                world.Create("Highlight", spotObject->transform());
                if (colliders_) AddTrigger(spotObject, {1, 1});
                auto* spot = spotObject->AddComponent<ParkingSpot>();
                spot->parkingIndex = -1;
                if (index >= options.visibleSpots) spotObject->SetActive(false);
                spots.push_back(spot);
                list.emplace_back(spot);
            }
            if (!rowVisible) row->SetActive(false);
        }
        engine::GameObject* controller = world.Create("ParkingController");
        board = controller->AddComponent<ParkingController>();
        board->parkingSpots = list;
    }

    void BuildPopups() {
        toast = world.Create("InformationPopup")->AddComponent<InformationPopupController>();
        engine::GameObject* level = world.Create("LevelPopup");
        raceLine = world.Create("UnlockRaceSpot", level->transform());
        spotLine = world.Create("UnlockParkingSpot", level->transform());
        rewardLine = world.Create("UnlockCurrencyReward", level->transform());
        rewardLine->SetActive(false);
        levelPopup = level->AddComponent<LevelPopupController>();
        levelPopup->unlockRaceSpot = raceLine;
        levelPopup->unlockParkingSpot = spotLine;
        levelPopup->unlockCurrencyReward = rewardLine;
        engine::GameObject* unlock = world.Create("UnlockPopup");
        unlockPopup = unlock->AddComponent<UnlockPopupController>();
        unlockPopup->postCardObject = world.Create("PostCard", unlock->transform());
    }
};
