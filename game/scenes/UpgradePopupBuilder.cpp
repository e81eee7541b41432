/*
 * Builds the upgrade popup on the frame shared by the gift popups, filling its before panel with
 * the offer and its after panel with the result. Places come from the layout file, with
 * BuiltInPlaces as the fallback. The finished images are handed to the popup component, which also
 * receives the clicks of the video and close buttons.
 */
#include "game/scenes/UpgradePopupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/UpgradeCarPopup.h"
#include "game/scenes/GiftPopupKit.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using Kit = GiftPopupKit;

// Starts from the common places and adds or replaces entries by name. Build also looks up Caption,
// VideoButton and VideoBadge, which are not set here and so have to come from the common set or
// the file.
PopupLayout::Places UpgradePopupBuilder::BuiltInPlaces() {
    PopupLayout::Places places = Kit::CommonPlaces();
    places["CurrentCar"] = {{0.5f, 0.5f}, {-110, 70}, {150, 150}};
    places["Arrow"] = {{0.5f, 0.5f}, {0, 70}, {64, 64}};
    places["UpgradedCar"] = {{0.5f, 0.5f}, {110, 70}, {170, 170}};
    // Shares its centre with UpgradedCar; at 260 against 170 it shows 45 pixels around the
    // picture.
    places["Glow"] = {{0.5f, 0.5f}, {110, 70}, {260, 260}};
    places["RewardGlow"] = {{0.5f, 0.5f}, {0, 60}, {320, 320}};
    places["CurrentUpgradeCar"] = {{0.5f, 0.5f}, {-150, 150}, {90, 90}};
    places["CurrentUpgradedCar"] = {{0.5f, 0.5f}, {0, 60}, {220, 220}};
    places["RewardCaption"] = {{0.5f, 0}, {0, 80}, {400, 60}};
    return places;
}

namespace {

PopupLayout Layout() {
    return PopupLayout::Load(UpgradePopupBuilder::kLayoutFile, UpgradePopupBuilder::BuiltInPlaces());
}

}  // namespace

UpgradeCarPopup* UpgradePopupBuilder::Build(Transform* uiSpace) {
    const PopupLayout layout = Layout();
    Kit::Frame frame = Kit::Build(uiSpace, kRootName, "UPGRADE!", layout);
    Kit::Picture(frame.before, "Glow", "particles/glow", layout["Glow"]);
    // No sprite is named for the car pictures, as the cars shown are not known while building.
    Image* current = Kit::Picture(frame.before, "CurrentCar", "", layout["CurrentCar"]);
    Kit::Picture(frame.before, "Arrow", "icons/upgrade", layout["Arrow"]);
    Image* upgraded = Kit::Picture(frame.before, "UpgradedCar", "", layout["UpgradedCar"]);
    Kit::Caption(frame.before, "Caption", "Watch a video to raise it one level", layout["Caption"], 22);
    Button* video =
        Kit::VideoButton(frame.before, "VideoButton", "UPGRADE", layout["VideoButton"], layout["VideoBadge"]);

    // Both panels have a child called "Glow", but this one takes its place from the RewardGlow
    // entry.
    Kit::Picture(frame.after, "Glow", "particles/glow", layout["RewardGlow"]);
    Image* before = Kit::Picture(frame.after, "CurrentUpgradeCar", "", layout["CurrentUpgradeCar"]);
    Image* after = Kit::Picture(frame.after, "CurrentUpgradedCar", "", layout["CurrentUpgradedCar"]);
    // The upgraded piece pops in as the after panel shows.
    SceneKit::AddPunch(after->gameObject(), "UpgradeComplete", 0.3f, 0.6f);
    Kit::Caption(frame.after, "RewardCaption", "Upgraded!", layout["RewardCaption"], 28);

    auto* popup = frame.root->AddComponent<UpgradeCarPopup>();
    Kit::Wire(*popup, frame, video->gameObject());
    popup->currentCar = current;
    popup->upgradedCar = upgraded;
    popup->currentUpgradeCar = before;
    popup->currentUpgradedCar = after;
    // The listeners capture a Ref and test it before calling, so a click does nothing once the
    // popup is gone.
    Ref<UpgradeCarPopup> ref(popup);
    video->onClick.AddListener([ref] {
        if (ref) ref->WatchAdToUpgrade();
    });
    frame.close->onClick.AddListener([ref] {
        if (ref) ref->HideUpgradeCar();
    });
    return popup;
}
