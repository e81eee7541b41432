#pragma once
#include <string>

namespace engine {
class Transform;
}
class GameController;
class ShopPopupController;

// Builds the piece shop of a level scene: a panel with the title, the balance and a close button
// over a scrolling list with one row per piece level (the piece, its level badge, the discount tag,
// the buy button with its price, the video offer, and the not-yet-buyable overlay with the
// silhouette and level of the piece that unlocks the row), the offer badge on the shop button, and
// the shop button's action. The shop hides itself on its first frame.
//
// Object names the driver and bots tap: "ShopButton" (opens it), "ShopCloseButton",
// "ShopBuy<level>", "ShopVideo<level>"; the list is "ShopRows", each row "ShopRow<level>".
class ShopBuilder {
  public:
    static constexpr const char* kRootName = "ShopPopup";
    static constexpr const char* kWindowName = "ShopWindow";
    static constexpr const char* kCloseButtonName = "ShopCloseButton";
    static constexpr const char* kRowsName = "ShopRows";
    static constexpr const char* kBuyPrefix = "ShopBuy";
    static constexpr const char* kVideoPrefix = "ShopVideo";

    // Builds under `uiSpace`, the scene's logical-pixel space, one row per piece level of `game`.
    static ShopPopupController* Build(engine::Transform* uiSpace, GameController* game,
                                      const std::string& theme);
};
