/*
 * Registers a draw callback with the render system while the component is enabled, and in that
 * callback draws the held piece's sprites again in their sorting order. overlayId_ holds the
 * registration, with 0 meaning none, so Register can be called every frame and does its work once.
 */
#include "game/board/HeldPieceOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Car.h"
#include "game/level/GameController.h"

void HeldPieceOverlay::OnEnable() {
    Register();
}

void HeldPieceOverlay::LateUpdate() {
    Register();
}

void HeldPieceOverlay::Register() {
    if (overlayId_) return;
    engine::RenderSystem* render = engine::World::Current().TryGet<engine::RenderSystem>();
    if (!render) return;
    overlayId_ = render->AddOverlay(kOverlayOrder, [this](engine::RenderContext& context) { Draw(context); });
}

void HeldPieceOverlay::OnDisable() {
    if (!overlayId_) return;
    // The callback captures this, so it has to be removed before the component goes away.
    if (engine::RenderSystem* render = engine::World::Current().TryGet<engine::RenderSystem>())
        render->RemoveOverlay(overlayId_);
    // Cleared even when the render system is already gone, so that a later OnEnable registers
    // again.
    overlayId_ = 0;
}

void HeldPieceOverlay::Draw(engine::RenderContext& context) const {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    Car* held = game ? game->CurrDragCar() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    if (!held || !held->IsDragging() || !camera) return;
    std::vector<engine::SpriteRenderer*> parts =
        held->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>();
    // Lower keys are drawn first, so the piece's own layers overlap here by sort key and not by
    // their place in the hierarchy.
    std::sort(parts.begin(), parts.end(),
              [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) {
                  return a->sortKey() < b->sortKey();
              });
    for (engine::SpriteRenderer* part : parts)
        if (part->isActiveAndEnabled()) part->Draw(context, *camera);
}
