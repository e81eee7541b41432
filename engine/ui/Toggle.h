#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// A check box: a click flips isOn; `graphic` (the check mark) shows while on.
class Toggle : public Selectable {
  public:
    UiEvent<bool> onValueChanged;

    void graphic(GameObject* checkMark);
    bool isOn() const { return isOn_; }
    void isOn(bool value);
    // Sets the state without telling the listeners (restoring saved settings).
    void SetIsOnWithoutNotify(bool value);

    void OnUiPointerClick(const UiPointerEvent& e) override;

  private:
    void ShowGraphic();
    Ref<GameObject> graphic_;
    bool isOn_ = true;
};

}  // namespace engine
