#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}
class Car;

// Keeps a piece's picture in step with its level: the board picture of the level on the piece's
// sprite renderer (SR), and the "Selecet" lift of the picture while the piece is held. The piece
// itself only switches models; in this 2D game the model of a level is its picture.
class CarSkin : public engine::Component {
  public:
    engine::Ref<Car> car;
    engine::Ref<engine::Animator> pictureAnimator;

    void Start() override;
    void LateUpdate() override;

    int ShownLevel() const { return shownLevel_; }

  private:
    void Refresh();
    int shownLevel_ = -2;
    bool shownSelecet_ = false;
};
