/*
 * Creates the level HUD as one canvas and stores the parts that change during play in the game
 * controller's fields. Build() loads the layout once and passes it to a helper for each area; the
 * Placed functions look up an element's place by the same name they give the object, so renaming
 * an element here also needs a new layout entry. Creation order is drawing order: strips, shadows
 * and backs come before what lies on them. Pictures that only decorate have raycastTarget off, so
 * they do not take presses meant for the buttons.
 */
#include "game/scenes/HudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/GameController.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TrailingCaption.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

namespace {

// UiFactory's builders with the element's place taken from the HUD layout by its name.
Image* PlacedImage(Transform* parent, const HudLayout& hud, const std::string& name,
                   const std::string& sprite, Color color = Color::White()) {
    // A name the layout does not know yields an empty rect, so a misspelt element is still
    // created, only with no size.
    const HudLayout::Rect& r = hud[name];
    return UF::MakeImage(parent, name, sprite, r.anchor, r.at, r.size, color);
}

Text* PlacedLabel(Transform* parent, const HudLayout& hud, const std::string& name, const std::string& text,
                  const UF::LabelStyle& style) {
    const HudLayout::Rect& r = hud[name];
    return UF::MakeLabel(parent, name, text, r.anchor, r.at, r.size, style);
}

RectTransform* PlacedRect(Transform* parent, const HudLayout& hud, const std::string& name) {
    const HudLayout::Rect& r = hud[name];
    return UF::Rect(parent, name, r.anchor, r.at, r.size);
}

Slider* PlacedSlider(Transform* parent, const HudLayout& hud, const std::string& name) {
    const HudLayout::Rect& r = hud[name];
    return UF::MakeSlider(parent, name, r.anchor, r.at, r.size, 0);
}

Button* PlacedButton(Transform* parent, const HudLayout& hud, const std::string& name,
                     const std::string& sprite, const std::string& caption) {
    const HudLayout::Rect& r = hud[name];
    return UF::MakeButton(parent, name, sprite, caption, r.anchor, r.at, r.size);
}

// A round button with its shadow under it and its icon; the shadow and the icon follow its size.
Image* RoundButton(Transform* parent, const HudLayout& hud, const std::string& name, const std::string& icon,
                   Color tint) {
    // Only the width counts: it serves as the diameter, and the layout's height is ignored. For a
    // width of 100 the shadow is 90 by 30 with its centre 42 below the button's, and the icon is
    // 58 by 58, raised by 4. The shadow is a sibling made first, since a child would be drawn over
    // the button.
    const HudLayout::Rect& r = hud[name];
    const Vec2 at = r.at;
    const float size = r.size.x;
    Image* shadow = UF::MakeImage(parent, name + "Shadow", "ui/shadow", r.anchor, {at.x, at.y - size * 0.42f},
                                  {size * 0.9f, size * 0.3f}, Color(0, 0, 0, 0.35f));
    shadow->raycastTarget = false;
    Button* button = UF::MakeButton(parent, name, "ui/button_round", "", r.anchor, at, {size, size});
    auto* image = button->gameObject()->GetComponent<Image>();
    image->color = tint;
    UF::MakeImage(button->transform(), "Icon", icon, {0.5f, 0.5f}, {0, 4}, {size * 0.58f, size * 0.58f})
        ->raycastTarget = false;
    return image;
}

void BuildTopBar(Transform* ui, const HudLayout& hud, GameController* game) {
    PlacedImage(ui, hud, "TopStrip", "ui/hud_strip")->raycastTarget = false;

    // The back, coin and number are children of this rect, so the "Pulse" punch moves them as one.
    RectTransform* balance = PlacedRect(ui, hud, "Balance");
    K::AddPunch(balance->gameObject(), "Pulse", 0.06f, 0.2f, 4);
    PlacedImage(balance->transform(), hud, "BalanceBack", "ui/bar_bg", Color(0.1f, 0.14f, 0.25f, 0.85f))
        ->raycastTarget = false;
    PlacedImage(balance->transform(), hud, "CoinIcon", "icons/coin")->raycastTarget = false;
    UF::LabelStyle money;
    money.fontSize = 30;
    money.alignment = Text::Alignment::MiddleLeft;
    money.color = Color::Hex(0xfff3c4);
    game->currency = PlacedLabel(balance->transform(), hud, "Currency", "1000", money);

    PlacedImage(ui, hud, "RateIcon", "icons/clock")->raycastTarget = false;
    UF::LabelStyle rate;
    rate.fontSize = 18;
    rate.alignment = Text::Alignment::MiddleLeft;
    rate.color = Color::Hex(0xc9f7ff);
    game->currencyPerSec = PlacedLabel(ui, hud, "CurrencyPerSec", "0", rate);
    // Copies the number's style to keep its colour and alignment. Localising is switched on for
    // words such as this one and stays off for the numbers.
    UF::LabelStyle perSec = rate;
    perSec.fontSize = 15;
    perSec.outline = false;
    perSec.localise = true;
    Text* perSecCaption = PlacedLabel(ui, hud, "PerSecCaption", "/ sec", perSec);
    // The caption follows the end of the number, however long it is.
    auto* follow = perSecCaption->gameObject()->AddComponent<TrailingCaption>();
    follow->lead = game->currencyPerSec;
    follow->caption = perSecCaption->gameObject()->GetComponent<RectTransform>();

    // Level: the experience bar with a caption, and the digit badge ringed by its fill.
    UF::LabelStyle caption;
    caption.fontSize = 16;
    caption.alignment = Text::Alignment::MiddleLeft;
    caption.localise = true;
    PlacedLabel(ui, hud, "LevelCaption", "LEVEL", caption);
    Slider* bar = PlacedSlider(ui, hud, "LevelBar");
    // The slider serves purely as a display here: it can't be dragged or pressed, and its handle
    // is hidden if it has one.
    bar->draggable = false;
    bar->interactable(false);
    game->levelProgressBar = bar;
    if (GameObject* knob =
            bar->transform()->Find("Handle") ? bar->transform()->Find("Handle")->gameObject() : nullptr)
        knob->SetActive(false);
    UF::LabelStyle small;
    small.fontSize = 14;
    game->levelIndicator = PlacedLabel(ui, hud, "LevelIndicator", "1", small);
    // Starts hidden, but the controller still receives it.
    game->levelIndicator->gameObject()->SetActive(false);

    // Three discs stacked in this order form the badge: the dark ring, the gold fill over it, and
    // the smaller-looking centre that leaves just the rim of the fill in view. The fill starts at
    // 0, so at first the ring shows plain.
    Image* ring = PlacedImage(ui, hud, "LevelRing", "ui/circle", Color::Hex(0x2b3d63));
    ring->raycastTarget = false;
    Image* fill = PlacedImage(ui, hud, "LevelFill", "ui/circle", Color::Hex(0xffc93c));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillAmount(0);
    fill->raycastTarget = false;
    game->levelUPImage = fill;
    PlacedImage(ui, hud, "LevelBadge", "ui/button_round", Color::Hex(0x5b7bd5))->raycastTarget = false;
    // Made after the badge so that the digits lie on top of it. The 0.8 scale on the parent
    // shrinks both digits and the gap between them alike.
    RectTransform* digits = PlacedRect(ui, hud, "LevelNumber");
    digits->transform()->localScale({0.8f, 0.8f, 1});
    // Level 1 shows one digit; the controller redraws both whenever the level changes.
    Image* tens = PlacedImage(digits->transform(), hud, "Tens", "digits/0");
    tens->raycastTarget = false;
    // Disables the picture and not its object, so the tens digit stays in the hierarchy beside the
    // ones.
    tens->enabled(false);
    PlacedImage(digits->transform(), hud, "Ones", "digits/1")->raycastTarget = false;
    // The controller gets the parent of the digits, not the two pictures.
    game->levelImage = digits->gameObject();
    // Merge particles fly into the badge.
    game->expParticleTarget = PlacedRect(ui, hud, "ExpParticleTarget")->gameObject();
}

GameObject* BuildBuyButton(Transform* ui, const HudLayout& hud, GameController* game) {
    PlacedImage(ui, hud, "BuyShadow", "ui/shadow", Color(0, 0, 0, 0.35f))->raycastTarget = false;
    Button* buy = PlacedButton(ui, hud, "BuyButton", "ui/button_green", "");
    // Starts locked; nothing in this builder unlocks it.
    buy->interactable(false);
    Transform* t = buy->transform();
    PlacedImage(t, hud, "PictureBack", "ui/circle", Color(1, 1, 1, 0.35f))->raycastTarget = false;
    Image* picture = PlacedImage(t, hud, "BuyPicture", "");
    // The picture and the labels are children of the button, so they move with it; the shadow
    // above is a sibling and lies under it.
    picture->raycastTarget = false;
    game->currentBuyDragon = picture;
    UF::LabelStyle title;
    title.fontSize = 28;
    title.localise = true;
    PlacedLabel(t, hud, "BuyCaption", "BUY", title);
    PlacedImage(t, hud, "PriceCoin", "icons/coin")->raycastTarget = false;
    UF::LabelStyle price;
    price.fontSize = 22;
    price.alignment = Text::Alignment::MiddleLeft;
    price.color = Color::Hex(0xfff3c4);
    game->carPriceText = PlacedLabel(t, hud, "CarPrice", "100", price);
    K::Burst(t, "BuyParticles", "particles/coin", Color::White(), 14, 2.5f, 0.25f);
    // The listener holds a Ref and tests it on each press, so a press after the controller is gone
    // does nothing.
    Ref<GameController> controller(game);
    buy->onClick.AddListener([controller] {
        if (controller) controller->BuyButtonPressed();
    });
    return buy->gameObject();
}

GameObject* BuildSellButton(Transform* ui, const HudLayout& hud) {
    Image* sell = RoundButton(ui, hud, "SellButton", "icons/sell", Color::Hex(0xff6b5e));
    GameObject* go = sell->gameObject();
    go->tag("SellButton");
    // The group's alpha applies to the icon and caption along with the button, so the whole
    // control is dimmed while idle.
    go->AddComponent<CanvasGroup>()->alpha = HudView::kSellIdleAlpha;
    TweenAnimation* grow = K::AddAnimation(go, "SellHover", TweenAnimationType::Scale, 0.12f);
    // Grows the button to 1.2 times its size in 0.12 seconds; the animation is only set up here,
    // under the id "SellHover".
    grow->endValue = {1.2f, 1.2f, 1};
    // Pixels: the UI space scales it onto the world like the picture.
    K::AddTrigger(go, {110, 110});
    UF::LabelStyle caption;
    caption.fontSize = 16;
    caption.localise = true;
    PlacedLabel(go->transform(), hud, "SellCaption", "SELL", caption);
    K::Burst(go->transform(), "SellParticles", "particles/coin", Color::White(), 16, 2.5f, 0.25f);
    return go;
}

GameObject* BuildShopButton(Transform* ui, const HudLayout& hud) {
    Image* shop = RoundButton(ui, hud, "ShopButton", "icons/shop", Color::Hex(0x4fa3ff));
    UF::LabelStyle caption;
    caption.fontSize = 16;
    caption.localise = true;
    PlacedLabel(shop->transform(), hud, "ShopCaption", "SHOP", caption);
    // Opens once the first piece above level 5 is reached.
    shop->gameObject()->SetActive(false);
    return shop->gameObject();
}

}  // namespace

void HudBuilder::Build(Transform* uiSpace, GameController* game) {
    // One layout serves every helper. They take it by reference and finish before it goes out of
    // scope, and no listener captures it.
    const HudLayout hud = HudLayout::Load();
    Canvas* canvas = K::SpaceCanvas(uiSpace, "GamePlayUI", 0);
    Transform* ui = canvas->transform();
    BuildTopBar(ui, hud, game);
    // Has to come before the three buttons, or the strip would cover them.
    PlacedImage(ui, hud, "BottomStrip", "ui/hud_strip")->raycastTarget = false;
    game->buyButton = BuildBuyButton(ui, hud, game);
    game->shopButton = BuildShopButton(ui, hud);
    game->sellButton = BuildSellButton(ui, hud);
    // The canvas object is the parent of everything above, so switching it off hides the whole
    // HUD.
    game->GamePlayUI = canvas->gameObject();
}
