/*
 * Assembles the popup on a frame from GiftPopupKit. The offer half gets a glow, a picture, the
 * captions, a video button and a row with the egg's own buttons; the reward half gets another
 * glow, picture and caption. Build makes the plain and the egg widgets every time and hands both
 * sets to a FreeCarPopup component on the frame's root, which holds the state; the builder keeps
 * none. Positions come from the layout file, with BuiltInPlaces as its fallback.
 */
#include "game/scenes/FreeCarPopupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/FreeCarPopup.h"
#include "game/scenes/GiftPopupKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using Kit = GiftPopupKit;

// The egg entries lie where their plain counterparts in CommonPlaces do: EggTitle repeats Title,
// EggTips repeats Caption, and EggButtons has VideoButton's anchor and offset. The two sets
// overlap, so they only read well one at a time.
PopupLayout::Places FreeCarPopupBuilder::BuiltInPlaces() {
    PopupLayout::Places places = Kit::CommonPlaces();
    places["EggTitle"] = {{0.5f, 1}, {0, -2}, {360, 50}};
    places["EggTips"] = {{0.5f, 0.5f}, {0, -70}, {400, 60}};
    places["EggButtons"] = {{0.5f, 0}, {0, 70}, {420, 88}};
    // These two are placed inside the EggButtons row, not the panel. Measured to button centres in
    // the 420-wide row, this one spans 5 to 195 and the video one 205 to 415, leaving a gap of 10.
    places["OpenEggButton"] = {{0, 0.5f}, {100, 0}, {190, 84}};
    places["EggVideoButton"] = {{1, 0.5f}, {-110, 0}, {210, 84}};
    places["RewardCaption"] = {{0.5f, 0}, {0, 80}, {400, 60}};
    return places;
}

namespace {

PopupLayout Layout() {
    return PopupLayout::Load(FreeCarPopupBuilder::kLayoutFile, FreeCarPopupBuilder::BuiltInPlaces());
}

// Returns the video button and passes the row object out through `holder`; the open button is left
// for the caller to find by name.
Button* EggButtons(Transform* offer, const PopupLayout& layout, GameObject*& holder) {
    const PopupLayout::Rect& row = layout["EggButtons"];
    holder = UF::Rect(offer, "EggButtons", row.anchor, row.at, row.size)->gameObject();
    const PopupLayout::Rect& open = layout["OpenEggButton"];
    UF::MakeButton(holder->transform(), "OpenEggButton", "ui/button_blue", "OPEN", open.anchor, open.at,
                   open.size, 28);
    return Kit::VideoButton(holder->transform(), "EggVideoButton", "BONUS", layout["EggVideoButton"],
                            layout["VideoBadge"]);
}

}  // namespace

FreeCarPopup* FreeCarPopupBuilder::Build(Transform* uiSpace) {
    const PopupLayout layout = Layout();
    Kit::Frame frame = Kit::Build(uiSpace, kRootName, "FREE GIFT!", layout);
    const PopupLayout::Rect& eggTitle = layout["EggTitle"];
    UF::LabelStyle header;
    header.fontSize = 25;
    header.color = Color::Hex(0xfff7d6);
    header.localise = true;
    Text* egg = UF::MakeLabel(frame.panel, "EggTitle", "YOU FOUND AN EGG!", eggTitle.anchor, eggTitle.at,
                              eggTitle.size, header);

    Kit::Picture(frame.before, "Glow", "particles/glow", layout["Glow"]);
    Image* offered = Kit::Picture(frame.before, "Picture", "", layout["Picture"]);
    Text* freeCaption =
        Kit::Caption(frame.before, "FreeTips", "Watch a video to get it for free", layout["Caption"], 22);
    Text* eggTips =
        Kit::Caption(frame.before, "EggTips", "Open it now, or watch a video for a bigger surprise",
                     layout["EggTips"], 20);
    Button* video =
        Kit::VideoButton(frame.before, "VideoButton", "FREE", layout["VideoButton"], layout["VideoBadge"]);
    GameObject* eggButtons = nullptr;
    Button* eggVideo = EggButtons(frame.before, layout, eggButtons);
    // The lookup name must stay equal to the one given in EggButtons, since the result is used
    // without a null check.
    Button* openEgg = eggButtons->transform()->Find("OpenEggButton")->gameObject()->GetComponent<Button>();

    Kit::Picture(frame.after, "Glow", "particles/glow", layout["Glow"]);
    Image* granted = Kit::Picture(frame.after, "Picture", "", layout["Picture"]);
    Kit::Caption(frame.after, "RewardCaption", "It's yours!", layout["RewardCaption"], 26);

    auto* popup = frame.root->AddComponent<FreeCarPopup>();
    Kit::Wire(*popup, frame, video->gameObject());
    popup->BtnsOfEgg = eggButtons;
    popup->EggTips = eggTips->gameObject();
    popup->eggTitle = egg->gameObject();
    // The free offer's title and caption show and hide together.
    GameObject* freeTitle = UF::Fill(frame.panel, "FreeTitle")->gameObject();
    // The new holder takes over the title's place among the panel's children, so it keeps the
    // title's drawing depth. The index has to be read before the title moves out of the panel.
    freeTitle->GetComponent<RectTransform>()->transform()->SetSiblingIndex(
        frame.title->transform()->GetSiblingIndex());
    frame.title->transform()->SetParent(freeTitle->transform(), false);
    // Offer and FreeTitle both fill the panel, so the caption's anchored place means the same
    // under either parent. Once moved, it no longer hides with the offer half.
    freeCaption->transform()->SetParent(freeTitle->transform(), false);
    popup->freeTitle = freeTitle;
    popup->offeredPicture = offered;
    popup->grantedPicture = granted;
    // The handlers test this reference at click time, so a click that outlives the popup does
    // nothing.
    Ref<FreeCarPopup> ref(popup);
    video->onClick.AddListener([ref] {
        if (ref) ref->WatchAdTogetFree();
    });
    openEgg->onClick.AddListener([ref] {
        if (ref) ref->OpenEgg();
    });
    eggVideo->onClick.AddListener([ref] {
        if (ref) ref->OpenEggForVideo();
    });
    frame.close->onClick.AddListener([ref] {
        if (ref) ref->HideFreeCar();
    });
    return popup;
}
