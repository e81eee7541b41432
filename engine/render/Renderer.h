#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Sorting.h"

namespace engine {

class Camera;
class RenderContext;
class RenderSystem;

// Base of everything drawn in the world. While it is enabled on an active
// object it is listed by the world's RenderSystem, which draws the list sorted
// by sorting layer, then order, then creation.
class Renderer : public Component, public Sortable {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    SortKey sortKey() const override;
    // Draws in logical pixels through `camera`.
    virtual void Draw(RenderContext& context, const Camera& camera) = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Logical pixels per world unit of `camera`.
    static float PixelsPerUnit(const Camera& camera);

  private:
    RenderSystem* system_ = nullptr;
};

}  // namespace engine
