#pragma once
#include "game/scenes/PopupLayout.h"

namespace engine {
class Transform;
}
class FreeCoinPopup;

// The gift-box popup: the box, the coins it holds (a tenth beside "X10") and the button that
// takes them, with a video badge for the golden and diamond boxes. Layout:
// assets/layout/free_coin.json.
//
// Object names the driver and bots tap: "FreeCoinPopup" (root), under "FreeCoinPopup/Panel":
// "Offer/CollectButton", "CloseButton"; the amount label is "Offer/Amount/FreeCurrency".
class FreeCoinPopupBuilder {
  public:
    static constexpr const char* kLayoutFile = "layout/free_coin.json";
    // Where each element sits when the layout file cannot be read.
    static PopupLayout::Places BuiltInPlaces();
    static constexpr const char* kRootName = "FreeCoinPopup";
    static FreeCoinPopup* Build(engine::Transform* uiSpace);
};
