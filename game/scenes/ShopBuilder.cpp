/*
 * Assembles the shop popup as a tree of UI objects and hands its parts to the ShopPopupController
 * it creates. Build makes the canvas, window and balance bar, then one row per car level, then the
 * close button and the notification dot, and finally connects the open and close taps. Rows are
 * built in ascending level order, and each adds one entry to the controller's per-row lists, so an
 * index in those lists is the zero-based level. That order must be kept when rows or parts are
 * added. Taps reach the controller through a checked reference.
 */
#include "game/scenes/ShopBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/level/GameController.h"
#include "game/rewards/ShopPopupController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ShopLayout.h"
#include "game/scenes/UiFactory.h"

namespace {

using UF = UiFactory;
using engine::Color;
using engine::Vec2;
using Shop = ShopPopupController;

// Above the HUD and the level popups; below the toast, which must show "No more space" over it.
constexpr int kSortingOrder = 11;
const Color kCream = Color::Hex(0xfff7d6);
const Color kInk = Color::Hex(0x3b2b5e);

// Decoration for other elements: raycasts are off so that a tap on a picture reaches the button or
// list beneath it. Callers switch preserveAspect back off where the art has to stretch over its
// full rect.
engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                       Vec2 anchor, Vec2 at, Vec2 size, Color color = Color::White()) {
    engine::Image* image = UF::MakeImage(parent, name, sprite, anchor, at, size, color);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// Localising is off by default because most captions here are numbers or marks; the window title
// turns it on.
UF::LabelStyle Style(int size, Color color, bool localise = false) {
    UF::LabelStyle style;
    style.fontSize = size;
    style.color = color;
    style.localise = localise;
    return style;
}

// Any theme not named here gets the dragon title. BuildRow also puts the theme into a sprite name,
// "shop/row_" plus the theme, so a new theme needs that picture as well as a title.
std::string Title(const std::string& theme) {
    if (theme == "dinosaurs") return "DINOSAUR SHOP";
    if (theme == "fish") return "FISH SHOP";
    return "DRAGON SHOP";
}

// Returns the panel, not the window; Build reaches the window as the panel's parent.
engine::Transform* BuildWindow(engine::Transform* root, const ShopLayout& layout, const std::string& theme) {
    engine::RectTransform* window = UF::Fill(root, ShopBuilder::kWindowName);
    // The shade's fade and the panel's scale tween share one animation id, so playing that id
    // opens both together.
    SceneKit::Shade(window->transform(), "Shade", Color(0.03f, 0.02f, 0.12f, 0), Shop::kOpenAnimation, 0.7f,
                    0.25f);
    engine::RectTransform* panel =
        UF::Rect(window->transform(), "Panel", {0.5f, 0.5f}, layout.panelAt, layout.panelSize);
    // Zero width and height keep the panel out of sight until the opening tween scales it up.
    panel->transform()->localScale({0, 0, 1});
    SceneKit::AddAnimation(panel->gameObject(), Shop::kOpenAnimation, engine::TweenAnimationType::Scale, 0.3f)
        ->ease = engine::Ease::OutBack;
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, layout.panelSize);
    UF::MakeImage(panel->transform(), "Ribbon", "ui/panel_header", {0.5f, 1}, {0, -4}, {440, 96});
    UF::MakeLabel(panel->transform(), "Title", Title(theme), {0.5f, 1}, {0, -2}, {340, 50},
                  Style(30, kCream, true));
    return panel->transform();
}

engine::Text* BuildBalance(engine::Transform* panel) {
    engine::RectTransform* bar = UF::Rect(panel, "Balance", {0.5f, 1}, {0, -106}, {250, 50});
    // The bar background is stretched to 250 by 48, so its aspect is released again below.
    Picture(bar->transform(), "BalanceBack", "ui/bar_bg", {0.5f, 0.5f}, {0, 0}, {250, 48},
            Color(0.18f, 0.12f, 0.36f, 0.9f))
        ->preserveAspect = false;
    Picture(bar->transform(), "Coin", "icons/coin", {0, 0.5f}, {26, 0}, {46, 46});
    return UF::MakeLabel(bar->transform(), "ShopCurrency", "0", {0.5f, 0.5f}, {20, 0}, {180, 40},
                         Style(28, Color::Hex(0xffd84a)));
}

