#pragma once
#include "game/scenes/PopupLayout.h"

namespace engine {
class Transform;
}
class GameController;

// The three gift-box buttons of the main screen, pulsing to draw the eye: silver (0) and diamond
// (2) are there from the start and go once taken; golden (1) shows when its timer runs out.
// Layout: assets/layout/gift_boxes.json.
//
// Object names: "GiftBoxes/GiftBox0" ... "GiftBox2"; the driver's targets are "GiftBox:0" ...
class GiftBoxButtonsBuilder {
  public:
    static constexpr const char* kLayoutFile = "layout/gift_boxes.json";
    // Where each element sits when the layout file cannot be read.
    static PopupLayout::Places BuiltInPlaces();
    static constexpr int kBoxes = 3;
    static void Build(engine::Transform* uiSpace, GameController* game);
};
