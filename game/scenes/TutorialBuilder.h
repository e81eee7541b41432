#pragma once

namespace engine {
class Transform;
}
class GameController;
class TutorialController;

// The first-run guidance of a level scene: a canvas above the HUD holding the tutorial controller
// and its four hints (buy, merge, race, recall). Each hint is a pointing hand with a short
// translated caption that fades in over what to touch; the drag hints slide the hand from the
// piece to where it goes. The controller decides at start whether the guidance runs here.
class TutorialBuilder {
  public:
    static constexpr int kSortingOrder = 5;

    // Builds under `uiSpace` (the object mapping logical pixels onto world units) and tells the
    // game controller which object is the tutorial.
    static TutorialController* Build(engine::Transform* uiSpace, GameController* game);
};
