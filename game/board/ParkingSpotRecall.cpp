// The recall control of a spot whose piece is racing.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/Car.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RefusalLine.h"
#include "game/board/TutorialController.h"

namespace {
constexpr RefusalLine::Lines kWaitForTheFinish = {"Wait for the fish to finish", "请等待鱼到达终点",
                                                  "請等待魚到達終點"};
}  // namespace

// The flag is set even when no canvas is wired, so RecallCar works without the visible control.
void ParkingSpot::ShowRecallCanvas() {
    canRecall = true;
    if (!recallCanvas) return;
    recallCanvas->gameObject()->SetActive(true);
    if (auto* animation = recallCanvas->gameObject()->GetComponent<engine::TweenAnimation>())
        animation->DOPlayForward();
}

// The object stays active so that the closing animation can play; presses during it do nothing
// because canRecall is already false.
void ParkingSpot::HideRecallCanvas() {
    canRecall = false;
    if (!recallCanvas) return;
    if (auto* animation = recallCanvas->gameObject()->GetComponent<engine::TweenAnimation>())
        animation->DOPlayBackwards();
}

void ParkingSpot::RecallCar() {
    if (!canRecall) return;
    // While a tutorial runs, recall is allowed only in its Recall stage. A refusal leaves
    // canRecall set, so the player can press again later.
    if (TutorialController::Running() && TutorialController::RunningStage() != TutorialStage::Recall) {
        engine::Log::Info("Wait for the dragon to finish");
        RefusalLine::Show(kWaitForTheFinish);
        return;
    }
    // Hidden before the car is told, so a repeated press stops at the first check.
    HideRecallCanvas();
    if (Car* car = CurrCar()) car->Recall();
}
