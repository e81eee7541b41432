#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {
namespace {

std::set<Text*>& AllLabels() {
    static std::set<Text*> labels;
    return labels;
}

int Column(Text::Alignment a) {
    return static_cast<int>(a) % 3;
}
int Row(Text::Alignment a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

// Text is decoration unless a screen says otherwise; a label on a button must not hide the button.
Text::Text() {
    raycastTarget = false;
    AllLabels().insert(this);
}

Text::~Text() {
    AllLabels().erase(this);
    for (CachedTexture& entry : cache_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

void Text::ForgetRenderer(SDL_Renderer* renderer) {
    for (Text* label : AllLabels())
        std::erase_if(label->cache_, [renderer](const CachedTexture& e) { return e.renderer == renderer; });
}

std::string Text::shownText() const {
    return localise ? Localization::Translate(text) : text;
}

void Text::Draw(RenderContext& ctx, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty() || !ctx.renderer()) return;
    std::string shown = shownText();
    Color tint = DrawColor(groupAlpha);
    if (tint.a <= 0) return;
    Vec2 box = rt->size();
    CachedTexture* entry = TextureFor(ctx, shown, wrap ? box.x : 0, box);
    if (!entry || !entry->texture) return;
    RectF block = BlockRect(entry->logicalSize);
    if (effect != Effect::None) {
        Color shade{effectColor.r, effectColor.g, effectColor.b, effectColor.a * tint.a};
        DrawCopy(ctx, entry->texture, block, effectDistance, shade);
        if (effect == Effect::Outline) DrawOutline(ctx, entry->texture, block, shade);
    }
    DrawCopy(ctx, entry->texture, block, {}, tint);
}

Text::CachedTexture* Text::TextureFor(RenderContext& ctx, const std::string& shown, float wrapWidth,
                                      Vec2 box) {
    float pixelScale = ctx.pixelScale() > 0 ? ctx.pixelScale() : 1;
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    int wrapPx = wrapWidth > 0 ? static_cast<int>(wrapWidth * pixelScale) : 0;
    std::string font = fontPath.empty() ? FontLibrary::DefaultFontFor(shown, bold) : fontPath;
    std::string key = shown + '\x1f' + font + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                      (bold ? "b" : "") + '\x1f' + std::to_string(wrapPx) + '\x1f' +
                      std::to_string(Column(alignment)) + '\x1f' + std::to_string(lineSpacing);
    if (bestFit)
        key += '\x1f' + std::to_string(minSize) + '\x1f' + std::to_string(std::lround(box.x * pixelScale)) +
               'x' + std::to_string(std::lround(box.y * pixelScale));

    auto it = std::find_if(cache_.begin(), cache_.end(),
                           [&](const CachedTexture& e) { return e.renderer == ctx.renderer(); });
    if (it == cache_.end()) it = cache_.insert(cache_.end(), CachedTexture{ctx.renderer()});
    if (it->key != key) {
        if (it->texture) SDL_DestroyTexture(it->texture);
        it->texture = nullptr;
        it->key = key;
        Rasterise(*it, shown, font, pixelSize, pixelScale, wrapPx, box);
    }
    return &*it;
}

bool Text::Rasterise(CachedTexture& entry, const std::string& shown, const std::string& font, int pixelSize,
                     float pixelScale, int wrapPx, Vec2 box) {
    TextFit::Request request;
    request.font = font;
    request.syntheticBold = bold && font == FontLibrary::kCjk;
    request.pixelSize = pixelSize;
    request.minPixelSize = std::max(1, static_cast<int>(std::lround(minSize * pixelScale)));
    request.wrapPx = wrapPx;
    request.boxWidthPx = static_cast<int>(std::lround(box.x * pixelScale));
    request.boxHeightPx = static_cast<int>(std::lround(box.y * pixelScale));
    request.lineSpacing = lineSpacing;
    TextFit::Result fit =
        bestFit ? TextFit::Fit(shown, request) : TextFit::AtSize(shown, request, pixelSize, true);
    if (!fit.font) return false;
    auto align = static_cast<TextRasterizer::Align>(Column(alignment));
    SDL_Surface* surface = TextRasterizer::Render(fit.font, fit.lines, align, lineSpacing);
    if (!surface) return false;
    entry.texture = SDL_CreateTextureFromSurface(entry.renderer, surface);
    entry.logicalSize = {surface->w / pixelScale * fit.squeeze, surface->h / pixelScale};
    lastLayout_ = {fit.pixelSize, static_cast<int>(fit.lines.size()), fit.squeeze, fit.wordsBroken,
                   entry.logicalSize};
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture != nullptr;
}

// The text block's place in the local rect (pivot origin, y up).
RectF Text::BlockRect(Vec2 blockSize) const {
    RectF r = rectTransform()->localRect();
    float x = Column(alignment) == 0   ? r.x
              : Column(alignment) == 1 ? r.x + (r.w - blockSize.x) * 0.5f
                                       : r.x + r.w - blockSize.x;
    float y = Row(alignment) == 0   ? r.y + r.h - blockSize.y
              : Row(alignment) == 1 ? r.y + (r.h - blockSize.y) * 0.5f
                                    : r.y;
    return {x, y, blockSize.x, blockSize.y};
}

// Eight copies round the glyphs: the four diagonals alone leave gaps beside the thin straight
// strokes of Chinese and Japanese characters, so those labels looked unoutlined.
void Text::DrawOutline(RenderContext& ctx, SDL_Texture* texture, RectF block, Color shade) {
    const float dx = effectDistance.x, dy = effectDistance.y;
    for (Vec2 offset :
         {Vec2{-dx, dy}, Vec2{dx, -dy}, Vec2{-dx, -dy}, Vec2{dx, 0}, Vec2{-dx, 0}, Vec2{0, dy}, Vec2{0, -dy}})
        DrawCopy(ctx, texture, block, offset, shade);
}

void Text::DrawCopy(RenderContext& ctx, SDL_Texture* texture, RectF block, Vec2 offset, Color tint) {
    block.x += offset.x;
    block.y += offset.y;
    UiMatrix::Placed placed = rectTransform()->localToScreen().Place(block);
    ctx.DrawTexture(texture, placed.dst, tint, placed.angleDeg, {0.5f, 0.5f});
}

}  // namespace engine
