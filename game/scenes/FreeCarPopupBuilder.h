#pragma once
#include "game/scenes/PopupLayout.h"

namespace engine {
class Transform;
}
class FreeCarPopup;

// The free-piece popup: the offered piece glowing on the panel, the video button that gets it,
// and for a found egg the two ways to open it. Layout: assets/layout/free_car.json.
//
// Object names the driver and bots tap: "FreeCarPopup" (root), under "FreeCarPopup/Panel":
// "Offer/VideoButton", "Offer/EggButtons/OpenEggButton", "Offer/EggButtons/EggVideoButton",
// "CloseButton".
class FreeCarPopupBuilder {
  public:
    static constexpr const char* kLayoutFile = "layout/free_car.json";
    // Where each element sits when the layout file cannot be read.
    static PopupLayout::Places BuiltInPlaces();
    static constexpr const char* kRootName = "FreeCarPopup";
    static FreeCarPopup* Build(engine::Transform* uiSpace);
};
