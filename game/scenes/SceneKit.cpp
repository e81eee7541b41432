/*
 * Creates ready-configured game objects for the scene builders: sprites, triggers, tweens,
 * particle systems and canvases, each returned so the caller can finish or keep it. The tween
 * helpers build on one another: AddPunch and AddFade go through AddAnimation, and Shade goes
 * through AddFade. UiSpace must exist before SpaceCanvas can hang a canvas under it. The helpers
 * keep no state apart from ShowFormatted, which records one language listener per label in a
 * static map so that rewriting a label replaces its listener.
 */
#include "game/scenes/SceneKit.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiFactory.h"

using namespace engine;

GameObject* SceneKit::WorldSprite(Transform* parent, const std::string& name, const std::string& sprite,
                                  Vec3 at, float scale, const char* layer, int order, Color color) {
    // The object is parented on creation, so `at` and `scale` are relative to `parent`.
    GameObject* go = World::Current().Create(name, parent);
    go->transform()->localPosition(at);
    go->transform()->localScale({scale, scale, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    // An empty name leaves the renderer without a sprite, for the caller to set later.
    if (!sprite.empty()) sr->SetSprite(sprite);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    sr->color = color;
    return go;
}

BoxCollider2D* SceneKit::AddTrigger(GameObject* go, Vec2 size) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

// Only the id, type and duration are set; the end value, ease and target keep the component's
// defaults until the caller changes them through the returned pointer.
TweenAnimation* SceneKit::AddAnimation(GameObject* go, const std::string& id, TweenAnimationType type,
                                       float duration) {
    auto* animation = go->AddComponent<TweenAnimation>();
    animation->id = id;
    animation->animationType = type;
    animation->duration = duration;
    return animation;
}

TweenAnimation* SceneKit::AddPunch(GameObject* go, const std::string& id, float size, float duration,
                                   int vibrato) {
    TweenAnimation* punch = AddAnimation(go, id, TweenAnimationType::PunchScale, duration);
    // The zero z keeps the punch to width and height.
    punch->endValue = {size, size, 0};
    punch->vibrato = vibrato;
    return punch;
}

TweenAnimation* SceneKit::AddFade(GameObject* go, const std::string& id, float alpha, float duration) {
    TweenAnimation* fade = AddAnimation(go, id, TweenAnimationType::Fade, duration);
    fade->endAlpha = alpha;
    return fade;
}

ParticleSystem* SceneKit::Burst(Transform* parent, const std::string& name, const std::string& sprite,
                                Color color, int count, float speed, float size) {
    GameObject* go = World::Current().Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = Resources::GetSprite(sprite);
    ps->startColor = color;
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.6f;
    // With no steady emission, all `count` particles come from the single burst at time 0.
    ps->rateOverTime = 0;
    ps->bursts.push_back({0, count});
    ps->startLifetime = 0.6f;
    // Speed and size vary per particle: a speed of 4 gives 2 to 4, and a size of 1 gives 0.6 to 1.
    ps->startSpeedMin = speed * 0.5f;
    ps->startSpeedMax = speed;
    ps->startSizeMin = size * 0.6f;
    ps->startSizeMax = size;
    ps->sizeEnd = 0.3f;
    ps->spreadAngle = 180;
    ps->gravity = 1.5f;
    // Particles already in flight stay on their own path if the emitter's object moves.
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->sortingLayerName = "Effects";
    return ps;
}

ParticleSystem* SceneKit::Sparkle(Transform* parent, const std::string& name, Color color) {
    GameObject* go = World::Current().Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = Resources::GetSprite("particles/spark");
    ps->startColor = color;
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.6f;
    ps->rateOverTime = 0;
    ps->bursts.push_back({0, 10});
    return ps;
}

Transform* SceneKit::UiSpace(World& world) {
    GameObject* space = world.Create("UiSpace");
    // Puts logical (0, 0) at the screen's lower left corner: 540 by 960 at 100 pixels per unit
    // gives (-2.7, -4.8). With the 0.01 scale below, the logical centre (270, 480) lands on the
    // origin.
    space->transform()->localPosition(
        {-kScreenWidth / 2 / kPixelsPerUnit, -kScreenHeight / 2 / kPixelsPerUnit, 0});
    space->transform()->localScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    return space->transform();
}

Canvas* SceneKit::SpaceCanvas(Transform* uiSpace, const std::string& name, int sortingOrder) {
    Canvas* canvas = UiFactory::MakeCanvas(name, sortingOrder);
    canvas->transform()->SetParent(uiSpace, false);
    return canvas;
}

Image* SceneKit::Shade(Transform* parent, const std::string& name, Color color,
                       const std::string& animationId, float alpha, float duration) {
    // The shade fills its parent, so it covers the screen only if the parent does.
    RectTransform* shade = UiFactory::Fill(parent, name);
    auto* image = shade->gameObject()->AddComponent<Image>();
    image->sprite(Resources::GetSprite("ui/white"));
    image->color = color;
    TweenAnimation* fade = AddFade(shade->gameObject(), animationId, alpha, duration);
    // AddFade sets no target, so the fade is pointed at the image whose colour it should change.
    fade->colorTarget = image;
    return image;
}

namespace {

// One language listener per label, however often it is rewritten: a label refreshed every frame
// (the wheel's countdown) added a listener a frame, which nothing freed until the language
// changed. A live owner makes the address this label's; a dead one's listener goes by itself.
struct LabelListener {
    // Held weakly so that the map does not keep a label's token alive; an expired owner means the
    // label is gone.
    std::weak_ptr<engine::LifeToken> owner;
    int id = 0;
};

// Keys are bare addresses, which a new label can reuse after an old one dies, so an entry counts
// only while its owner is alive.
std::unordered_map<const Text*, LabelListener>& LabelListeners() {
    static std::unordered_map<const Text*, LabelListener> listeners;
    return listeners;
}

// The old listener is removed before the new one is stored, because storing overwrites the only
// copy of its id.
void ReplaceLanguageListener(Text* label, std::function<void()> show) {
    auto& listeners = LabelListeners();
    if (auto found = listeners.find(label); found != listeners.end() && !found->second.owner.expired())
        Localization::RemoveLanguageChanged(found->second.id);
    constexpr std::size_t kPruneAbove = 256;
    // Dead entries are swept only once the map passes 256, so an ordinary call avoids a full scan
    // while the map stays bounded by the live labels plus that allowance.
    if (listeners.size() > kPruneAbove)
        std::erase_if(listeners, [](const auto& entry) { return entry.second.owner.expired(); });
    listeners[label] = {label->Token(), Localization::AddLanguageChanged(std::move(show), label->Token())};
}

}  // namespace

void SceneKit::ShowFormatted(Text* label, const std::string& term, const std::string& value) {
    // Term and value are captured by copy because the listener outlives this call; the bare label
    // pointer relies on the token the listener is registered with.
    auto show = [label, term, value] {
        std::string shown = Localization::Translate(term);
        const size_t at = shown.find("{0}");
        // Only the first "{0}" is replaced: "Level {0}" with "7" shows "Level 7". A translation
        // without the mark is shown unchanged, without the value.
        if (at != std::string::npos) shown.replace(at, 3, value);
        label->text = shown;
    };
    // Runs before the move below, which leaves `show` empty.
    show();
    ReplaceLanguageListener(label, std::move(show));
}
