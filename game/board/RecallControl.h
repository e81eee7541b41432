#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}
class ParkingSpot;

// The tappable recall control above a spot whose piece is racing. Its collider only takes taps
// while the spot can recall, so a hidden control never steals a drag from the piece above it.
class RecallControl : public engine::Component {
  public:
    engine::Ref<ParkingSpot> spot;
    engine::Ref<engine::Collider2D> hitArea;

    void Update() override;
    void OnPointerUp() override;
};
