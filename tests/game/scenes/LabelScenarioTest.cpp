// Every label of the level's screens, in each of the ten languages chosen live in the settings
// menu: it fits its rect with every word whole and stays readable.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/localisation/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/SdlRenderContext.h"
#include "engine/render/sdl/TextFit.h"
#include "engine/ui/Text.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/rewards/IdleEarningsPopupController.h"
#include "game/scenes/LevelDump.h"
#include "tests/game/scenes/LevelSceneHarness.h"
#include "tests/game/scenes/StartedGame.h"
#include "tests/support/CaseNames.h"

namespace {

constexpr float kSettled = 0.5f;  // opening animations have played

struct Language {
    const char* name;
    int index;  // the settings menu's language index
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

const auto kTenLanguages = ::testing::Values(
    Language{"English", 0}, Language{"ChineseSimplified", 1}, Language{"ChineseTraditional", 2},
    Language{"French", 3}, Language{"German", 4}, Language{"Italian", 5}, Language{"Japanese", 6},
    Language{"Portuguese", 7}, Language{"Russian", 8}, Language{"Spanish", 9});

// The frame drawn as a window at twice the logical resolution draws it, as on a phone.
class DoubleScaleWindow {
  public:
    // The surface is 1080 by 1920 for a logical screen of 540 by 960, matching the scale of 2
    // given to the context. The render system gets a bare pointer, so this object must live as
    // long as the context is installed.
    explicit DoubleScaleWindow(engine::World& world) : world_(world) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        context_ = std::make_unique<engine::SdlRenderContext>(renderer_, 2);
        world_.Get<engine::RenderSystem>().SetWindowContext(context_.get());
    }
    // Taken down from the user to the used: the render system lets go of the context first, then
    // the context goes, then the renderer it draws with, and last the surface the renderer draws
    // on.
    ~DoubleScaleWindow() {
        world_.Get<engine::RenderSystem>().SetWindowContext(nullptr);
        context_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Renders the world as it stands, without stepping it, so the checks see the very state the
    // test has reached.
    void Draw() { world_.Get<engine::RenderSystem>().Render(world_); }

  private:
    engine::World& world_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlRenderContext> context_;
};

// Draws the frame, then checks every label that was drawn in it (at least `minimum` of them).
void ExpectDrawnLabelsFit(engine::World& world, const std::string& screen, int minimum) {
    DoubleScaleWindow window(world);
    window.Draw();
    int checked = 0;
    for (engine::Text* text : world.FindObjectsOfType<engine::Text>()) {
        const engine::Text::Layout& layout = text->lastLayout();
        // Only labels that size themselves to their rect are checked. A pixel size of 0 marks one
        // that was not laid out, such as a label on a hidden screen.
        if (!text->bestFit || layout.pixelSize == 0) continue;
        ++checked;
        const engine::Vec2 box = text->rectTransform()->size();
        const std::string what =
            screen + ": \"" + text->shownText() + "\" (" + text->gameObject()->name() + ")";
        EXPECT_FALSE(layout.wordsBroken) << what;
        // Half a unit of slack keeps rounding in the measured text from failing a label that fits.
        EXPECT_LE(layout.size.x, box.x + 0.5f) << what;
        EXPECT_LE(layout.size.y, box.y + 0.5f) << what;
        // Single words and short captions keep at least the smallest share of their size.
        if (layout.lineCount == 1 && text->shownText().find(' ') == std::string::npos) {
            // The layout's size is in pixels of the doubled window, so the font size is doubled
            // too: a label of size 30 is held to the smallest share of 60, rounded down by the
            // cast.
            EXPECT_GE(layout.pixelSize,
                      static_cast<int>(engine::TextFit::kSmallestShare * text->fontSize * 2))
                << what;
        }
    }
    // Guards against an empty pass: with no labels drawn, the loop above would check nothing and
    // succeed.
    EXPECT_GE(checked, minimum) << screen;
}

class LabelsInTenLanguages : public StartedGame, public ::testing::WithParamInterface<Language> {
  protected:
    // The language tables are global, so they are cleared and loaded before the game starts and
    // its labels ask for text. All ten must load, or the test stops here.
    void SetUp() override {
        engine::Localization::Reset();
        ASSERT_EQ(engine::Localization::LoadTables(MD_SOURCE_DIR "/assets/localization"), 10);
        StartedGame::SetUp();
    }
    // The reverse of SetUp: the game goes first, then the tables its labels read, so the next test
    // starts with none.
    void TearDown() override {
        StartedGame::TearDown();
        engine::Localization::Reset();
    }
    // Leaves the settings menu open, so the caller can check its labels in the new language and
    // must then close it.
    void ChooseLanguage(int index) {
        Tap("SettingsButton");
        backend().StepSeconds(kSettled);
        Tap("LanguageButton");
        backend().StepSeconds(kSettled);
        Tap("Language" + std::to_string(index));
        backend().StepSeconds(kSettled);
    }
    void Close(const std::string& popup) {
        Tap(popup + "/Panel/CloseButton");
        backend().StepSeconds(kSettled);
    }
    void ExpectShownLabelsFit(const std::string& screen) { ExpectDrawnLabelsFit(world(), screen, 8); }
};

TEST_P(LabelsInTenLanguages, EveryLabelOfTheLevelFitsItsRectReadably) {
    ChooseLanguage(GetParam().index);
    ExpectShownLabelsFit("settings");
    Tap("CloseFoldout");
    backend().StepSeconds(kSettled);

    // The screens are reached by play, so the order matters: the first merge brings up the new
    // piece, the next one the level popup. Each popup is closed before the next step, so a screen
    // is checked without the one before it.
    BuyAndMergeTwo(1, 0);
    backend().StepSeconds(kSettled);
    ASSERT_TRUE(UnlockPopupController::Instance()->IsShown());
    ExpectShownLabelsFit("new piece");
    Close("UnlockPopup");

    BuyAndMergeTwo(2, 1);
    backend().StepSeconds(kSettled);
    ASSERT_TRUE(LevelPopupController::Instance()->IsActive());
    ExpectShownLabelsFit("level up");
    Close("LevelPopup");

    Tap("HypermodeButton");
    backend().StepSeconds(kSettled);
    ExpectShownLabelsFit("video tip");
    Close("VideoTips");

    // Shown directly with a seven-digit sum, which gives the label a long number without waiting
    // for earnings to build up.
    IdleEarningsPopupController::Instance()->ShowEarningsPopup(Quarrystone::Ferrowind::Value(1234567));
    backend().StepSeconds(kSettled);
    ExpectShownLabelsFit("idle earnings");
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelsInTenLanguages, kTenLanguages, CaseNames::ByField(&Language::name));

// A new player's hints, each step's caption drawn over the board, in every language.
class TutorialCaptionsInTenLanguages : public ::testing::TestWithParam<Language>,
                                       protected LevelSceneHarness {
  protected:
    void SetUp() override {
        engine::Localization::Reset();
        ASSERT_EQ(engine::Localization::LoadTables(MD_SOURCE_DIR "/assets/localization"), 10);
        // The language is set by code before the scene loads, not through the menu as above, so
        // the tutorial is in that language from its first hint.
        engine::Localization::SetLanguageCode(engine::Localization::Languages().at(GetParam().index).code);
        Load("Main");
    }
    void TearDown() override {
        Unload();
        engine::Localization::Reset();
    }
    std::string Hint() { return LevelDump::Tutorial()["hint"]; }
    void ExpectHintFits(const std::string& hint) {
        // Makes sure the expected step is showing before its labels are measured. A mismatch skips
        // the measuring, but the test goes on to its next step.
        ASSERT_EQ(Hint(), hint);
        ExpectDrawnLabelsFit(world, hint + " hint", 4);
    }
};

// The hints form a chain in which doing what one asks brings the next: two purchases lead to
// merge, the merge to race, and the drag to the track to recall. No step can be left out or moved.
TEST_P(TutorialCaptionsInTenLanguages, EachHintCaptionFitsItsRectReadably) {
    backend.StepSeconds(kSettled);
    ExpectHintFits("buy");
    Tap("BuyButton");
    Tap("BuyButton");
    backend.StepSeconds(1.5);
    ExpectHintFits("merge");
    Drag("spot:1", "spot:0");
    backend.StepSeconds(1.5);
    // The merge also opens the new piece popup, which has to go before the race hint can be
    // checked.
    UnlockPopupController::Instance()->HideUnlockPopup();
    backend.StepSeconds(kSettled);
    ExpectHintFits("race");
    Drag("spot:0", "track");
    // The moment of the last hint is not fixed, so it is polled frame by frame for up to 600
    // frames, 20 seconds at 30 a second. If it never comes, the check below reports it.
    for (int frames = 0; frames < 20 * 30 && Hint() != "recall"; ++frames) backend.StepFrames(1);
    backend.StepSeconds(kSettled);
    ExpectHintFits("recall");
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialCaptionsInTenLanguages, kTenLanguages,
                         CaseNames::ByField(&Language::name));

}  // namespace
