#pragma once
#include "game/scenes/PopupLayout.h"

namespace engine {
class Transform;
}
class UpgradeCarPopup;

// The upgrade popup: the piece just bought, an arrow and the piece it becomes, and the video
// button that upgrades it; after the video, the upgraded piece alone. Layout:
// assets/layout/upgrade.json.
//
// Object names the driver and bots tap: "UpgradePopup" (root), under "UpgradePopup/Panel":
// "Offer/VideoButton", "CloseButton".
class UpgradePopupBuilder {
  public:
    static constexpr const char* kLayoutFile = "layout/upgrade.json";
    // Where each element sits when the layout file cannot be read.
    static PopupLayout::Places BuiltInPlaces();
    static constexpr const char* kRootName = "UpgradePopup";
    static UpgradeCarPopup* Build(engine::Transform* uiSpace);
};
