#include <gtest/gtest.h>

#include "FakeRenderContext.h"
#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"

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
    void Frame() {
        scene.Layout();
        ctx.calls.clear();
        scene.ui().Draw(ctx);
    }
};

}  // namespace

TEST(Text, AnUnchangedLabelIsRasterisedOnce) {
    TextScene s;
    int before = TextRasterizer::rasterizations();
    s.Frame();
    s.Frame();
    s.label->color = {1, 0, 0, 1};  // colour is a tint, not a new picture
    s.label->effect = Text::Effect::Shadow;
    s.Frame();
    EXPECT_EQ(TextRasterizer::rasterizations() - before, 1);
    EXPECT_EQ(s.ctx.calls.size(), 2u);  // shadow, then the text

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
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        EXPECT_LE(w, 120) << line;
        EXPECT_NE(line.back(), ' ');
    }
    EXPECT_EQ(TextRasterizer::BreakLines(font, "a\nb", 0).size(), 2u);

    std::string cjk =
        "\xE6\x9A\x82\xE6\x97\xA0\xE5\xB9\xBF\xE5\x91\x8A\xE5\x8F\xAF\xE7\x94\xA8";  // no spaces
    EXPECT_EQ(FontLibrary::DefaultFontFor(cjk, false), FontLibrary::kCjk);
    TTF_Font* cjkFont = FontLibrary::Get(FontLibrary::kCjk, 24);
    ASSERT_NE(cjkFont, nullptr);
    EXPECT_GT(TextRasterizer::BreakLines(cjkFont, cjk, 60).size(), 1u);
}

TEST(Text, BestFitShrinksTheFontToFitTheRect) {
    TextScene s;
    s.label->fontSize = 60;
    s.label->bestFit = true;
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
    Localization::Reset();
    const std::string chinese = Localization::Languages()[1].code;
    Localization::SetTable(chinese, {{"Collect", "\xE9\xA2\x86\xE5\x8F\x96"}});
    TextScene s;
    s.label->text = "Collect";
    s.label->localise = true;
    int before = TextRasterizer::rasterizations();
    s.Frame();
    EXPECT_EQ(s.label->shownText(), "Collect");
    ASSERT_TRUE(Localization::SetLanguageCode(chinese));
    s.Frame();
    s.Frame();
    EXPECT_EQ(s.label->shownText(), "\xE9\xA2\x86\xE5\x8F\x96");
    EXPECT_EQ(TextRasterizer::rasterizations() - before, 2);
    EXPECT_EQ(s.ctx.calls.size(), 1u);
    Localization::Reset();
}
