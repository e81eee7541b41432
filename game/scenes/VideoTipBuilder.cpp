#include "game/scenes/VideoTipBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/VideoTipsController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

void VideoTipBuilder::Build(Transform* uiSpace) {
    Canvas* canvas = K::SpaceCanvas(uiSpace, "VideoTips", 15);
    Transform* ui = canvas->transform();
    // A dim over the board: it stops drags under the tip and fades with it.
    K::Shade(ui, "Dim", Color(0.02f, 0.04f, 0.1f, 0), "Unlock", 0.65f, 0.25f);
    Image* panel = UF::MakeImage(ui, "Panel", "ui/panel", {0.5f, 0.5f}, {}, {420, 340});
    // The panel grows in from nothing and shrinks back to nothing as the tip closes.
    panel->transform()->localScale({0, 0, 1});
    TweenAnimation* open = K::AddAnimation(panel->gameObject(), "Unlock", TweenAnimationType::Scale, 0.25f);
    open->endValue = {1, 1, 1};
    open->ease = Ease::OutBack;
    UF::LabelStyle title;
    title.fontSize = 26;
    title.localise = true;
    // Narrower than the panel, so a long question wraps clear of the close button.
    UF::MakeLabel(panel->transform(), "Title", "Fill the energy bar?", {0.5f, 1}, {0, -72}, {310, 76}, title);
    UF::MakeImage(panel->transform(), "Icon", "icons/hyper", {0.5f, 0.5f}, {0, 4}, {88, 88})->raycastTarget =
        false;
    Button* video = UF::MakeButton(panel->transform(), "VideoButton", "ui/button_green", "Watch", {0.5f, 0},
                                   {0, 62}, {220, 72});
    Button* close =
        UF::MakeButton(panel->transform(), "CloseButton", "icons/close", "", {1, 1}, {-30, -30}, {44, 44});
    auto* tips = canvas->gameObject()->AddComponent<VideoTipsController>();
    tips->bgAnim = canvas->gameObject();
    tips->videoBtn = video->gameObject();
    engine::Ref<VideoTipsController> ref(tips);
    video->onClick.AddListener([ref] {
        if (ref) ref->BtnOfVideo();
    });
    close->onClick.AddListener([ref] {
        if (ref) ref->BtnOfClose();
    });
}
