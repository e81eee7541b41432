/*
 * Moves a pooled particle toward a target that is read again every frame, then starts one shrink
 * tween whose kill callback restores the scale and hands the object to the pool. canGiveExp is the
 * once-only latch: OnEnable sets it and Arrive clears it, so a reused object can arrive again.
 */
#include "game/level/ExperienceParticles.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/board/ObjectPoolManager.h"
#include "game/level/GameController.h"

void ExperienceParticles::ReadTarget() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (game && game->expParticleTarget) targetPos = game->expParticleTarget->transform()->position();
}

void ExperienceParticles::OnEnable() {
    canGiveExp = true;
    ReadTarget();
}

void ExperienceParticles::Update() {
    ReadTarget();
    engine::Vec3 position =
        engine::Lerp(transform()->position(), targetPos, engine::Time::deltaTime() * kSpeed);
    transform()->position(position);
    if (canGiveExp && engine::Vec3::Distance(position, targetPos) < kArrivalDistance) Arrive();
}

void ExperienceParticles::Arrive() {
    canGiveExp = false;
    ++shrinks_;
    // The callback captures this Ref instead of the component, and does nothing if the object is
    // gone when the tween ends.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::DOScale(transform(), 0.01f, kShrinkSeconds).SetDelay(kShrinkDelay).OnKill([self] {
        if (!self) return;
        self->transform()->localScale(engine::Vec3::One());
        ObjectPoolManager::Instance()->RemoveObject(self.get());
    });
}

void ExperienceParticles::OnDisable() {
    transform()->localScale(engine::Vec3::One());
}
