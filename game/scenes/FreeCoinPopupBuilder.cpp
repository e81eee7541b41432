/*
 * Assembles the gift-box popup on a frame from GiftPopupKit. The offer half shows the box above a
 * row with the coin amount and its multiplier, and a button to collect; the reward half shows a
 * coin in the box's place. Build passes the labels and pictures to a FreeCoinPopup component on
 * the root, then binds the collect and close buttons to it.
 */
#include "game/scenes/FreeCoinPopupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/FreeCoinPopup.h"
#include "game/scenes/GiftPopupKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using Kit = GiftPopupKit;

namespace {

const Color kGold = Color::Hex(0xffd84a);

}  // namespace

PopupLayout::Places FreeCoinPopupBuilder::BuiltInPlaces() {
    PopupLayout::Places places = Kit::CommonPlaces();
    // Picture and Glow replace the kit's entries to make room for the amount row. Measured to
    // centres, the picture's lower edge is at 95 - 85 = 10 and the row's upper edge at -45 + 42 =
    // -3; at the kit's 70 with size 190 the picture would reach down to -25 and overlap the row.
    places["Picture"] = {{0.5f, 0.5f}, {0, 95}, {170, 170}};
    places["Glow"] = {{0.5f, 0.5f}, {0, 95}, {280, 280}};
    places["Amount"] = {{0.5f, 0.5f}, {0, -45}, {400, 84}};
    places["Coin"] = {{0, 0.5f}, {52, 0}, {64, 64}};
    places["FreeCurrency"] = {{0.5f, 0.5f}, {-4, 0}, {220, 64}};
    places["TimesTips"] = {{1, 0.5f}, {-50, 0}, {96, 56}};
    places["RewardCaption"] = {{0.5f, 0}, {0, 80}, {400, 60}};
    return places;
}

namespace {

PopupLayout Layout() {
    return PopupLayout::Load(FreeCoinPopupBuilder::kLayoutFile, FreeCoinPopupBuilder::BuiltInPlaces());
}

// Returns the label for the amount and passes the multiplier label out through `times`. The
// backing image is created first so that the coin and both labels draw over it.
Text* AmountRow(Transform* offer, const PopupLayout& layout, Text*& times) {
    const PopupLayout::Rect& row = layout["Amount"];
    Transform* amount = UF::Rect(offer, "Amount", row.anchor, row.at, row.size)->transform();
    // The backing takes the row's own size, so resizing "Amount" in the layout file resizes both.
    UF::MakeImage(amount, "AmountBack", "ui/bar_bg", {0.5f, 0.5f}, {0, 0}, row.size,
                  Color(0.18f, 0.12f, 0.36f, 0.85f))
        ->raycastTarget = false;
    Kit::Picture(amount, "Coin", "icons/coin", layout["Coin"]);
    UF::LabelStyle digits;
    digits.fontSize = 46;
    digits.color = kGold;
    const PopupLayout::Rect& value = layout["FreeCurrency"];
    Text* label = UF::MakeLabel(amount, "FreeCurrency", "0", value.anchor, value.at, value.size, digits);
    UF::LabelStyle x10;
    x10.fontSize = 36;
    x10.color = Color::Hex(0xff8a3d);
    const PopupLayout::Rect& tips = layout["TimesTips"];
    times =
        UF::MakeLabel(amount, "TimesTips", FreeCoinPopup::kTimesText, tips.anchor, tips.at, tips.size, x10);
    return label;
}

}  // namespace

FreeCoinPopup* FreeCoinPopupBuilder::Build(Transform* uiSpace) {
    const PopupLayout layout = Layout();
    Kit::Frame frame = Kit::Build(uiSpace, kRootName, "FREE COINS!", layout);
    Kit::Picture(frame.before, "Glow", "particles/glow", layout["Glow"]);
    Image* box = Kit::Picture(frame.before, "Picture", "icons/gift_silver", layout["Picture"]);
    Text* times = nullptr;
    Text* amount = AmountRow(frame.before, layout, times);
    Button* collect =
        Kit::VideoButton(frame.before, "CollectButton", "GET", layout["VideoButton"], layout["VideoBadge"]);
    Kit::Picture(frame.after, "Glow", "particles/glow", layout["Glow"]);
    Kit::Picture(frame.after, "Picture", "icons/coin", layout["Picture"]);
    Kit::Caption(frame.after, "RewardCaption", "It's yours!", layout["RewardCaption"], 26);

    auto* popup = frame.root->AddComponent<FreeCoinPopup>();
    Kit::Wire(*popup, frame, collect->gameObject());
    popup->freeCurrency = amount;
    popup->timesTips = times;
    // This is the collect button's own image; the picture of the box goes to boxPicture below.
    popup->image = collect->gameObject()->GetComponent<Image>();
    popup->boxPicture = box;
    Ref<FreeCoinPopup> ref(popup);
    collect->onClick.AddListener([ref] {
        if (ref) ref->WatchAdTogetFree();
    });
    frame.close->onClick.AddListener([ref] {
        if (ref) ref->HideFreeCoin();
    });
    return popup;
}
