/*
 * Checks how labels become pictures and draw calls: when a picture is reused, how text wraps or
 * shrinks to its rect, and what effects, fonts and translation change. Most tests lay out one
 * label, draw it into a recording context and read sizes and positions from the recorded calls.
 * Raster work is measured as the difference in a shared counter, and line breaking is tested
 * directly on a font without a scene.
 */
#include <gtest/gtest.h>

#include "FakeRenderContext.h"
#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/localisation/Localization.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/TextFit.h"
#include "engine/render/sdl/TextRasterizer.h"
#include "engine/render/sdl/TtfLibrary.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

// The renderer outlives the world, as the window's does in the game.
struct TextScene {
    FakeRenderContext ctx{true, 2};
    UiTestScene scene;
    Text* label = nullptr;

    TextScene() {
        RectTransform* rt = scene.Add("Label");
        rt->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {300, 100});
        label = rt->gameObject()->AddComponent<Text>();
        label->text = "Collect 1.5K!";
    }
    // Clearing the calls before drawing means a test sees the last frame's draws alone, however
    // many frames it ran.
    void Frame() {
        scene.Layout();
        ctx.calls.clear();
        scene.ui().Draw(ctx);
    }
};

}  // namespace

TEST(Text, AnUnchangedLabelIsRasterisedOnce) {
    TextScene s;
    // The counter is static and also counts other tests' work, so only the difference from here on
    // means anything.
    int before = TextRasterizer::rasterizations();
    s.Frame();
    s.Frame();
    s.label->color = {1, 0, 0, 1};  // colour is a tint, not a new picture
    s.label->effect = Text::Effect::Shadow;
    s.Frame();
    EXPECT_EQ(TextRasterizer::rasterizations() - before, 1);
    EXPECT_EQ(s.ctx.calls.size(), 2u);  // shadow, then the text

    // New text needs one new picture; the second frame must reuse it, which keeps the total at 2.
    s.label->text = "Collect 2K!";
    s.Frame();
    s.Frame();
    EXPECT_EQ(TextRasterizer::rasterizations() - before, 2);
}

TEST(Text, IsRasterisedAtThePixelScaleAndDrawnInLogicalPixels) {
    TextScene s;
    s.label->alignment = Text::Alignment::UpperLeft;
    s.Frame();
    ASSERT_EQ(s.ctx.calls.size(), 1u);
    const RectF& d = s.ctx.calls[0].dst;
    // The 300 x 100 rect is centred on (270, 480), so its corner is at 270 - 150 = 120 and 480 -
    // 50 = 430.
    EXPECT_FLOAT_EQ(d.x, 120);  // the rect's left edge
    EXPECT_FLOAT_EQ(d.y, 430);  // and top edge
    EXPECT_GT(d.w, 50);
    EXPECT_LT(d.h, 50);  // a 24 px line, not the doubled raster size
}

TEST(Text, WrapsToTheRectWidthAndBreaksBetweenCjkCharacters) {
    TTF_Font* font = FontLibrary::Get(FontLibrary::kRegular, 24);
    ASSERT_NE(font, nullptr);
    auto lines = TextRasterizer::BreakLines(font, "Sorry, Ad is not available", 120);
    EXPECT_GT(lines.size(), 1u);
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        TtfLibrary::Loaded().SizeUTF8(font, line.c_str(), &w, &h);
        EXPECT_LE(w, 120) << line;
        // The space at which a line breaks is dropped, so it neither counts towards the width nor
        // shifts aligned text.
        EXPECT_NE(line.back(), ' ');
    }
    // An explicit newline splits the text even when the width given is 0.
    EXPECT_EQ(TextRasterizer::BreakLines(font, "a\nb", 0).size(), 2u);

    std::string cjk =
        "\xE6\x9A\x82\xE6\x97\xA0\xE5\xB9\xBF\xE5\x91\x8A\xE5\x8F\xAF\xE7\x94\xA8";  // no spaces
    EXPECT_EQ(FontLibrary::DefaultFontFor(cjk, false), FontLibrary::kCjk);
    TTF_Font* cjkFont = FontLibrary::Get(FontLibrary::kCjk, 24);
    ASSERT_NE(cjkFont, nullptr);
    // Six characters of roughly 24 px each need about 144 px, so a 60 px limit forces a break
    // although there is no space to break at.
    EXPECT_GT(TextRasterizer::BreakLines(cjkFont, cjk, 60).size(), 1u);
}

TEST(Text, BestFitShrinksTheFontToFitTheRect) {
    TextScene s;
    s.label->fontSize = 60;
    s.label->bestFit = true;
    // Without wrapping, a smaller font is the only way for the caption to fit the 300 px width;
    // the half pixel in the check allows for rounding.
    s.label->wrap = false;
    s.label->text = "A very long caption indeed";
    s.Frame();
    ASSERT_EQ(s.ctx.calls.size(), 1u);
    EXPECT_LE(s.ctx.calls[0].dst.w, 300.5f);
}

