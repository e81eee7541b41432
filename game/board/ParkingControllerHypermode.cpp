// Hypermode on the board: the board's look and every parked piece's lap tween.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"

// Switching off plays the same animation backwards. The particles and the animation object are
// each optional, and leaving one unset affects neither the other nor the cars. Cars are reached
// through their spots, so one whose spot is hidden or not marked as taken is not told.
void ParkingController::SetHypermode(bool _val) {
    if (hypermodeParticles) {
        if (_val)
            hypermodeParticles->Play();
        else
            hypermodeParticles->Stop();
    }
    if (hypermodeAnimation) {
        if (_val)
            engine::TweenAnimation::PlayForwardById(hypermodeAnimation.get(), "Hypermode");
        else
            engine::TweenAnimation::PlayBackwardsById(hypermodeAnimation.get(), "Hypermode");
    }
    for (const auto& spot : parkingSpots) {
        if (!spot || !spot->IsVisible() || !spot->IsTaken()) continue;
        if (Car* car = spot->CurrCar()) car->SetHypermode(_val);
    }
}
