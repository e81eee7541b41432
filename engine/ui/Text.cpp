#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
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
        if (effect == Effect::Outline) {
            DrawCopy(ctx, entry->texture, block, {-effectDistance.x, effectDistance.y}, shade);
            DrawCopy(ctx, entry->texture, block, {effectDistance.x, -effectDistance.y}, shade);
            DrawCopy(ctx, entry->texture, block, {-effectDistance.x, -effectDistance.y}, shade);
        }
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
        key += '\x1f' + std::to_string(minSize) + 'x' + std::to_string(std::lround(box.y * pixelScale));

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
    bool synthetic = bold && font == FontLibrary::kCjk;
    int minPx = std::max(1, static_cast<int>(std::lround(minSize * pixelScale)));
    TTF_Font* ttf = FontLibrary::Get(font, pixelSize, synthetic);
    std::vector<std::string> lines = TextRasterizer::BreakLines(ttf, shown, wrapPx);
    // Best fit: step down until the block fits the rect (the smallest size is used even if it does not).
    while (ttf && bestFit && pixelSize > minPx) {
        SDL_Point size = TextRasterizer::Measure(ttf, lines, lineSpacing);
        bool fits = size.y <= box.y * pixelScale && (wrapPx > 0 || size.x <= box.x * pixelScale);
        if (fits) break;
        ttf = FontLibrary::Get(font, --pixelSize, synthetic);
        lines = TextRasterizer::BreakLines(ttf, shown, wrapPx);
    }
    if (!ttf) return false;
    auto align = static_cast<TextRasterizer::Align>(Column(alignment));
    SDL_Surface* surface = TextRasterizer::Render(ttf, lines, align, lineSpacing);
    if (!surface) return false;
    entry.texture = SDL_CreateTextureFromSurface(entry.renderer, surface);
    entry.logicalSize = {surface->w / pixelScale, surface->h / pixelScale};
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

void Text::DrawCopy(RenderContext& ctx, SDL_Texture* texture, RectF block, Vec2 offset, Color tint) {
    block.x += offset.x;
    block.y += offset.y;
    UiMatrix::Placed placed = rectTransform()->localToScreen().Place(block);
    ctx.DrawTexture(texture, placed.dst, tint, placed.angleDeg, {0.5f, 0.5f});
}

}  // namespace engine
