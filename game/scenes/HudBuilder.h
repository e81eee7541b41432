#pragma once

namespace engine {
class Transform;
}  // namespace engine
class GameController;

// The level HUD, placed by assets/layout/hud.json: the top bar (balance, income per second, the
// level bar and badge the merge particles fly into) and the bottom strip with the buy, shop and
// sell buttons, all handed to the game controller.
class HudBuilder {
  public:
    static void Build(engine::Transform* uiSpace, GameController* game);
};
