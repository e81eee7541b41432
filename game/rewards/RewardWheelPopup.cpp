/*
 * Opens and closes the wheel's popup and turns a result in minutes into coins. Grant prices the
 * minutes with CoinsFor, adds the coins to the game controller's totals, remembers the amount for
 * LastGrant and then saves. The remembered amount is shared by the whole program, not held by one
 * popup.
 */
#include "game/rewards/RewardWheelPopup.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/ParkingController.h"
#include "game/level/GameController.h"
#include "game/persistence/DataController.h"
#include "game/rewards/DoubleSpinner.h"

namespace {

using Quarrystone::Ferrowind::Value;

Value& LastGrantValue() {
    static Value last = 0;
    return last;
}

}  // namespace

RewardWheelPopup* RewardWheelPopup::Instance() {
    return instance_.get();
}

void RewardWheelPopup::Awake() {
    if (!instance_) instance_ = this;
    gameObject()->SetActive(false);
}

void RewardWheelPopup::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void RewardWheelPopup::ShowSpinner() {
    Popup::Open(*this, bgAnim.get(), kStyle);
}

void RewardWheelPopup::HideSpinner() {
    using Quarrystone::Module::DoubleSpinner::DoubleSpinner;
    DoubleSpinner* wheel = MD_REQUIRE(DoubleSpinner::Instance(), "a level scene builds it");
    // A scene without a wheel has no ring to wait for, so the popup may close.
    if (!IsOpen() || (wheel && wheel->AnyRingSpinning())) return;
    Popup::Close(*this, bgAnim.get(), kStyle);
}

Value RewardWheelPopup::CoinsFor(float minutes) {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    // Written as a negation so that NaN is refused along with zero and negative minutes.
    if (!game || !(minutes > 0)) return 0;
    // The better of two rates counts. At a price of 600 the floor is 60 a minute; racing at 2 a
    // second makes 120, so 5 minutes pay 600. Without a board the floor alone applies and pays
    // 300.
    Value perMinute = game->CarPrice() / Value(10);
    if (board) {
        const Value racing = board->GetCurrentTotalCurrencyPerSecondIgnoreHyper() * Value(60);
        if (racing > perMinute) perMinute = racing;
    }
    return perMinute * Value(minutes);
}

void RewardWheelPopup::Grant(float minutes) {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game) {
        engine::Log::Error("Reward wheel: no game controller to pay the reward into");
        return;
    }
    const Value coins = CoinsFor(minutes);
    // Both totals must be raised before the save at the end, or the stored game would miss the
    // reward.
    game->CurrencyToAdd(game->CurrencyToAdd() + coins);
    game->LifetimeEarnings(game->LifetimeEarnings() + coins);
    LastGrantValue() = coins;
    engine::Audio::Play(kCollectSound);
    // The spin it cost is on disk already; the coins go there too, so a game killed right after
    // the collect keeps both. Optional: the wheel's own tests run without a save controller.
    if (DataController* saves = DataController::Instance()) saves->Save();
}

const Value& RewardWheelPopup::LastGrant() {
    return LastGrantValue();
}