// The piece's level in one digit image up to 9, two from 10 on, on a small round badge.
void BuildLevelBadge(engine::Transform* row, Shop::Row& parts, int level) {
    Picture(row, "LevelBack", "ui/button_round", {0, 1}, {24, -22}, {44, 44}, Color::Hex(0x5b7bd5));
    // Levels count from 0 but the badge shows level + 1, so index 8 shows one digit and index 9,
    // shown as 10, is the first with two.
    const bool twoDigits = level + 1 >= 10;
    for (int d = 0; d < (twoDigits ? 2 : 1); ++d) {
        // One digit sits at 24, the centre of the badge; two sit at 16 and 30, either side of it.
        // The tens image is added first, so `levelDigits` reads from left to right.
        const float x = twoDigits ? 16.0f + 14.0f * static_cast<float>(d) : 24.0f;
        parts.levelDigits.emplace_back(
            Picture(row, "Digit" + std::to_string(d), "digits/0", {0, 1}, {x, -21}, {16, 22}));
    }
}

void BuildPiece(engine::Transform* row, Shop::Row& parts) {
    Picture(row, "PieceBack", "ui/circle", {0, 0.5f}, {78, 0}, {104, 104}, Color(1, 1, 1, 0.35f));
    // Created without a sprite; the row keeps the pointer so that the picture can be set later.
    parts.carImage = Picture(row, "Piece", "", {0, 0.5f}, {78, 2}, {100, 100});
    // Name pictures are per language; a level without one shows none.
    parts.namePlate = Picture(row, "NamePlate", "", {0, 0}, {78, 14}, {96, 24});
    engine::Image* tag = Picture(row, "DiscountTag", "shop/tag", {0, 1}, {136, -24}, {74, 38});
    // The tag object and its text are kept separately: one to show or hide the tag, the other to
    // rewrite the percentage.
    parts.discountTag = tag->gameObject();
    parts.discountText = UF::MakeLabel(tag->transform(), "Percent", "-10%", {0.5f, 0.5f}, {4, 0}, {64, 30},
                                       Style(18, Color::White()));
    // Hidden along with its label until a discount is shown.
    tag->gameObject()->SetActive(false);
}

engine::Button* BuildBuyButton(engine::Transform* row, Shop::Row& parts, int level) {
    // The level in the name tells the rows' buttons apart. The button's own caption is empty
    // because the coin and the price label take its place.
    engine::Button* buy = UF::MakeButton(row, ShopBuilder::kBuyPrefix + std::to_string(level),
                                         "ui/button_green", "", {1, 0.5f}, {-98, 0}, {176, 80});
    Picture(buy->transform(), "Coin", "icons/coin", {0, 0.5f}, {30, 2}, {36, 36});
    UF::LabelStyle price = Style(24, Color::Hex(0xfff3c4));
    parts.price = UF::MakeLabel(buy->transform(), "Price", "0", {0.5f, 0.5f}, {18, 2}, {116, 34}, price);
    parts.buyButton = buy;
    return buy;
}

engine::Button* BuildVideoButton(engine::Transform* row, Shop::Row& parts, int level) {
    engine::Button* video = UF::MakeButton(row, ShopBuilder::kVideoPrefix + std::to_string(level),
                                           "ui/button_orange", "", {0.5f, 0.5f}, {-8, -4}, {108, 78});
    Picture(video->transform(), "VideoIcon", "icons/video", {0.5f, 0.5f}, {0, -8}, {46, 46});
    // Starts with the free face, and the row keeps the image so that its face can be changed;
    // LoadOfferFaces supplies the free and discount sprites.
    parts.offerBadge =
        Picture(video->transform(), "OfferBadge", "shop/badge_free", {0.5f, 1}, {0, 4}, {92, 34});
    // Built hidden, so a row shows no video offer until something activates the button.
    video->gameObject()->SetActive(false);
    return video;
}