TEST(Text, AMissingFontLogsOnceAndDrawsNothing) {
    TextScene s;
    LogCapture log;
    s.label->fontPath = "/nonexistent/font.ttf";
    s.Frame();
    // Changing the text makes the label need a new picture, so the missing font is met again; the
    // error must still be logged just once.
    s.label->text = "Other";
    s.Frame();
    EXPECT_TRUE(s.ctx.calls.empty());
    int errors = 0;
    for (const LogLine& line : log.Lines())
        if (line.level == LogLevel::Error && line.text.find("/nonexistent/font.ttf") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

TEST(Text, ALocalisedLabelFollowsTheLanguage) {
    // The language and its tables are global, so they are reset here and again at the end to keep
    // them from leaking into other tests.
    Localization::Reset();
    const std::string chinese = Localization::Languages()[1].code;
    Localization::SetTable(chinese, {{"Collect", "\xE9\xA2\x86\xE5\x8F\x96"}});
    TextScene s;
    s.label->text = "Collect";
    s.label->localise = true;
    int before = TextRasterizer::rasterizations();
    s.Frame();
    EXPECT_EQ(s.label->shownText(), "Collect");
    // The label's text stays the lookup key. Switching language alone must change the shown text
    // and cost one more picture, making 2 over the three frames.
    ASSERT_TRUE(Localization::SetLanguageCode(chinese));
    s.Frame();
    s.Frame();
    EXPECT_EQ(s.label->shownText(), "\xE9\xA2\x86\xE5\x8F\x96");
    EXPECT_EQ(TextRasterizer::rasterizations() - before, 2);
    EXPECT_EQ(s.ctx.calls.size(), 1u);
    Localization::Reset();
}

namespace {

// One label to fit: box is the rect's size in logical pixels, and name becomes the suffix of the
// generated test's name.
struct FitCase {
    const char* name;
    const char* text;
    int fontSize;
    Vec2 box;
    bool wrap;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter, instead
// of dumping the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.text << " at " << c.fontSize << " in " << c.box.x << "x" << c.box.y;
}

// The height of one line of `text` at `fontSize`, drawn at pixel scale 2.
float LineHeight(const std::string& text, int fontSize) {
    // The font is opened at twice the size, as the renderer does at pixel scale 2, and the height
    // halved back to logical pixels. A font that can't be loaded gives 0.
    TTF_Font* font = FontLibrary::Get(FontLibrary::DefaultFontFor(text, true), fontSize * 2);
    return font ? TtfLibrary::Loaded().FontHeight(font) / 2.0f : 0;
}

class TextFitting : public ::testing::TestWithParam<FitCase> {};

}  // namespace

// Words stay whole and inside the rect, at no less than the smallest share of the font size.
TEST_P(TextFitting, AWordStaysWholeInsideTheRectAtAReadableSize) {
    const FitCase& c = GetParam();
    TextScene s;
    s.label->rectTransform()->SetPointAnchor({0.5f, 0.5f}, {0, 0}, c.box);
    s.label->text = c.text;
    s.label->fontSize = c.fontSize;
    s.label->bold = true;
    s.label->bestFit = true;
    s.label->wrap = c.wrap;
    s.Frame();
    ASSERT_EQ(s.ctx.calls.size(), 1u);
    const RectF& block = s.ctx.calls[0].dst;
    EXPECT_LE(block.w, c.box.x + 0.5f);
    EXPECT_LE(block.h, c.box.y + 0.5f);
    // Measured at the requested size, not the fitted one, so the comparisons below show how far
    // the label was shrunk.
    const float line = LineHeight(c.text, c.fontSize);
    // Two lines at the full font size would be about twice this height, well over the limit of
    // 1.5.
    EXPECT_LT(block.h, 1.5f * line) << "one line";
    EXPECT_GE(block.h, TextFit::kSmallestShare * line - 1) << "readable";
}

// The two buttons may wrap, so a long word could be split there; the caption may not, so it has to
// shrink to fit 120 px.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextFitting,
    ::testing::Values(FitCase{"PortugueseButton", "FANT\xC3\x81STICO!", 28, {204, 70}, true},
                      FitCase{"ItalianButton", "FANTASTICO!", 28, {204, 70}, true},
                      FitCase{"RussianCaption",
                              "\xD0\x9D\xD0\xB0\xD0\xBF\xD0\xBE\xD0\xBC\xD0\xB8\xD0\xBD\xD0\xB0"
                              "\xD0\xBD\xD0\xB8\xD1\x8F",
                              22,
                              {120, 40},
                              false}),
    CaseNames::ByField(&FitCase::name));

// The outline is the font's own glyph outline, as wide round thin Chinese strokes as round heavy
// Latin ones: one picture larger than the text by the outline's width on every side.
TEST(Text, AnOutlineGoesRoundEverySideOfChineseAndLatinAlike) {
    for (const char* text : {"Buy", "\xE8\xB4\xAD\xE4\xB9\xB0"}) {
        TextScene s;
        s.label->text = text;
        s.label->effect = Text::Effect::Outline;
        s.label->effectDistance = {1.5f, -1.5f};
        s.Frame();
        ASSERT_EQ(s.ctx.calls.size(), 2u) << text;  // the outline, then the text
        const RectF& outline = s.ctx.calls[0].dst;
        const RectF& glyphs = s.ctx.calls[1].dst;
        // The left and top insets are 1.5 each. With the outline 3 px larger in both directions,
        // 1.5 px also remains on the right and at the bottom.
        EXPECT_FLOAT_EQ(glyphs.x - outline.x, 1.5f) << text;
        EXPECT_FLOAT_EQ(glyphs.y - outline.y, 1.5f) << text;
        EXPECT_FLOAT_EQ(outline.w - glyphs.w, 3.0f) << text;
        EXPECT_FLOAT_EQ(outline.h - glyphs.h, 3.0f) << text;
    }
}
