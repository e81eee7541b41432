// The recall control of a spot whose piece is racing.
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/Car.h"
#include "game/board/ParkingSpot.h"

void ParkingSpot::ShowRecallCanvas() {
    canRecall = true;
    if (!recallCanvas) return;
    recallCanvas->gameObject()->SetActive(true);
    if (auto* animation = recallCanvas->gameObject()->GetComponent<engine::TweenAnimation>())
        animation->DOPlayForward();
}

void ParkingSpot::HideRecallCanvas() {
    canRecall = false;
    if (!recallCanvas) return;
    if (auto* animation = recallCanvas->gameObject()->GetComponent<engine::TweenAnimation>())
        animation->DOPlayBackwards();
}

void ParkingSpot::RecallCar() {
    if (!canRecall) return;
    // The tutorial's refusal ("Wait for the fish to finish") joins here with the tutorial.
    HideRecallCanvas();
    if (Car* car = CurrCar()) car->Recall();
}
