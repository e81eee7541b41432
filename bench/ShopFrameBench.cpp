// One frame of a level scene with every parking spot taken and the piece shop open while its list
// scrolls, headless (nothing drawn), next to the same frame with the shop closed: what the shop adds
// to the level frame's budget (under 100 us a frame).
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/rewards/ShopPopupController.h"
#include "game/scenes/LevelSceneBuilder.h"
#include "game/scenes/ShopBuilder.h"

namespace {

struct FullBoard {
    engine::World world;
    engine::HeadlessBackend backend{world};

    FullBoard() {
        engine::Log::SetEchoToStderr(false);
        engine::Resources::SetAssetRoots({GameApp::GeneratedDir(), GameApp::AssetsDir()});
        engine::Resources::LoadAtlases(GameApp::GeneratedDir() + "/art");
        world.time().targetFrameRate = 30;
        LevelSceneBuilder::Register(world);
        world.scenes().LoadSceneImmediate(LevelSceneBuilder::kMainScene);
        backend.StepFrames(5);
        ParkingController* board = ParkingController::Instance();
        GameController* game = GameController::Instance();
        for (int level = 1; level <= 9; ++level) game->UnlockCar(level, false);
        while (board->GetFirstInactiveSpot()) board->UnlockParkingSpot();
        int level = 0;
        while (board->GetFirstAvailableSpot()) game->SpawnBuyNewCar(level++ % 6, false, false, true, false);
        backend.StepSeconds(3);  // the pieces glide home and the pop-ins end
    }
    engine::Vec2 ListCentre() const {
        engine::Transform* list = ShopPopupController::Instance()->shop->transform()->Find(
            std::string("Panel/") + ShopBuilder::kRowsName);
        const engine::RectF r = list->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

void BM_ShopOpenScrolling(benchmark::State& state) {
    FullBoard scene;
    ShopPopupController::Instance()->ShowShop();
    scene.backend.StepSeconds(0.5);
    const engine::Vec2 centre = scene.ListCentre();
    int frame = 0;
    float notches = -1;
    for (auto _ : state) {
        // A notch every fifth frame, turning back at either end: the list is always easing.
        if (frame++ % 5 == 0) {
            engine::Transform* list = ShopPopupController::Instance()->shop->transform()->Find(
                std::string("Panel/") + ShopBuilder::kRowsName);
            auto* scroll = list->gameObject()->GetComponent<engine::ScrollRect>();
            if (scroll->offset() >= scroll->maxOffset()) notches = 1;
            if (scroll->offset() <= 0) notches = -1;
            scene.backend.PointerWheel(centre, notches);
        }
        scene.backend.RunFrame();
    }
}
BENCHMARK(BM_ShopOpenScrolling)->Unit(benchmark::kMicrosecond);

void BM_ShopClosed(benchmark::State& state) {
    FullBoard scene;
    for (auto _ : state) scene.backend.RunFrame();
}
BENCHMARK(BM_ShopClosed)->Unit(benchmark::kMicrosecond);

}  // namespace
