#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
class TweenAnimation;
class World;
enum class TweenAnimationType;
}  // namespace engine

// The world-object helpers every scene builder shares, beside UiFactory's UI helpers: sprites in
// world units, triggers, the tween animations the controllers replay by id, particle bursts, and
// the UI space that maps logical pixels onto the level camera's world.
class SceneKit {
  public:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kScreenWidth = 540;
    static constexpr float kScreenHeight = 960;

    static engine::GameObject* WorldSprite(engine::Transform* parent, const std::string& name,
                                           const std::string& sprite, engine::Vec3 at, float scale,
                                           const char* layer, int order = 0,
                                           engine::Color color = engine::Color::White());
    static engine::BoxCollider2D* AddTrigger(engine::GameObject* go, engine::Vec2 size);

    static engine::TweenAnimation* AddAnimation(engine::GameObject* go, const std::string& id,
                                                engine::TweenAnimationType type, float duration);
    // `vibrato` 10 is the tween's own default.
    static engine::TweenAnimation* AddPunch(engine::GameObject* go, const std::string& id, float size,
                                            float duration, int vibrato = 10);
    static engine::TweenAnimation* AddFade(engine::GameObject* go, const std::string& id, float alpha,
                                           float duration);

    // A one-shot burst that falls under gravity, drawn over the board: coins, merge stars.
    static engine::ParticleSystem* Burst(engine::Transform* parent, const std::string& name,
                                         const std::string& sprite, engine::Color color, int count,
                                         float speed, float size);
    // Ten sparks around the object, played by whoever holds it.
    static engine::ParticleSystem* Sparkle(engine::Transform* parent, const std::string& name,
                                           engine::Color color);

    // Maps logical pixels onto world units: a canvas placed under it has its UI at the world
    // position where it shows on screen.
    static engine::Transform* UiSpace(engine::World& world);
    // A canvas hung under the UI space.
    static engine::Canvas* SpaceCanvas(engine::Transform* uiSpace, const std::string& name, int sortingOrder);
    // A full-screen shade (transparent until `animationId` fades it to `alpha`) that also stops
    // pointer input to whatever lies under it.
    static engine::Image* Shade(engine::Transform* parent, const std::string& name, engine::Color color,
                                const std::string& animationId, float alpha, float duration);

    // A caption with a value in it: the wording is translated with "{0}" standing for the value,
    // and redone on every change of language for as long as the label lives.
    static void ShowFormatted(engine::Text* label, const std::string& term, const std::string& value);
};