// Over the unlock hint of a row that is unlocked but cannot be bought yet: stripes.
engine::GameObject* BuildOverlay(engine::Transform* row) {
    // Uses the same anchor, position and size as the unlock hint. At 184 by 88 it extends 4 beyond
    // the 176 by 80 buy button on each side, so change the three together.
    engine::Image* overlay = UF::MakeImage(row, "CantBuy", "shop/overlay", {1, 0.5f}, {-98, 0}, {184, 88});
    overlay->raycastTarget = false;
    overlay->gameObject()->SetActive(false);
    return overlay->gameObject();
}

// On every row that cannot be bought: the lock, and the piece whose unlock opens the row, dark,
// with its level.
engine::GameObject* BuildUnlockHint(engine::Transform* row, Shop* shop) {
    // Also appends the silhouette and level label to the controller's lists, so it must run
    // exactly once per row and in level order.
    engine::RectTransform* hint = UF::Rect(row, "UnlockHint", {1, 0.5f}, {-98, 0}, {184, 88});
    Picture(hint->transform(), "HintBack", "shop/hint", {0.5f, 0.5f}, {0, 0}, {184, 88})->preserveAspect =
        false;
    Picture(hint->transform(), "Lock", "shop/lock", {0, 0.5f}, {30, 0}, {40, 46});
    // The nearly black tint turns whatever piece sprite is set into a dark outline.
    engine::Image* silhouette = Picture(hint->transform(), "Silhouette", "", {0.5f, 0.5f}, {8, 2}, {70, 70},
                                        Color(0.05f, 0.04f, 0.1f, 1));
    shop->carSilhouettes.emplace_back(silhouette);
    shop->carLevels.emplace_back(UF::MakeLabel(hint->transform(), "UnlockLevel", "?", {1, 0.5f}, {-30, 0},
                                               {50, 40}, Style(28, Color::Hex(0xffd84a))));
    return hint->gameObject();
}

void BuildRow(engine::Transform* content, const ShopLayout& layout, const std::string& theme, int level,
              Shop* shop) {
    // The row's centre, measured down from the top of the content. With rows 100 high and a
    // spacing of 10, levels 0, 1 and 2 sit at -50, -160 and -270.
    const float y =
        -(layout.rowSize.y * 0.5f + static_cast<float>(level) * (layout.rowSize.y + layout.rowSpacing));
    engine::RectTransform* row =
        UF::Rect(content, "ShopRow" + std::to_string(level), {0.5f, 1}, {0, y}, layout.rowSize);
    Shop::Row parts;
    parts.root = row->gameObject();
    parts.plate =
        UF::MakeImage(row->transform(), "Plate", "shop/row_" + theme, {0.5f, 0.5f}, {0, 0}, layout.rowSize);
    BuildPiece(row->transform(), parts);
    BuildLevelBadge(row->transform(), parts, level);
    engine::Button* buy = BuildBuyButton(row->transform(), parts, level);
    engine::Button* video = BuildVideoButton(row->transform(), parts, level);
    // The hint is created after the buy button and before the overlay, so that siblings drawn in
    // order put the hint over the button and the stripes over the hint.
    shop->unlockHints.emplace_back(BuildUnlockHint(row->transform(), shop));
    shop->cantBuyButtons.emplace_back(BuildOverlay(row->transform()));
    shop->adButtons.emplace_back(video->gameObject());
    // `parts` is moved from here, so anything that fills it has to come earlier.
    shop->rows.push_back(std::move(parts));
    // The handlers hold a Ref rather than the bare pointer, so a tap that comes after the shop is
    // destroyed does nothing.
    engine::Ref<Shop> ref(shop);
    buy->onClick.AddListener([ref, level] {
        if (ref) ref->HandleBuy(level);
    });
    video->onClick.AddListener([ref, level] {
        if (ref) ref->HandleRewardedVideoButton(level);
    });
}

