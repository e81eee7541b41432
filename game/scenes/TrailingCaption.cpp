#include "game/scenes/TrailingCaption.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void TrailingCaption::Start() {
    if (caption) caption->pivot.x = 0;
}

float TrailingCaption::LeadWidth() const {
    if (!lead) return -1;
    const std::string shown = lead->shownText();
    if (shown.empty()) return 0;
    const std::string font =
        lead->fontPath.empty() ? engine::FontLibrary::DefaultFontFor(shown, lead->bold) : lead->fontPath;
    TTF_Font* ttf = engine::FontLibrary::Get(font, lead->fontSize);
    int w = 0, h = 0;
    if (!ttf || TTF_SizeUTF8(ttf, shown.c_str(), &w, &h) != 0) return -1;
    auto* rect = lead->gameObject()->GetComponent<engine::RectTransform>();
    return rect ? std::min(static_cast<float>(w), rect->sizeDelta.x) : static_cast<float>(w);
}

void TrailingCaption::LateUpdate() {
    if (!lead || !caption) return;
    if (placedOnce_ && lead->shownText() == placedFor_) return;
    auto* leadRect = lead->gameObject()->GetComponent<engine::RectTransform>();
    float width = LeadWidth();
    if (!leadRect || width < 0) return;
    placedFor_ = lead->shownText();
    placedOnce_ = true;
    const float leadLeft = leadRect->anchoredPosition.x - leadRect->sizeDelta.x * leadRect->pivot.x;
    caption->anchoredPosition.x = leadLeft + width + gap;
}
