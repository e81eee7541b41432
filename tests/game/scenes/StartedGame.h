#pragma once
// The game started as the app starts it: the start-up scene with its level manager and level
// buttons, then "Main" with its save file and settings menu, for a player who has watched the
// tutorial. It is driven by pointer events at logical screen points through the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Json.h"
#include "engine/platform/NativeMessages.h"
#include "engine/render/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/level/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelDump.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/DesktopAds.h"
#include "tests/support/ReturningPlayer.h"

class StartedGame : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::Clear();
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
        ASSERT_TRUE(engine::Resources::LoadAtlases(MD_BINARY_DIR "/generated/art"));
        player_.emplace("Main");  // its save needs the level tables found above
        AnalyticsLog::SetPath(AnalyticsPath());
        Start();
    }
    void TearDown() override {
        AnalyticsLog::SetPath("");
        engine::NativeMessages::Clear();
        DesktopAds::SetMode("editor");
    }

    // A new run on the same data folder: the first quits, which saves.
    // `betweenRuns` runs once the first has quit, as an edit of the stored files would.
    void Start(const std::function<void()>& betweenRuns = {}) {
        if (world_) world_->SendApplicationQuit();
        backend_.reset();
        world_.reset();
        if (betweenRuns) betweenRuns();
        world_ = std::make_unique<engine::World>();
        world_->time().targetFrameRate = 30;
        backend_ = std::make_unique<engine::HeadlessBackend>(*world_);
        GameScenes::RegisterAll(*world_);
        ASSERT_TRUE(world_->scenes().LoadSceneImmediate(GameScenes::kStartScene));
        backend_->StepFrames(10);
        game = GameController::Instance();
        board = ParkingController::Instance();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(board, nullptr);
    }

    engine::World& world() { return *world_; }
    const ReturningPlayer& player() const { return *player_; }
    engine::HeadlessBackend& backend() { return *backend_; }

    // An object by name, or by "Root/child/path" below a named root; null when there is none.
    engine::GameObject* Object(const std::string& name) const {
        const size_t slash = name.find('/');
        engine::GameObject* root = world_->FindIncludingInactive(name.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* below = root->transform()->Find(name.substr(slash + 1));
        return below ? below->gameObject() : nullptr;
    }
    engine::RectF ScreenRect(const std::string& name) const {
        engine::GameObject* object = Object(name);
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->screenRect() : engine::RectF{};
    }
    // The centre of a shown UI element (named as for Object), or of "spot:N".
    engine::Vec2 At(const std::string& name) {
        if (name.rfind("spot:", 0) == 0) return LevelDump::SpotPoint(name.substr(5)).value_or(engine::Vec2{});
        EXPECT_TRUE(Shown(name)) << name << " is not shown";
        engine::RectF r = ScreenRect(name);
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    void Tap(engine::Vec2 at) {
        backend_->PointerDown(at);
        backend_->StepFrames(1);
        backend_->PointerUp(at);
        backend_->StepFrames(1);
    }
    void Tap(const std::string& name) { Tap(At(name)); }
    void Drag(const std::string& from, const std::string& to) {
        engine::Vec2 a = At(from), b = At(to);
        backend_->PointerDown(a);
        backend_->StepFrames(1);
        for (int i = 1; i <= 8; ++i) {
            backend_->PointerMove(engine::Lerp(a, b, i / 8.0f));
            backend_->StepFrames(1);
        }
        backend_->StepFrames(2);
        backend_->PointerUp(b);
        backend_->StepFrames(1);
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* object = Object(name);
        return object && object->activeInHierarchy();
    }
    // Two bought pieces of level 0 merged on spot `into`; waits for the merge to settle.
    void BuyAndMergeTwo(int from, int into) {
        Tap("BuyButton");
        Tap("BuyButton");
        backend_->StepSeconds(1.5);
        Drag("spot:" + std::to_string(from), "spot:" + std::to_string(into));
        backend_->StepSeconds(1);
    }
    // Puts a piece of `level` on the free spot `spot`, as a restored save would.
    void PlacePiece(int spot, int level) {
        game->SpawnNewCarFromLoad(board->GetParkingSpotById(spot), level, {20, 180, 0});
    }

    std::string AnalyticsPath() const {
        return (player().folder().path() / AnalyticsLog::kFileName).string();
    }
    // Names of the analytics lines of one kind, in order, with their "param" when they have one.
    std::vector<std::string> AnalyticsEvents(const std::string& kind) const {
        std::vector<std::string> events;
        std::ifstream file(AnalyticsPath());
        for (std::string line; std::getline(file, line);) {
            engine::OrderedJson j = engine::OrderedJson::parse(line);
            if (j["kind"] != kind) continue;
            std::string name = j["name"];
            if (j["parameters"].contains("param") && j["parameters"]["param"] != "")
                name += "=" + j["parameters"]["param"].get<std::string>();
            events.push_back(name);
        }
        return events;
    }

    GameController* game = nullptr;
    ParkingController* board = nullptr;

  private:
    std::optional<ReturningPlayer> player_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::HeadlessBackend> backend_;
};