void BuildRows(engine::Transform* panel, const ShopLayout& layout, const std::string& theme, int levels,
               Shop* shop) {
    engine::RectTransform* viewport =
        UF::Rect(panel, ShopBuilder::kRowsName, {0.5f, 0.5f}, layout.viewportAt, layout.viewportSize);
    // Clips the rows to the viewport, since the content can be taller than it.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // Catches drags that start between rows.
    UF::MakeImage(viewport->transform(), "ListBack", "ui/white", {0.5f, 0.5f}, {0, 0}, layout.viewportSize,
                  Color(0.29f, 0.2f, 0.5f, 0.12f));
    // The last row has no gap after it, so one spacing is taken off: three rows of 100 with a
    // spacing of 10 make 320. This must agree with the row positions in BuildRow.
    const float height =
        static_cast<float>(levels) * (layout.rowSize.y + layout.rowSpacing) - layout.rowSpacing;
    engine::RectTransform* content =
        UF::Rect(viewport->transform(), "Content", {0.5f, 1}, {0, 0}, {layout.viewportSize.x, height});
    // Pivoting on the top edge hangs the content from the top of the viewport, so the list starts
    // at level 0 and extra height runs downwards.
    content->pivot({0.5f, 1});
    for (int level = 0; level < levels; ++level) BuildRow(content->transform(), layout, theme, level, shop);
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->wheelStep = layout.wheelStep;
    scroll->cullContent = true;
    // The controller keeps the scroll component so that it can work with the list.
    shop->list = scroll;
}

// A red dot with "!" on the shop button: a video offer waits inside.
engine::GameObject* BuildNotificationIcon(GameController* game) {
    // A game without a shop button gets no dot, and Build stores the null, so code that uses
    // `notificationIcon` has to allow for it.
    if (!game->shopButton) return nullptr;
    // Anchored to the button's upper right corner, 12 in from both edges. As a Picture it lets
    // taps through to the shop button.
    engine::Image* dot = Picture(game->shopButton->transform(), "ShopNotification", "ui/circle", {1, 1},
                                 {-12, -12}, {32, 32}, Color::Hex(0xff3b4a));
    UF::MakeLabel(dot->transform(), "Mark", "!", {0.5f, 0.5f}, {0, 1}, {28, 28}, Style(22, Color::White()));
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

// Appends to both lists, so it should run once per shop.
void LoadOfferFaces(Shop* shop) {
    shop->freeSprite.push_back(engine::Resources::GetSprite("shop/badge_free"));
    shop->discountSprite.push_back(engine::Resources::GetSprite("shop/badge_discount"));
}

}  // namespace

// `game` must not be null: its level count sets the number of rows. Its shop button may be
// missing, in which case the popup is still built but nothing here opens it.
ShopPopupController* ShopBuilder::Build(engine::Transform* uiSpace, GameController* game,
                                        const std::string& theme) {
    const ShopLayout layout = ShopLayout::Load();
    engine::Canvas* canvas = SceneKit::SpaceCanvas(uiSpace, kRootName, kSortingOrder);
    auto* shop = canvas->gameObject()->AddComponent<Shop>();
    engine::Transform* panel = BuildWindow(canvas->transform(), layout, theme);
    // The controller sits on the canvas while `shop` refers to the window below it, so hiding the
    // window leaves the controller's own object active.
    shop->shop = panel->parent()->gameObject();
    shop->currency = BuildBalance(panel);
    BuildRows(panel, layout, theme, game->CarLevelCount(), shop);
    // Created after the rows, so it lies above the list where they overlap.
    engine::Button* close =
        UF::MakeButton(panel, kCloseButtonName, "ui/button_red", "", {1, 1}, {-34, -30}, {60, 60});
    Picture(close->transform(), "Icon", "icons/close", {0.5f, 0.5f}, {0, 2}, {34, 34});
    shop->notificationIcon = BuildNotificationIcon(game);
    LoadOfferFaces(shop);

    engine::Ref<Shop> ref(shop);
    close->onClick.AddListener([ref] {
        if (ref) ref->HideShop(true);
    });
    // Both the button object and its Button component are optional; the opening tap is connected
    // only when both exist.
    if (game->shopButton)
        if (auto* button = game->shopButton->GetComponent<engine::Button>())
            button->onClick.AddListener([ref] {
                if (ref) ref->ShowShop();
            });
    return shop;
}
