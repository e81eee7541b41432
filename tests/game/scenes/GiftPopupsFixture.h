#pragma once
// The gift popups' fixture: the started game of a returning player, the driver's targets of the
// popups, and every answer the desktop ads can give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/level/LevelButtons.h"
#include "game/level/UnlockPopupController.h"
#include "game/rewards/CM_AdController.h"
#include "game/rewards/FreeBoxButton.h"
#include "game/rewards/FreeCarPopup.h"
#include "game/rewards/FreeCoinPopup.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/rewards/RateUsRequests.h"
#include "game/rewards/UpgradeCarPopup.h"
#include "game/scenes/GiftPopupsDump.h"
#include "game/ui/InformationPopupController.h"
#include "tests/game/scenes/StartedGame.h"
#include "tests/support/CaseNames.h"

namespace {

using Value = Quarrystone::Ferrowind::Value;
constexpr float kSettled = 0.6f;  // the open or close animation has played
constexpr const char* kNotAvailable = "Sorry, Ad is not available";

class GiftPopups : public StartedGame {
  protected:
    // The rating prompt opens over the board on the first close of a gift popup; these tests are
    // about the popups, so the player answered it before (the prompt then leaves at start).
    // RatingPrompt below plays the first close with the prompt still there.
    void SetUp() override {
        StartedGame::SetUp();
        engine::Settings::SetInt(ImprovedRateUsPrompt::kShownKey, 1);
        Start();
        RateUsRequests::Reset();
    }
    // A driver target of the gift popups ("FreeCarVideo", "GiftBox:1").
    void TapTarget(const std::string& name) {
        for (auto& [prefix, resolve] : GiftPopupsDump::Targets()) {
            std::optional<engine::Vec2> at;
            if (name == prefix) at = resolve("");
            if (name.rfind(prefix + ":", 0) == 0) at = resolve(name.substr(prefix.size() + 1));
            if (!at) continue;
            Tap(*at);
            return;
        }
        ADD_FAILURE() << "no shown target " << name;
    }
    void Settle(double seconds = kSettled) { backend().StepSeconds(seconds); }
    bool BoardIsBack() const { return !game->UIIsOpen() && LevelButtons::Instance()->expanded; }
    void UnlockUpTo(int highest) {
        for (int level = 1; level <= highest; ++level) game->UnlockCar(level, false);
    }
    Value Wealth() const { return game->CurrCurrency() + game->CurrencyToAdd(); }
    void Broke() {
        game->CurrCurrency(0);
        game->CurrencyToAdd(0);
    }
    int CarsOnBoard() const { return board->GetCarCount(); }
    Car* CarOn(int spot) const { return board->GetParkingSpotById(spot)->CurrCar(); }
    std::string Toast() const { return InformationPopupController::Instance()->NotificationString(); }
};

struct AdOutcome {
    const char* name;
    const char* mode;  // --ads=MODE
    bool rewards;
};

void PrintTo(const AdOutcome& outcome, std::ostream* out) {
    *out << outcome.mode;
}

const auto kOutcomes =
    ::testing::Values(AdOutcome{"Editor", "editor", true}, AdOutcome{"Simulated", "simulate", true},
                      AdOutcome{"Failed", "OnFail", false}, AdOutcome{"Skipped", "OnSkip", false},
                      AdOutcome{"NoData", "OnNoData", false}, AdOutcome{"StillPlaying", "OnPlaying", false},
                      AdOutcome{"OverTheLimit", "OnLimit", false}, AdOutcome{"CoolingDown", "OnCD", false});

// --- the upgrade ------------------------------------------------------------------------------------

class Upgrade : public GiftPopups {
  protected:
    // Highest level 5: BUY sells level 1, which counts towards the upgrade.
    void BuyTheTenth() {
        UnlockUpTo(5);
        game->CurrencyToAdd(game->CurrencyToAdd() + Value(1e9));
        game->CarsPurchased(9);
        Tap("BuyButton");
        Settle();
        ASSERT_EQ(game->CarsPurchased(), 10);
        ASSERT_TRUE(UpgradeCarPopup::Instance()->IsOpen());
    }
    Car* Bought() const { return CarOn(game->LastParkingSpotId()); }
};

}  // namespace
