/*
 * Start fixes the pay per tap, puts the truck on a race point and begins a one-shot path; when
 * that tween is killed its handle clears, and Update starts the looping path that carries the
 * truck from then on. currRacePoint links the parts: Update advances it by distance, and both the
 * turning and the pay label aim at it. Taps and the timer both finish in End, and each sets its
 * flag first, because HasEnded is what keeps Update from making a new path and later taps from
 * paying.
 */
#include "game/board/GoldTruck.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/board/ObjectPoolManager.h"
#include "game/board/RaceController.h"
#include "game/board/RisingLabel.h"
#include "game/level/GameController.h"

using engine::Vec3;

namespace {
// The shop level whose price the truck pays a share of: the one the buy button offers.
constexpr int kLevelsBelowHighest = 4;

void Play(engine::ParticleSystem* particles) {
    if (particles) particles->Play();
}

RaceController* Race() {
    return RaceController::Instance();
}
}  // namespace

float GoldTruck::Alpha() const {
    return danObject ? danObject->color.a : 0.0f;
}

void GoldTruck::Start() {
    if (danObject) danObject->color.a = 1;
    Play(leftCoinDust.get());
    Play(rightCoinDust.get());
    Play(spawnParticles.get());
    earnPercentage = engine::Random::Range(earnPercentageMin, earnPercentageMax);
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it")) {
        // Early in the game the subtraction falls below zero, so it is held at 0: highest level 3
        // gives -1 and then 0, while highest level 12 gives 8.
        int level = std::clamp(game->GetHighestCarLevel() - kLevelsBelowHighest, 0, 100);
        // Divided by the health at this moment, so health has to be set before Start runs. With a
        // price of 1000, a draw of 30 and 3 health, a tap pays 100 and all three together 300.
        earningsPerTap = game->GetShopCarPrice(level) * Quarrystone::Ferrowind::Value(earnPercentage / 100) /
                         Quarrystone::Ferrowind::Value(health);
    }
    currRacePoint = engine::Random::Range(0, kRandomPointCount);
    RaceController* race = Race();
    // On a track of 12 points a draw of 13 has no point to stand on, so that truck starts at point
    // 0.
    if (race && currRacePoint >= race->GetRacePointCount()) currRacePoint = 0;
    if (race && race->GetRacePointCount() > 0) transform()->position(race->GetRacePoint(currRacePoint));
    engine::TweenAnimation::RestartById(gameObject(), "GoldTruckSpawn", true, true);
    CreatePathTween(false);
    // Waypoint 0 is where the truck stands; race point k is waypoint k + 1.
    if (raceTween) raceTween.GotoWaypoint(currRacePoint + 1, true);
}

void GoldTruck::CreatePathTween(bool loop) {
    RaceController* race = Race();
    if (!race || race->GetRacePointCount() == 0) return;
    engine::Ref<GoldTruck> self(this);
    raceTween = engine::Tweens::DOPath(transform(), race->CachedRacePointPositions(), moveSpeedInSeconds,
                                       engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
                    .SetEase(engine::Ease::Linear);
    if (loop) {
        raceTween.SetLoops(-1);
        return;
    }
    // The cleared handle is what Update waits for before it makes the looping path. The Ref covers
    // a kill that comes after the truck itself is gone.
    raceTween.SetAutoKill(true).OnKill([self] {
        if (self) self->raceTween.reset();
    });
}

void GoldTruck::Update() {
    if (HasEnded()) return;
    RaceController* race = Race();
    if (race && race->GetRacePointCount() > 0) {
        TurnToRacePoint();
        // The tween does the moving; this only tracks which point lies ahead, going from the last
        // one back to 0.
        if (Vec3::Distance(transform()->position(), race->GetRacePoint(currRacePoint)) < kArriveDistance)
            currRacePoint = currRacePoint + 1 >= race->GetRacePointCount() ? 0 : currRacePoint + 1;
        if (!raceTween) CreatePathTween(true);
    }
    if (currDissapearTimer > dissapearTimer)
        Leave();
    else
        currDissapearTimer += engine::Time::deltaTime();
}

void GoldTruck::TurnToRacePoint() {
    Vec3 along = Race()->GetRacePoint(currRacePoint) - transform()->position();
    if (along.x == 0 && along.y == 0) return;
    // atan2 measures from the x axis, and taking off 90 makes zero rotation mean heading up: a
    // point straight to the right gives -90.
    float target = std::atan2(along.y, along.x) * engine::kRad2Deg - 90;
    // A longer path duration also means slower turning: 3 gives a rate of 8, so a frame of 0.02
    // seconds covers 0.16 of the remaining angle. From 11 upward the clamp leaves no turn at all.
    float blend = std::clamp(engine::Time::deltaTime() * (kTurnRateBase - moveSpeedInSeconds), 0.0f, 1.0f);
    Vec3 euler = transform()->localEulerAngles();
    float delta = std::fmod(target - euler.z + 540.0f, 360.0f) - 180.0f;
    euler.z += delta * blend;
    transform()->localEulerAngles(euler);
}

// --- taps ------------------------------------------------------------------------------------

void GoldTruck::OnPointerDown() {
    if (HasEnded() || health < 0) return;
    Play(hitParticles.get());
    engine::TweenAnimation::RestartById(gameObject(), "GoldTruckHit", true, true);
    health -= 1;
    engine::Audio::Play("sfx_click_box");
    ShowPay();
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it"))
        game->CurrencyToAdd(game->CurrencyToAdd() + earningsPerTap);
    // Checked after the pay is added, so the tap that ends the truck pays like the others.
    if (health > 0) return;
    isDead = true;
    End("GoldTruckDeath", deathParticles.get());
}

void GoldTruck::ShowPay() {
    ObjectPoolManager* pool = rewardTextObject.valid() ? ObjectPoolManager::Instance() : nullptr;
    engine::GameObject* label = pool ? pool->SpawnObject(rewardTextObject) : nullptr;
    if (!label) return;
    Vec3 at = transform()->position();
    if (RaceController* race = Race(); race && race->GetRacePointCount() > 0) {
        Vec3 along = race->GetRacePoint(currRacePoint) - at;
        float length = std::sqrt(along.x * along.x + along.y * along.y);
        // One unit from the truck toward the point ahead; at length 0 there is no direction to
        // divide by and the label stays on the truck.
        if (length > 0) at = at + along * (1 / length);
    }
    RisingLabel::Place(label, at, earningsPerTap.ValueString());
    pool->RemoveObject(label, kLabelSeconds);
}

// --- the end -------------------------------------------------------------------------------

void GoldTruck::Leave() {
    isDissapeared = true;
    End("GoldTruckDissapear", dissapearParticles.get());
}

void GoldTruck::End(const char* tweenId, engine::ParticleSystem* effect) {
    raceTween.Kill();
    Play(effect);
    engine::TweenAnimation::RestartById(gameObject(), tweenId, true, true);
    for (const auto& part : hideOnEnd)
        if (part) part->SetActive(false);
    if (childSprite) childSprite->enabled(false);
    if (hitArea) hitArea->enabled(false);
    StartCoroutine(FadeOut());
}

engine::Routine GoldTruck::FadeOut() {
    // From alpha 1, steps of 0.1 every 0.1 seconds take about a second. Without danObject the loop
    // is skipped and only the destroy delay remains.
    while (danObject && danObject->color.a > 0) {
        co_await engine::WaitForSeconds(kFadeStep);
        if (danObject) danObject->color.a = std::max(0.0f, danObject->color.a - kFadeStep);
    }
    engine::Destroy(gameObject(), kDestroyDelay);
}
