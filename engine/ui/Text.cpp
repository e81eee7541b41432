/*
 * Draws a label from textures cached per render context. Draw resolves the shown text and tint,
 * TextureFor builds a key from what affects the pixels and calls Rasterise when it differs, and
 * the block is then aligned in the rect and drawn through the element's matrix. Rasterising works
 * in device pixels while placement works in logical pixels, so sizes are multiplied by the pixel
 * scale on the way in and divided by it on the way out.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/TextFit.h"
#include "engine/render/sdl/TextRasterizer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::set<Text*>& AllLabels() {
    static std::set<Text*> labels;
    return labels;
}

// Column and Row rely on the order of Alignment, three per row: MiddleRight is 5, giving column 2
// and row 1.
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
    for (CachedTexture& entry : cache_) Release(entry);
}

// A context that is gone took its textures with it.
void Text::Release(CachedTexture& entry) {
    if (RenderContext* ctx = RenderContext::Live(entry.context)) {
        ctx->DestroyTexture(entry.texture);
        ctx->DestroyTexture(entry.outline);
    }
    // Cleared even when the context is gone, so a stale handle is neither drawn nor destroyed
    // twice.
    entry.texture = kNoTexture;
    entry.outline = kNoTexture;
}

std::string Text::shownText() const {
    // Looked up on each call, so a language change alters the cache key and the label is rebuilt
    // at its next draw.
    return localise ? Localization::Translate(text) : text;
}

void Text::Draw(RenderContext& ctx, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty() || !ctx.producesPixels()) return;
    std::string shown = shownText();
    Color tint = DrawColor(groupAlpha);
    // A fully faded label returns before any rasterising is done.
    if (tint.a <= 0) return;
    Vec2 box = rt->size();
    CachedTexture* entry = TextureFor(ctx, shown, wrap ? box.x : 0, box);
    if (!entry || !entry->texture) return;
    RectF block = BlockRect(entry->logicalSize);
    if (effect != Effect::None) {
        // Scaled by the text's alpha so the effect fades along with it: 0.5 under a tint of 0.4
        // gives 0.2. The effect is drawn first, to lie behind the text.
        Color shade{effectColor.r, effectColor.g, effectColor.b, effectColor.a * tint.a};
        if (effect == Effect::Outline)
            DrawOutline(ctx, *entry, block, shade);
        else
            DrawCopy(ctx, entry->texture, block, effectDistance, shade);
    }
    DrawCopy(ctx, entry->texture, block, {}, tint);
}

Text::CachedTexture* Text::TextureFor(RenderContext& ctx, const std::string& shown, float wrapWidth,
                                      Vec2 box) {
    float pixelScale = ctx.pixelScale() > 0 ? ctx.pixelScale() : 1;
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    int wrapPx = wrapWidth > 0 ? static_cast<int>(wrapWidth * pixelScale) : 0;
    std::string font = fontPath.empty() ? FontLibrary::DefaultFontFor(shown, bold) : fontPath;
    // Whatever changes the pixels must be in this key, or a stale texture stays in use. Colour is
    // left out because it is applied when drawing. The separator keeps neighbouring fields from
    // running together.
    std::string key = shown + '\x1f' + font + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                      (bold ? "b" : "") + '\x1f' + std::to_string(wrapPx) + '\x1f' +
                      std::to_string(Column(alignment)) + '\x1f' + std::to_string(lineSpacing) + '\x1f' +
                      std::to_string(effect == Effect::Outline ? OutlinePixels(pixelScale) : 0);
    // The box matters here because fitting depends on it; otherwise a change of height alone
    // causes no rebuild.
    if (bestFit)
        key += '\x1f' + std::to_string(minSize) + '\x1f' + std::to_string(std::lround(box.x * pixelScale)) +
               'x' + std::to_string(std::lround(box.y * pixelScale));

    // Dropped without Release, since these textures went with their context. This runs before the
    // search because erasing invalidates iterators.
    std::erase_if(cache_, [](const CachedTexture& e) { return !RenderContext::Live(e.context); });
    auto it = std::find_if(cache_.begin(), cache_.end(),
                           [&](const CachedTexture& e) { return e.context == ctx.serial(); });
    if (it == cache_.end()) it = cache_.insert(cache_.end(), CachedTexture{ctx.serial()});
    if (it->key != key) {
        Release(*it);
        // Stored before rasterising, so a failed attempt is not repeated each frame but waits
        // until the key changes.
        it->key = key;
        Rasterise(ctx, *it, shown, font, pixelSize, pixelScale, wrapPx, box);
    }
    return &*it;
}

bool Text::Rasterise(RenderContext& ctx, CachedTexture& entry, const std::string& shown,
                     const std::string& font, int pixelSize, float pixelScale, int wrapPx, Vec2 box) {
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
    PixelImage block =
        TextRasterizer::TakePixels(TextRasterizer::Render(fit.font, fit.lines, align, lineSpacing));
    if (block.empty()) return false;
    entry.texture = ctx.CreateTexture(block);
    // Narrowing is done by drawing the texture less wide: 300 pixels at scale 2 with squeeze 0.9
    // become 135 logical pixels, while the height is not squeezed.
    entry.logicalSize = {block.width / pixelScale * fit.squeeze, block.height / pixelScale};
    lastLayout_ = {fit.pixelSize, static_cast<int>(fit.lines.size()), fit.squeeze, fit.wordsBroken,
                   entry.logicalSize};
    entry.squeeze = fit.squeeze;
    if (effect == Effect::Outline) {
        // The outline is drawn from the font's own glyph outlines, so it is as wide round the thin
        // strokes of Chinese and Japanese characters as round the heavy Latin ones.
        const int outlinePx = OutlinePixels(pixelScale);
        // Takes the fitted size, not the requested one, so the outline matches glyphs that bestFit
        // has shrunk.
        TTF_Font* outlined = FontLibrary::Get(request.font, fit.pixelSize, request.syntheticBold, outlinePx);
        PixelImage outline = TextRasterizer::TakePixels(
            TextRasterizer::RenderOutline(fit.font, outlined, outlinePx, fit.lines, align, lineSpacing));
        // Without an outline image the handle stays kNoTexture, and the label is drawn without its
        // outline.
        if (!outline.empty()) {
            entry.outline = ctx.CreateTexture(outline);
            entry.outlineMargin = static_cast<float>(outlinePx) / pixelScale;
        }
    }
    return entry.texture != kNoTexture;
}

int Text::OutlinePixels(float pixelScale) const {
    // A negative distance counts by its magnitude, and a thin outline at a low scale still gets
    // one pixel.
    return std::max(1, static_cast<int>(std::lround(std::fabs(effectDistance.x) * pixelScale)));
}

// The text block's place in the local rect (pivot origin, y up).
RectF Text::BlockRect(Vec2 blockSize) const {
    RectF r = rectTransform()->localRect();
    float x = Column(alignment) == 0   ? r.x
              : Column(alignment) == 1 ? r.x + (r.w - blockSize.x) * 0.5f
                                       : r.x + r.w - blockSize.x;
    // With y up, the upper row hangs from r.y + r.h. For a 40 high rect with pivot 0.5 and a 30
    // high block, y is -10, -15 or -20 for upper, middle and lower.
    float y = Row(alignment) == 0   ? r.y + r.h - blockSize.y
              : Row(alignment) == 1 ? r.y + (r.h - blockSize.y) * 0.5f
                                    : r.y;
    return {x, y, blockSize.x, blockSize.y};
}

void Text::DrawOutline(RenderContext& ctx, const CachedTexture& entry, RectF block, Color shade) {
    if (!entry.outline) return;
    const float margin = entry.outlineMargin;
    // The outline texture is narrowed together with the text, so its side margins shrink by the
    // same squeeze.
    RectF around{block.x - margin * entry.squeeze, block.y - margin, block.w + 2 * margin * entry.squeeze,
                 block.h + 2 * margin};
    DrawCopy(ctx, entry.outline, around, {}, shade);
}

void Text::DrawCopy(RenderContext& ctx, TextureId texture, RectF block, Vec2 offset, Color tint) {
    // Shifted in local space before mapping, so a shadow's offset turns and scales with the
    // element.
    block.x += offset.x;
    block.y += offset.y;
    UiMatrix::Placed placed = rectTransform()->localToScreen().Place(block);
    ctx.DrawTexture(texture, placed.dst, tint, placed.angleDeg, {0.5f, 0.5f});
}

}  // namespace engine
