#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label inside its RectTransform.
//
// The text is rasterised white at fontSize x the renderer's pixel scale (crisp
// on high-DPI screens) and tinted when drawn, so colour tweens and shadows reuse
// one texture; an outline is a second one made of the font's glyph outlines.
// The textures are kept per render context and rebuilt only when the text, size,
// style, font, effect width or rect changes.
class Text : public Graphic {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    enum class Effect { None, Shadow, Outline };

    std::string text;
    // `text` is a localisation term: the label shows its translation in the
    // current language and follows language changes by itself.
    bool localise = false;
    int fontSize = 24;  // logical pixels
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;  // break lines to the rect's width; off lets them run over
    float lineSpacing = 1;
    // Fits the text to the rect: keeps words whole, shrinks the font to no less than
    // a share of fontSize, then narrows the glyphs a little before shrinking
    // further (never below minSize). See TextFit.
    bool bestFit = false;
    int minSize = 10;
    Effect effect = Effect::None;
    Color effectColor{0, 0, 0, 0.5f};
    // Logical pixels, y up: the shadow's offset; for an outline, x is its width.
    Vec2 effectDistance{1, -1};
    // Empty: DejaVu Sans (Bold), or the CJK font when the text has CJK characters.
    std::string fontPath;

    Text();
    ~Text() override;

    void Draw(RenderContext& ctx, float groupAlpha) override;
    // What the label shows: the text, or its translation when localised.
    std::string shownText() const;

    // How the label was last rasterised, for tests and tools: the pixel size, the number of
    // lines, how far the glyphs were narrowed, whether a word had to be broken and the block's
    // size in logical pixels.
    struct Layout {
        int pixelSize = 0;
        int lineCount = 0;
        float squeeze = 1;
        bool wordsBroken = false;
        Vec2 size{};
    };
    const Layout& lastLayout() const { return lastLayout_; }

  private:
    struct CachedTexture {
        uint64_t context = 0;  // RenderContext::serial() of the context that made the textures
        std::string key;
        TextureId texture = kNoTexture;
        Vec2 logicalSize{};
        // With the outline effect: the glyphs' outline, `outlineMargin` logical pixels larger on
        // every side than `texture`.
        TextureId outline = kNoTexture;
        float outlineMargin = 0;
        float squeeze = 1;
    };

    CachedTexture* TextureFor(RenderContext& ctx, const std::string& shown, float wrapWidth, Vec2 box);
    bool Rasterise(RenderContext& ctx, CachedTexture& entry, const std::string& shown,
                   const std::string& font, int pixelSize, float pixelScale, int wrapPx, Vec2 box);
    RectF BlockRect(Vec2 blockSize) const;
    void DrawCopy(RenderContext& ctx, TextureId texture, RectF block, Vec2 offset, Color tint);
    void DrawOutline(RenderContext& ctx, const CachedTexture& entry, RectF block, Color shade);
    int OutlinePixels(float pixelScale) const;
    static void Release(CachedTexture& entry);

    std::vector<CachedTexture> cache_;
    Layout lastLayout_;
};

}  // namespace engine
