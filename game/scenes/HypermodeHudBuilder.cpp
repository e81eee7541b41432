/*
 * Builds the hypermode controls on their own canvas, sorted at 2 and so above the level HUD at 0,
 * and stores them in the game controller's fields. Places are fixed in code as offsets from the
 * bottom right corner, not read from a layout file. The effect, the time left, the flash and the
 * pointer are created inactive, so at first only the button and the energy bar are seen.
 */
#include "game/scenes/HypermodeHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/GameController.h"
#include "game/rewards/CM_AdController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"
#include "game/ui/HypermodeIndicator.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

void HypermodeHudBuilder::Build(Transform* uiSpace, GameController* game, CM_AdController* ads) {
    Canvas* canvas = K::SpaceCanvas(uiSpace, "HypermodeUI", 2);
    Transform* ui = canvas->transform();
    Button* button = UF::MakeButton(ui, "HypermodeButton", "icons/hyper", "", {1, 0}, {-58, 190}, {84, 84});
    game->hypermodeButtonImg = button->gameObject()->GetComponent<Image>();
    game->defaultHypermodeImg = Resources::GetSprite("icons/hyper");
    game->defaultHypermodeImg.name = "icons/hyper";
    game->hypermodeExtensionImg = Resources::GetSprite("icons/video");
    game->hypermodeExtensionImg.name = "icons/video";
    engine::Ref<GameController> ref(game);
    engine::Ref<CM_AdController> adsRef(ads);
    button->onClick.AddListener([ref, adsRef] {
        // The controller is tested first, as both branches call it. With no ad controller a press
        // counts as an ordinary one; the extension is chosen only when an ad controller exists and
        // refuses.
        if (!ref) return;
        if (adsRef && !adsRef->CanUseHyperMode())
            ref->HypermodeExtensionPressed();
        else
            ref->HypermodePressed();
    });
    Slider* bar = UF::MakeSlider(ui, "EnergyBar", {1, 0}, {-58, 300}, {120, 18}, 0);
    // Turned upright, the 120 length becomes the height. Centred at 300 it starts at 240, just
    // above the button's top edge at 190 + 42 = 232.
    bar->transform()->localEulerAngles({0, 0, 90});
    game->hypermodeSlider = bar;
    RectTransform* frame = UF::Rect(ui, "EnergyFrame", {1, 0}, {-20, 300}, {20, 120});
    frame->pivot({0.5f, 1});
    Image* fx =
        UF::MakeImage(frame->transform(), "HypermodeFx", "particles/glow", {0.5f, 1}, {0, 0}, {36, 36});
    fx->gameObject()->SetActive(false);
    game->hypermodeFx = fx->gameObject();
    GameObject* remaining = UF::Rect(ui, "HypermodeTime", {1, 0}, {-58, 130}, {100, 30})->gameObject();
    game->hypermodeTimeRemaining =
        UF::MakeLabel(remaining->transform(), "Label", "0:00", {0.5f, 0.5f}, {}, {100, 30}, 22);
    remaining->SetActive(false);
    game->hypermodeTimeRemainingParent = remaining;
    Image* overlay = UF::MakeImage(ui, "HypermodeCanvas", "ui/white", {0.5f, 0.5f}, {}, {540, 960},
                                   Color(1, 0.55f, 0.1f, 0));
    // Without this the overlay would take presses from the controls under it while active.
    overlay->raycastTarget = false;
    TweenAnimation* flash =
        K::AddAnimation(overlay->gameObject(), "HyperModeCanvas", TweenAnimationType::Fade, 0.35f);
    flash->endAlpha = 0.35f;
    // Two yoyo loops go up to 0.35 alpha and back to 0, so one flash lasts 2 x 0.35 = 0.7 seconds
    // and leaves the overlay clear.
    flash->loops = 2;
    flash->loopType = LoopType::Yoyo;
    flash->colorTarget = overlay;
    overlay->gameObject()->SetActive(false);
    game->hypermodeCanvasObject = overlay->gameObject();
    // Beside the button, pointing at it.
    Image* pointer =
        UF::MakeImage(ui, "HypermodeIndicator", "track/arrow_full", {1, 0}, {-122, 190}, {40, 30});
    pointer->gameObject()->AddComponent<HypermodeIndicator>();
    pointer->gameObject()->SetActive(false);
    game->hypermodeIndicator = pointer->gameObject();
}
