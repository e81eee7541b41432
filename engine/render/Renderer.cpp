/*
 * Turns the layer name and order into a sort key, and lists the renderer with the current world's
 * RenderSystem between OnEnable and OnDisable.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SortKey Renderer::sortKey() const {
    return {SortingLayers::IndexOf(sortingLayerName), sortingOrder};
}

void Renderer::OnEnable() {
    system_ = &World::Current().Get<RenderSystem>();
    system_->Register(this);
}

void Renderer::OnDisable() {
    // Uses the system remembered by OnEnable, not the world current now.
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

float Renderer::PixelsPerUnit(const Camera& camera) {
    return 1.0f / camera.worldUnitsPerPixel();
}

}  // namespace engine
