/*
 * Builds a scene of two pages that a button swaps, to look over the art, widgets and effects by
 * eye. Each page has two roots, one in the world for sprites and one under the canvas for widgets,
 * and both must be shown or hidden together. World sprites are placed through At() from the same
 * pixel layout the canvas uses, so the two halves line up. The camera, background, top strip and
 * spinner belong to neither page and stay through a swap.
 */
#include "app/ShowcaseScene.h"

#include <cstdio>
#include <string>

#include "app/Draggable.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/rewards/DoubleSpinnerController.h"
#include "game/scenes/SpinnerControllerBuilder.h"
#include "game/scenes/UiFactory.h"

using namespace engine;

namespace {

// These names serve as label text, object names and sprite folders alike. The loops over them
// count to a literal 3, so a new theme needs those loops changed and room found on the page.
constexpr const char* kThemes[] = {"dragons", "dinosaurs", "fish"};

// The position is local to the parent, so a point from At() lands where it should only while the
// page roots stay unmoved and unscaled. A null parent makes a root object, which no page swap
// hides.
GameObject* WorldSprite(Transform* parent, const std::string& name, const std::string& sprite, Vec3 at,
                        float scale, const char* layer = "Cars") {
    GameObject* go = World::Current().Create(name, parent);
    go->transform()->localPosition(at);
    go->transform()->localScale({scale, scale, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingLayerName = layer;
    return go;
}

// World position of a logical screen point (camera at the origin, 100 px per unit).
Vec3 At(float x, float y) {
    // Pixel (270, 480) becomes the origin, and y is turned over because pixels count downwards and
    // the world upwards: (440, 880) gives (1.7, -4).
    return {(x - 270) / 100.0f, (480 - y) / 100.0f, 0};
}

// Pads to the two digits the sprite names use, so 7 gives "07". The buffer holds three characters
// and the terminator; snprintf would cut a longer number short.
std::string Level(int level) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", level);
    return buf;
}

void BuildPiecesPage(Transform* world, Transform* ui) {
    for (int t = 0; t < 3; ++t) {
        UiFactory::MakeLabel(ui, std::string("Theme ") + kThemes[t], kThemes[t], {0, 1},
                             {90, -96.0f - t * 168}, {160, 24}, 20);
        // Ten pieces a row, three rows a theme, with each theme 168 px below the one before. Theme
        // 1, level 23 has l - 1 = 22, so column 2 and row 2: x = 40 + 102 = 142 and y = 136 + 168
        // + 100 = 404.
        for (int l = 1; l <= 30; ++l) {
            float x = 40 + ((l - 1) % 10) * 51.0f;
            float y = 136 + t * 168 + ((l - 1) / 10) * 50.0f;
            WorldSprite(world, std::string(kThemes[t]) + " " + Level(l),
                        std::string(kThemes[t]) + "/board_" + Level(l), At(x, y), 0.44f);
        }
    }
    const char* icons[] = {"coin",  "energy",  "clock",    "gift_golden", "gift_diamond", "egg",
                           "crate", "wrapped", "settings", "shop",        "sell",         "hyper",
                           "video", "close",   "star",     "levelup",     "sound_on",     "sound_off",
                           "bell",  "globe",   "wheel",    "challenge",   "truck"};
    // Twelve icons fit a row, so the 23 here take two, at y 650 and 696. A 25th would open a third
    // row at 742, running into the digits at 760.
    int i = 0;
    for (const char* icon : icons) {
        float x = 34 + (i % 12) * 43.0f, y = 650 + (i / 12) * 46.0f;
        WorldSprite(world, std::string("icon ") + icon, std::string("icons/") + icon, At(x, y), 0.6f,
                    "Foreground");
        ++i;
    }
    for (int d = 0; d <= 9; ++d)
        WorldSprite(world, "digit " + std::to_string(d), "digits/" + std::to_string(d),
                    At(50 + d * 48.0f, 760), 0.8f);
    for (int t = 0; t < 3; ++t)
        for (int l = 0; l < 6; ++l) {
            // Steps of six give 1, 7, 13, 19 and 25; the last step would give 31, past the 30
            // levels of a theme, so it is pulled back to 30.
            int level = 1 + l * 6 - (l == 5 ? 1 : 0);
            WorldSprite(world, std::string("badge ") + kThemes[t] + Level(level),
                        std::string(kThemes[t]) + "/badge_" + Level(level),
                        At(40 + (t * 6 + l) * 26.6f + l * 2, 830), 0.5f);
        }
    // Every fourth level from 1 to 29, eight in all.
    for (int l = 0; l < 8; ++l)
        WorldSprite(world, "top " + Level(1 + l * 4), std::string("dragons/top_") + Level(1 + l * 4),
                    At(40 + l * 66.0f, 895), 0.8f);
}

void BuildWidgetsPage(Transform* world, Transform* ui) {
    using UF = UiFactory;
    UF::MakeImage(ui, "Panel", "ui/panel", {0.5f, 1}, {0, -330}, {500, 480});
    UF::MakeImage(ui, "Header", "ui/panel_header", {0.5f, 1}, {0, -112}, {360, 64});
    UF::MakeLabel(ui, "Header Label", "Widgets", {0.5f, 1}, {0, -108}, {300, 40}, 30);

    const char* buttons[] = {"ui/button_green", "ui/button_blue", "ui/button_orange", "ui/button_red"};
    const char* captions[] = {"Buy", "Pressed", "Shop", "Sell"};
    // The centres run from -180 to 180 in steps of 120; at 112 wide the buttons keep 8 px between
    // them.
    for (int i = 0; i < 4; ++i) {
        Button* b = UF::MakeButton(ui, std::string("Button ") + captions[i], buttons[i], captions[i],
                                   {0.5f, 1}, {-180.0f + i * 120, -180}, {112, 52}, 22);
        if (i == 1) b->targetGraphic()->stateTint = b->pressedColor;  // how a held button looks
    }
    Button* off = UF::MakeButton(ui, "Button Disabled", "ui/button_grey", "Disabled", {0.5f, 1}, {-120, -244},
                                 {150, 52}, 22);
    off->interactable(false);
    UF::MakeButton(ui, "Button Round", "ui/button_round", "", {0.5f, 1}, {10, -244}, {56, 56});
    // The icon lies over the round button, so it is no raycast target; otherwise it would take the
    // presses meant for the button.
    UF::MakeImage(ui, "Round Icon", "icons/settings", {0.5f, 1}, {10, -242}, {36, 36})->raycastTarget = false;

    for (int i = 0; i < 2; ++i) {
        Image* bg = UF::MakeImage(ui, i ? "Toggle Off" : "Toggle On", i ? "ui/toggle_off" : "ui/toggle_on",
                                  {0.5f, 1}, {100.0f + i * 76, -244}, {64, 36});
        // The picture was picked by hand above, so the state set here has to agree with it: index
        // 0 is on, index 1 off.
        bg->gameObject()->AddComponent<Toggle>()->SetIsOnWithoutNotify(i == 0);
    }
    UF::MakeSlider(ui, "Slider", {0.5f, 1}, {-80, -306}, {260, 22}, 0.65f);
    UF::MakeLabel(ui, "Slider Label", "Volume", {0.5f, 1}, {130, -306}, {140, 30}, 22);
    float fills[] = {0.25f, 0.6f, 1.0f};
    for (int i = 0; i < 3; ++i)
        UF::MakeFillBar(ui, "Bar " + std::to_string(i), {0.5f, 1}, {-80, -352.0f - i * 38}, {260, 28},
                        fills[i]);
    Image* radial = UF::MakeImage(ui, "Radial Clock", "ui/circle", {0.5f, 1}, {150, -390}, {86, 86},
                                  Color::Hex(0x4fc3f7));
    // The fill settings below count only for an image of the Filled type. An amount of 0.7 covers
    // 252 of the 360 degrees, and the smaller icon on the same centre leaves an 18 px rim in view.
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = 2;
    radial->fillAmount(0.7f);
    UF::MakeImage(ui, "Clock Icon", "icons/clock", {0.5f, 1}, {150, -390}, {50, 50});

    // A faded group: everything under it at half strength.
    RectTransform* faded = UF::Rect(ui, "Faded Group", {0.5f, 1}, {0, -500}, {420, 56});
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.45f;
    // The toast and its label hang from the group, not from the page, or the group's alpha would
    // not reach them.
    UF::MakeImage(faded->transform(), "Faded Toast", "ui/toast", {0.5f, 0.5f}, {0, 0}, {420, 56});
    UF::MakeLabel(faded->transform(), "Faded Label", "Canvas group at 45%", {0.5f, 0.5f}, {0, 0}, {400, 40},
                  22);

    const char* hello[] = {"English: Merge and race!",      "简体中文：合并并比赛！",
                           "繁體中文：合併並比賽！",        "Français : Fusionne et fonce !",
                           "Deutsch: Verschmelzen, rasen!", "Italiano: Unisci e corri!",
                           "日本語：合体してレース！",      "Português: Junta e acelera!",
                           "Русский: Объединяй и мчись!",   "Español: ¡Fusiona y corre!"};
    UF::LabelStyle style;
    style.fontSize = 21;
    style.alignment = Text::Alignment::MiddleLeft;
    style.outline = true;
    // Two columns and five rows: label 7 goes to column 1, row 3, at x 400 and y -682. The count
    // is a literal, so it has to follow the list of greetings.
    for (int i = 0; i < 10; ++i)
        UF::MakeLabel(ui, "Language " + std::to_string(i), hello[i], {0, 1},
                      {150.0f + (i % 2) * 250, -580.0f - (i / 2) * 34}, {245, 32}, style);

    // Effects in the world: a sparkle fountain, a racer with its trail on a path, a creature to drag.
    GameObject* fountain = World::Current().Create("Sparkles", world);
    fountain->transform()->position(At(440, 880));
    auto* ps = fountain->AddComponent<ParticleSystem>();
    ps->sprite = Resources::GetSprite("particles/star");
    ps->startColor = Color::Hex(0xffe066);
    ps->rateOverTime = 18;
    ps->startSpeedMin = 0.6f;
    ps->startSpeedMax = 1.4f;
    ps->startSizeMin = 0.12f;
    ps->startSizeMax = 0.28f;
    ps->spreadAngle = 35;
    ps->gravity = 0.8f;
    // At 18 a second, each living 1.4 seconds, about 25 sparkles are in the air at once.
    ps->startLifetime = 1.4f;
    ps->sortingLayerName = "Effects";

    GameObject* racer = WorldSprite(world, "Racer", "dinosaurs/top_18", At(60, 800), 0.9f);
    auto* trail = racer->AddComponent<TrailRenderer>();
    trail->startColor = Color::Hex(0xff7043, 0.9f);
    trail->endColor = Color::Hex(0xffca28, 0);
    trail->width = 0.22f;
    // The trail keeps 0.6 seconds of a 5 second lap, about an eighth of it, and fades out towards
    // its old end because the end colour has no alpha.
    trail->time = 0.6f;
    trail->sortingLayerName = "Track";
    // The path ends on the point where the racer starts, so the endless loop restarts without a
    // jump. Linear easing keeps it from slowing down and speeding up again at that seam on each
    // lap.
    Tweens::DOPath(racer->transform(), {At(60, 800), At(300, 760), At(300, 900), At(60, 900), At(60, 800)},
                   5.0f, PathType::CatmullRom, PathMode::TopDown2D, 10)
        .SetEase(Ease::Linear)
        .SetLoops(-1);

    GameObject* pad = WorldSprite(world, "Pad", "board/spot_highlight", At(440, 790), 0.8f, "Track");
    pad->tag("Pad");
    auto* padTrigger = pad->AddComponent<CircleCollider2D>();
    padTrigger->radius = 0.45f;
    // As a trigger the pad lets the creature be dragged onto it instead of blocking it.
    padTrigger->isTrigger = true;
    GameObject* creature = WorldSprite(world, "Creature", "dragons/board_20", At(340, 830), 0.8f);
    // The driver's "draggables" dump finds objects by this tag; without it a script could not ask
    // where the creature is.
    creature->tag("Draggable");
    creature->AddComponent<CircleCollider2D>()->radius = 0.5f;
    creature->AddComponent<Rigidbody2D>();
    creature->AddComponent<Draggable>();
}

// The simpler two-ring wheel over both pages, opened from the top strip.
void BuildSpinner(Transform* strip) {
    // A canvas of its own, ordered 5 against the showcase canvas's 0, puts the wheel above both
    // pages and out of reach of the page swap.
    Canvas* canvas = UiFactory::MakeCanvas("Spinner Canvas", 5);
    DoubleSpinnerController* spinner = SpinnerControllerBuilder::Build(canvas->transform());
    Button* open = UiFactory::MakeButton(strip, SpinnerControllerBuilder::kOpenButtonName, "icons/wheel", "",
                                         {0, 1}, {40, -36}, {60, 60});
    // The listener keeps a Ref and tests it on each click, so a click after the spinner is gone
    // does nothing.
    Ref<DoubleSpinnerController> ref(spinner);
    open->onClick.AddListener([ref] {
        if (ref) ref->ShowSpinner();
    });
}

}  // namespace

void ShowcaseScene::Build(World& world) {
    world.Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Hex(0x23395b);
    // WorldSprite creates its object in World::Current(), so the world passed in must be the
    // current one, or the scene would be split between two worlds.
    WorldSprite(nullptr, "Background", "bg/fish", {0, 0, 0}, 1.0f, "Background");

    Canvas* canvas = UiFactory::MakeCanvas("Showcase Canvas", 0);
    Transform* ui = canvas->transform();
    UiFactory::MakeImage(ui, "Top Strip", "ui/hud_strip", {0.5f, 1}, {0, -36}, {540, 72});
    UiFactory::MakeLabel(ui, "Title", "Merge Derby showcase", {0.5f, 1}, {-20, -36}, {300, 44}, 28);

    GameObject* piecesWorld = world.Create("Pieces Page");
    GameObject* piecesUi = UiFactory::Fill(ui, "Pieces Page UI")->gameObject();
    BuildPiecesPage(piecesWorld->transform(), piecesUi->transform());

    GameObject* widgetsWorld = world.Create("Widgets Page");
    GameObject* widgetsUi = UiFactory::Fill(ui, "Widgets Page UI")->gameObject();
    BuildWidgetsPage(widgetsWorld->transform(), widgetsUi->transform());
    // The page is built in full first and then hidden, both halves, so the scene opens on the
    // pieces.
    widgetsWorld->SetActive(false);
    widgetsUi->SetActive(false);

    Button* next =
        UiFactory::MakeButton(ui, "Next Page", "ui/button_blue", "Next", {1, 1}, {-70, -36}, {110, 48}, 22);
    Ref<GameObject> pw(piecesWorld), pu(piecesUi), ww(widgetsWorld), wu(widgetsUi);
    next->onClick.AddListener([pw, pu, ww, wu] {
        // Read once, before anything is switched: the pieces root alone decides, and the other
        // three follow it. On the first click it is active, so the pieces go off and the widgets
        // come on; the second click reverses that.
        bool showWidgets = pw->activeSelf();
        pw->SetActive(!showWidgets);
        pu->SetActive(!showWidgets);
        ww->SetActive(showWidgets);
        wu->SetActive(showWidgets);
    });
    // The canvas itself is passed as the strip, so the wheel button stays in view on both pages.
    BuildSpinner(ui);
}
