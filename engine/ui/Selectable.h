#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class Graphic;

// The common part of buttons, toggles and sliders: whether they take input and
// how they look while normal, pressed or disabled.
class Selectable : public Component, public UiPointerHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Sprite pressedSprite;
    Sprite disabledSprite;

    // The graphic that shows the state; the object's own graphic when unset.
    void targetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const;

    bool interactable() const { return interactable_; }
    void interactable(bool value);
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    State state() const;

    void OnEnable() override { ApplyState(); }
    void LateUpdate() override { ApplyState(); }
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerDrag(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;

  protected:
    void ApplyState();
    bool held_ = false;
    bool pointerInside_ = false;

  private:
    bool ContainsPoint(Vec2 screen) const;
    Ref<Graphic> target_;
    bool interactable_ = true;
};

}  // namespace engine
