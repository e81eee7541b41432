#pragma once

namespace engine {
class Transform;
}
class GameController;

// The gift-box buttons and the three gift popups they and the buy button open, in the order
// they cover each other (the upgrade offer over a free-piece offer opened by the same purchase).
class GiftPopupsBuilder {
  public:
    static void Build(engine::Transform* uiSpace, GameController* game);
};
