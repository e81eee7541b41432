#pragma once

namespace engine {
class Transform;
}  // namespace engine
class CM_AdController;
class GameController;

// The hypermode controls at the right edge: the button (a video extends a running hypermode
// when the ad controller allows no new one), the energy bar, the time left, the screen flash and
// the pointer that shows the button when the bar is full. All handed to the game controller.
class HypermodeHudBuilder {
  public:
    static void Build(engine::Transform* uiSpace, GameController* game, CM_AdController* ads);
};
