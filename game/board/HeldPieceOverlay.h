#pragma once
#include "engine/core/Component.h"

namespace engine {
class RenderContext;
}

// Draws the piece the player holds once more after the HUD, so a piece carried over the bottom
// bar (onto SELL) stays in sight above it. The piece is found through the game controller's
// CurrDragCar each frame; nothing is drawn while no piece is held.
class HeldPieceOverlay : public engine::Component {
  public:
    // Above the UI overlay (order 0).
    static constexpr int kOverlayOrder = 10;

    void OnEnable() override;
    void OnDisable() override;
    // Joins the drawing late when the renderer came up after the scene was built.
    void LateUpdate() override;

  private:
    void Register();
    void Draw(engine::RenderContext& context) const;
    int overlayId_ = 0;
};
