#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Follows the finger while held and bounces back home when let go anywhere
// but on an object tagged "Pad". Used by the demo and showcase scenes.
class Draggable : public engine::Component {
  public:
    engine::Vec3 home;

    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    void SetLayer(const char* layer);
    bool onPad_ = false;
};
