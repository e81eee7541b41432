#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"

namespace engine {

// A text label drawn with SDL2_ttf inside its RectTransform.
//
// The text is rasterised white at fontSize x the renderer's pixel scale (crisp
// on high-DPI screens) and tinted when drawn, so colour tweens and shadows reuse
// one texture; an outline is a second one made of the font's glyph outlines.
// The textures are kept per renderer and rebuilt only when the text, size,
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
    // TextFit::kSmallestShare of fontSize, then narrows the glyphs a little before shrinking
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

    // Call before an SDL renderer is destroyed: its textures go with it, and the
    // labels must not touch them afterwards.
    static void ForgetRenderer(SDL_Renderer* renderer);

  private:
    struct CachedTexture {
        SDL_Renderer* renderer = nullptr;
        std::string key;
        SDL_Texture* texture = nullptr;
        Vec2 logicalSize{};
        // With the outline effect: the glyphs' outline, `outlineMargin` logical pixels larger on
        // every side than `texture`.
        SDL_Texture* outline = nullptr;
        float outlineMargin = 0;
        float squeeze = 1;
    };

    CachedTexture* TextureFor(RenderContext& ctx, const std::string& shown, float wrapWidth, Vec2 box);
    bool Rasterise(CachedTexture& entry, const std::string& shown, const std::string& font, int pixelSize,
                   float pixelScale, int wrapPx, Vec2 box);
    RectF BlockRect(Vec2 blockSize) const;
    void DrawCopy(RenderContext& ctx, SDL_Texture* texture, RectF block, Vec2 offset, Color tint);
    void DrawOutline(RenderContext& ctx, const CachedTexture& entry, RectF block, Color shade);
    void RasteriseOutline(CachedTexture& entry, const TextFit::Request& request, const TextFit::Result& fit,
                          float pixelScale);
    int OutlinePixels(float pixelScale) const;
    static void Release(CachedTexture& entry);

    std::vector<CachedTexture> cache_;
    Layout lastLayout_;
};

}  // namespace engine
