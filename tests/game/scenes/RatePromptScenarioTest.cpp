// The rate-us prompt in the real level scene, answered with the pointer: the first request shows
// it over the board, Later thanks the player and lets the board back, Never ends it for good so
// the next run has no prompt to ask, and Rate opens the store through the platform's opener.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/scenes/RatePromptBuilder.h"
#include "tests/game/scenes/StartedGame.h"

namespace {

using P = ImprovedRateUsPrompt;
using R = RatePromptBuilder;

class RecordingOpener : public engine::UrlOpener {
  public:
    explicit RecordingOpener(std::vector<std::string>& opened) : opened_(opened) {}
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

  private:
    std::vector<std::string>& opened_;
};

class RatePromptScene : public StartedGame {
  protected:
    void SetUp() override {
        engine::UrlOpener::Install(std::make_unique<RecordingOpener>(opened_));
        StartedGame::SetUp();
    }
    void TearDown() override {
        StartedGame::TearDown();
        engine::UrlOpener::Install(nullptr);
    }
    // What a screen does when it asks; the panel opens.
    void Request() {
        ASSERT_NE(P::Instance(), nullptr);
        P::Instance()->RequestRateUs();
        backend().StepSeconds(0.5);
    }
    std::vector<std::string> opened_;
};

TEST_F(RatePromptScene, LaterThanksThePlayerAndGivesTheBoardBack) {
    EXPECT_FALSE(Shown(R::kRootName));
    Request();
    ASSERT_TRUE(P::Instance()->IsShown());
    EXPECT_TRUE(game->UIIsOpen()) << "the board waits for the answer";
    const std::filesystem::path shot = player().folder().path() / "rate_prompt.png";
    ASSERT_TRUE(backend().Screenshot(shot.string()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    // MD_DOC_SHOTS=folder keeps the picture for the documentation.
    if (const char* docs = std::getenv("MD_DOC_SHOTS"))
        std::filesystem::copy_file(shot, std::filesystem::path(docs) / "rate-prompt.png",
                                   std::filesystem::copy_options::overwrite_existing);
    Tap(R::kLaterButtonName);
    EXPECT_EQ(P::Instance()->ThankYouLine(), "THANK YOU FOR YOUR TIME!");
    backend().StepSeconds(2);
    EXPECT_FALSE(Shown(R::kRootName));
    EXPECT_FALSE(game->UIIsOpen());
    EXPECT_TRUE(opened_.empty());
}

TEST_F(RatePromptScene, NeverEndsThePromptSoTheNextRunHasNoneToAsk) {
    Request();
    Tap(R::kNeverButtonName);
    backend().StepSeconds(2);
    EXPECT_EQ(P::Instance(), nullptr);
    EXPECT_FALSE(game->UIIsOpen());
    Start();
    EXPECT_EQ(P::Instance(), nullptr);
    EXPECT_EQ(world().FindIncludingInactive(R::kRootName), nullptr);
}

TEST_F(RatePromptScene, RateOpensTheStoreAddressOnce) {
    Request();
    Tap(R::kRateButtonName);
    Tap(R::kRateButtonName);  // the panel no longer answers
    EXPECT_EQ(opened_, std::vector<std::string>{P::StoreAddress()});
    backend().StepSeconds(2);
    EXPECT_EQ(P::Instance(), nullptr);
}

}  // namespace
