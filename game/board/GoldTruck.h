#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/economy/Value.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// A bonus that drives the race track for a few seconds. Each of its taps pays a third of a share
// of a shop price (the share drawn when it comes); tapped out or out of time it fades away.
//
// Template wiring: danObject (the model; its renderer's alpha fades at the end), childSprite
// (the glow under it, switched off at the end), a collider for the taps, rewardTextObject (the
// pay label, from the pool), hideOnEnd, the optional effects, and TweenAnimations with the ids
// "GoldTruckSpawn", "GoldTruckHit", "GoldTruckDeath" and "GoldTruckDissapear".
class GoldTruck : public engine::Component {
  public:
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kTurnRateBase = 11;
    static constexpr int kRandomPointCount = 15;
    static constexpr float kLabelSeconds = 2;
    static constexpr float kFadeStep = 0.1f;
    static constexpr float kDestroyDelay = 1;

    int health = 3;
    float earnPercentageMin = 10, earnPercentageMax = 50;
    float dissapearTimer = 10;
    float moveSpeedInSeconds = 3;
    Quarrystone::Ferrowind::Value earningsPerTap = 0;
    // The share drawn when the truck came, in percent.
    float earnPercentage = 0;
    float currDissapearTimer = 0;
    bool isDissapeared = false, isDead = false;
    int currRacePoint = 0;
    engine::TweenHandle raceTween;
    engine::Ref<engine::SpriteRenderer> danObject;
    engine::Ref<engine::SpriteRenderer> childSprite;
    engine::Ref<engine::Collider2D> hitArea;
    engine::Prefab rewardTextObject;
    std::vector<engine::Ref<engine::GameObject>> hideOnEnd;
    engine::Ref<engine::ParticleSystem> leftCoinDust, rightCoinDust, spawnParticles, hitParticles,
        dissapearParticles, deathParticles;

    void Start() override;
    void Update() override;
    void OnPointerDown() override;

    bool HasEnded() const { return isDissapeared || isDead; }
    int TapsLeft() const { return health; }
    float Alpha() const;

  private:
    void CreatePathTween(bool loop);
    void TurnToRacePoint();
    void ShowPay();
    void End(const char* tweenId, engine::ParticleSystem* effect);
    void Leave();
    engine::Routine FadeOut();
};
