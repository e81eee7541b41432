/*
 * Places a caption right after another label's text, measuring again only when the shown text
 * changes.
 */
#include "game/scenes/TrailingCaption.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

void TrailingCaption::Start() {
    if (caption) caption->pivot({0, caption->pivot().y});
}

float TrailingCaption::LeadWidth() const {
    if (!lead) return -1;
    const float w = engine::TextMetrics::LineWidth(*lead);
    if (w < 0) return -1;
    auto* rect = lead->gameObject()->GetComponent<engine::RectTransform>();
    return rect ? std::min(w, rect->sizeDelta().x) : w;
}

void TrailingCaption::LateUpdate() {
    if (!lead || !caption) return;
    // The flag lets the first pass run even for an empty label, whose text already equals the
    // initial placedFor_.
    if (placedOnce_ && lead->shownText() == placedFor_) return;
    auto* leadRect = lead->gameObject()->GetComponent<engine::RectTransform>();
    float width = LeadWidth();
    // Nothing is recorded on failure, so the next frame tries again.
    if (!leadRect || width < 0) return;
    placedFor_ = lead->shownText();
    placedOnce_ = true;
    // A rect 80 wide at x 100 with pivot 0.5 starts at 60.
    const float leadLeft = leadRect->anchoredPosition().x - leadRect->sizeDelta().x * leadRect->pivot().x;
    caption->anchoredPosition({leadLeft + width + gap, caption->anchoredPosition().y});
}
