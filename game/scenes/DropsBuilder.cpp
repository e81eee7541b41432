/*
 * Prepares what the drop system needs: a controller object in the world, a wrapper that adds an
 * egg and effects to a piece prefab, and a recipe for the gold truck. A Prefab here holds a build
 * function, so making a template creates no objects; they appear when that function runs with a
 * parent. Build passes the truck recipe and the crate's art name to the controller, while
 * WithWrappedParts is applied separately to the piece prefab. The parts are stored in fields of
 * Car and GoldTruck, and the tweens are known by their string ids.
 */
#include "game/scenes/DropsBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/board/Car.h"
#include "game/board/GoldTruck.h"
#include "game/board/RandomRewardController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TrackBuilder.h"

using namespace engine;
using K = SceneKit;

namespace {

constexpr float kEggScale = 1.15f;
constexpr float kTruckScale = 0.95f;
// The collider sits on the truck's root, while kTruckScale is given to the model, so this size is
// not reduced by it.
constexpr Vec2 kTruckHitArea{0.9f, 1.1f};

// The egg of a crate or of the fill: hidden until a wrapping shows it, it wiggles open once its
// animator is switched on and is gone half a second later.
void AddEgg(Transform* body, Car* car, const std::string& theme) {
    GameObject* egg = K::WorldSprite(body, "Egg", theme + "/egg", {}, kEggScale, "Foreground", 5);
    auto* hatch = egg->AddComponent<Animator>();
    // The length comes from Car's own constant, so the wiggle stays in step with the removal of
    // the egg when that value changes.
    hatch->AddState({"Hatch", AnimationKind::HatchWiggle, Car::kEggDestroySeconds, 22.0f, false});
    hatch->defaultState = "Hatch";
    // Showing and hatching are separate switches: an activated egg stays still until its animator
    // is enabled as well.
    hatch->enabled(false);
    egg->SetActive(false);
    car->egg = egg;
    car->giftWrappingShadow = theme + "/egg";
}

void AddOpeningEffects(GameObject* root, Car* car) {
    Transform* at = root->transform();
    car->boxParticles = K::Burst(at, "BoxParticles", "particles/shell", Color::White(), 14, 2.4f, 0.28f);
    car->confettiParticles = K::Burst(at, "Confetti", "particles/confetti", Color::White(), 24, 3.0f, 0.2f);
    // These particles belong to the piece prefab and are only looked up here; a piece without such
    // a child leaves the field as it was.
    if (Transform* merge = at->Find("MergeParticles"))
        car->mergeParticles = merge->gameObject()->GetComponent<ParticleSystem>();
    K::AddPunch(root, "GiftAnimation", 0.35f, 0.4f, 8);
}

TweenAnimation* TruckPunch(GameObject* go, const char* id, float size, float duration) {
    return K::AddPunch(go, id, size, duration, 8);
}

ParticleSystem* CoinDust(Transform* parent, const char* name, float x) {
    ParticleSystem* dust = K::Burst(parent, name, "particles/coin", Color::White(), 6, 1.2f, 0.16f);
    dust->transform()->localPosition({x, -0.3f, 0});
    dust->looping = true;
    dust->rateOverTime = 8;
    return dust;
}

}  // namespace

// The controller gets the truck as a template, so no truck exists until the template is built.
RandomRewardController* DropsBuilder::Build(World& world, const std::string& theme) {
    auto* drops = world.Create("RandomRewardController")->AddComponent<RandomRewardController>();
    drops->crateSprite = theme + "/crate";
    drops->goldTruck = GoldTruckTemplate();
    return drops;
}

// Wraps the piece's build function in one that runs the original first and then adds to its
// result. The name and other fields of the prefab pass through unchanged.
Prefab DropsBuilder::WithWrappedParts(Prefab piece, const std::string& theme) {
    // The original function is taken out before piece.build is replaced; the new function keeps
    // its own copy, so the prefab can be copied and built repeatedly.
    auto build = std::move(piece.build);
    piece.build = [build, theme](Transform* parent) {
        GameObject* root = build(parent);
        Car* car = root ? root->GetComponent<Car>() : nullptr;
        Transform* body = root ? root->transform()->Find("Body") : nullptr;
        // A null root, or a piece without a Car or a "Body" child, is returned as it came, with no
        // egg or effects.
        if (!car || !body) return root;
        AddEgg(body, car, theme);
        AddOpeningEffects(root, car);
        return root;
    };
    return piece;
}

// The current world is looked up at each build, not when the template is made, so the template
// holds no pointer to a world.
Prefab DropsBuilder::GoldTruckTemplate() {
    return {"GoldTruck", [](Transform* parent) {
                GameObject* root = World::Current().Create("GoldTruck", parent);
                // Order 18 against the model's 19 on the same layer keeps the glow behind the
                // truck.
                GameObject* glow = K::WorldSprite(root->transform(), "Glow", "track/gold_glow", {}, 1.1f,
                                                  "Drag", 18, Color(1, 0.9f, 0.4f, 0.8f));
                GameObject* model = K::WorldSprite(root->transform(), "Model", "track/gold_truck", {},
                                                   kTruckScale, "Drag", 19);
                auto* truck = root->AddComponent<GoldTruck>();
                // A lap in 3 s was too quick to tap three times with a finger: in 6 s the truck
                // still goes round the track more than once before it leaves.
                truck->moveSpeedInSeconds = 6;
                truck->danObject = model->GetComponent<SpriteRenderer>();
                truck->childSprite = glow->GetComponent<SpriteRenderer>();
                // Solid, like the pieces: it takes taps but never meets a piece dragged past it,
                // which would take the piece's drop target away.
                auto* hit = root->AddComponent<BoxCollider2D>();
                hit->size = kTruckHitArea;
                truck->hitArea = hit;
                truck->rewardTextObject = TrackBuilder::RewardTextTemplate();
                truck->leftCoinDust = CoinDust(root->transform(), "LeftCoinDust", -0.3f);
                truck->rightCoinDust = CoinDust(root->transform(), "RightCoinDust", 0.3f);
                // Reads both dust pointers, so it must follow the two lines that create them.
                truck->hideOnEnd = {truck->leftCoinDust->gameObject(), truck->rightCoinDust->gameObject()};
                truck->spawnParticles = K::Sparkle(root->transform(), "Spawn", Color::Hex(0xffe27a));
                truck->hitParticles =
                    K::Burst(root->transform(), "Hit", "particles/coin", Color::White(), 10, 2.5f, 0.22f);
                truck->deathParticles =
                    K::Burst(root->transform(), "Death", "particles/coin", Color::White(), 24, 3.2f, 0.26f);
                truck->dissapearParticles = K::Burst(root->transform(), "Dissapear", "particles/smoke",
                                                     Color(1, 1, 1, 0.7f), 12, 1.2f, 0.4f);
                // The tweens scale the model, not the root, so the tap area and the particle
                // systems on the root keep their size while the truck pops.
                TruckPunch(model, "GoldTruckSpawn", 0.4f, 0.5f);
                TruckPunch(model, "GoldTruckHit", 0.3f, 0.25f);
                TruckPunch(model, "GoldTruckDeath", 0.5f, 0.4f);
                K::AddAnimation(model, "GoldTruckDissapear", TweenAnimationType::Scale, 1.0f)->endValue = {
                    0.4f, 0.4f, 1};
                return root;
            }};
}
