/*
 * Creates the gift-box buttons on their own canvas and routes each click to the game controller's
 * handler for that box. The box number is the link throughout: it picks the sprite, the layout
 * entry, the handler and the slot in the controller's button list. Clicks pass through Open, which
 * drops them while the tutorial runs or once the controller is gone.
 */
#include "game/scenes/GiftBoxButtonsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/board/TutorialController.h"
#include "game/level/GameController.h"
#include "game/rewards/FreeBoxButton.h"
#include "game/scenes/PopupLayout.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;

namespace {

// Indexed by box number, so the order has to match the branches in Open.
constexpr const char* kSprites[GiftBoxButtonsBuilder::kBoxes] = {"icons/gift_silver", "icons/gift_golden",
                                                                 "icons/gift_diamond"};

}  // namespace

PopupLayout::Places GiftBoxButtonsBuilder::BuiltInPlaces() {
    // The keys must match the names composed in Build. From bottom to top the order is box 1, 0,
    // 2, at 80 apart with 60-high buttons, leaving gaps of 20.
    return {
        {"GiftBox0", {{0, 0}, {88, 390}, {60, 60}}},
        {"GiftBox1", {{0, 0}, {88, 310}, {60, 60}}},
        {"GiftBox2", {{0, 0}, {88, 470}, {60, 60}}},
    };
}

namespace {

PopupLayout Layout() {
    return PopupLayout::Load(GiftBoxButtonsBuilder::kLayoutFile, GiftBoxButtonsBuilder::BuiltInPlaces());
}

// The first-run guidance takes one step at a time, and a gift box is none of them.
void Open(GameController* game, int box) {
    // The null test comes first, so a click without a controller never reaches the tutorial's
    // refusal.
    if (!game || TutorialController::RefuseIf(TutorialController::Running())) return;
    if (box == 0) game->OnClickEveryWard_0(box);
    if (box == 1) game->OnClickEveryWard_1(box);
    if (box == 2) game->OnClickEveryWard_2(box);
}

}  // namespace

void GiftBoxButtonsBuilder::Build(Transform* uiSpace, GameController* game) {
    const PopupLayout layout = Layout();
    Canvas* canvas = SceneKit::SpaceCanvas(uiSpace, "GiftBoxes", 2);
    Ref<GameController> ref(game);
    // Clearing first keeps the list index equal to the box number if the buttons are built again.
    // The controller must not be null here, although the click handlers tolerate losing it later.
    game->button.clear();
    for (int box = 0; box < kBoxes; ++box) {
        const std::string name = "GiftBox" + std::to_string(box);
        const PopupLayout::Rect& place = layout[name];
        Button* button = UiFactory::MakeButton(canvas->transform(), name, kSprites[box], "", place.anchor,
                                               place.at, place.size);
        SceneKit::AddPunch(button->gameObject(), FreeBoxButton::kAnimationId, 0.18f, 0.5f);
        button->gameObject()->AddComponent<FreeBoxButton>();
        // The box number is captured by value; a reference would dangle once the loop has ended.
        button->onClick.AddListener([ref, box] { Open(ref.get(), box); });
        // The golden box waits for its timer.
        button->gameObject()->SetActive(box != 1);
        game->button.emplace_back(button->gameObject());
    }
}
