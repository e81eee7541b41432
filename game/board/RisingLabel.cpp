/*
 * Turns a world point into a place on the label's screen canvas, moves the label below its
 * neighbours, then lets it rise and fade. A list of placed labels lives across calls: the height
 * search prunes and reads it, and the new label joins it only afterwards.
 */
#include "game/board/RisingLabel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kLabelDepth = -5;
constexpr float kLabelRise = 70;
constexpr float kLabelSpacing = 28;

// Stops tweens left from the label's earlier use and restores the alpha they lowered. The rise is
// linear, 70 units in one second, so labels keep their gaps.
void RiseAndFade(engine::RectTransform* rect, engine::Text* text) {
    auto& tweens = engine::World::Current().Get<engine::TweenManager>();
    tweens.Kill(rect);
    tweens.Kill(text);
    text->color.a = 1;
    engine::Ref<engine::RectTransform> moving(rect);
    engine::Tweens::To([moving] { return moving ? moving->anchoredPosition().y : 0.0f; },
                       [moving](float y) {
                           if (moving) moving->anchoredPosition({moving->anchoredPosition().x, y});
                       },
                       rect->anchoredPosition().y + kLabelRise, RisingLabel::kSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(rect);
    engine::Tweens::DOFade(text, 0, RisingLabel::kSeconds).SetEase(engine::Ease::InQuad);
}

// Where a new label may start: at `y`, or under the lowest label still rising near it.
float FreeLabelHeight(std::vector<engine::Ref<engine::RectTransform>>& rising, float x, float y) {
    std::erase_if(rising, [](const engine::Ref<engine::RectTransform>& r) {
        return !r || !r->gameObject()->activeInHierarchy();
    });
    // With y at 300, a neighbour at 310 gives 282, while one at 340 gives 312 and changes nothing.
    float free = y;
    for (const auto& other : rising)
        if (std::abs(other->anchoredPosition().x - x) < other->sizeDelta().x &&
            other->anchoredPosition().y - kLabelSpacing < free)
            free = std::min(free, other->anchoredPosition().y - kLabelSpacing);
    return free;
}

}  // namespace

void RisingLabel::Place(engine::GameObject* label, engine::Vec3 world, const std::string& text) {
    static std::vector<engine::Ref<engine::RectTransform>> rising;
    label->transform()->position({world.x, world.y, kLabelDepth});
    auto* textLabel = label->GetComponentInChildren<engine::Text>(true);
    if (!textLabel) return;
    textLabel->text = text;
    auto* rect = textLabel->gameObject()->GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera) return;
    engine::Vec2 screen = camera->WorldToScreenPoint(world);
    // A reused label may still be listed at its old position and would push itself down.
    std::erase_if(rising, [rect](const engine::Ref<engine::RectTransform>& r) { return r.get() == rect; });
    rect->SetAnchors({0, 0}, {0, 0});
    // Anchored at the lower left, the label counts y upwards, so the screen point's y is turned
    // over.
    const float y = static_cast<float>(engine::Screen::height()) - screen.y;
    rect->anchoredPosition({screen.x, FreeLabelHeight(rising, screen.x, y)});
    rising.emplace_back(rect);
    RiseAndFade(rect, textLabel);
}
