/*
 * Runs a reward wheel with an inner and an outer ring, a stock of spins that refills with time,
 * and the buttons around it. Start restores the stored count and next refill time, and Update then
 * refills the stock each frame. A press spends a spin and starts the inner ring; when the rings
 * stop, SpinCheck works out the reward and opens it for collecting. While it is open, the spin
 * button instead offers a video that turns the outer ring for free and adds to the same reward.
 * Settings are written only once started_ is set, so defaults cannot replace the stored values.
 */
#include "game/rewards/DoubleSpinner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/SpinRefill.h"
#include "game/persistence/PackedDateTime.h"
#include "game/rewards/Ad.h"

namespace Quarrystone::Module::DoubleSpinner {

namespace {

using Quarrystone::Lanternfall::Ads::Ad;

engine::DateTime Now() {
    return engine::Clock::LocalNow();
}

// Replaces the first {0} only: "Spins: {0}" with 3 gives "Spins: 3". Text without the placeholder
// comes back unchanged, which lets fixed captions pass through Write with an empty value.
std::string Fill(const std::string& format, const std::string& value) {
    std::string text = format;
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

bool RewardVideoAvailable() {
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    return ad && ad->RewardAdIsAvailable();
}

}  // namespace

DoubleSpinner* DoubleSpinner::Instance() {
    return instance_.get();
}

void DoubleSpinner::Awake() {
    if (!instance_) instance_ = this;
}

void DoubleSpinner::OnDestroy() {
    // A wheel destroyed before Start has restored nothing yet, so saving it would overwrite the
    // player's stock with initial values.
    if (started_) StoreSpins();
    if (instance_.get() == this) instance_ = nullptr;
}

void DoubleSpinner::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && started_) StoreSpins();
}

void DoubleSpinner::OnApplicationPause(bool paused) {
    if (paused && started_) StoreSpins();
}

std::string DoubleSpinner::FormatNumber(float value) {
    char text[32];
    // Seven significant digits without trailing zeros: 2.5 gives "2.5", and 12345678 gives
    // "1.234568e+07".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void DoubleSpinner::Write(engine::Text* label, std::string& shown, const std::string& format,
                          const std::string& value) {
    // The filled text is kept even when there is no label, so it can be read without a scene. A
    // labelWriter receives the format and value separately and takes over setting the label.
    shown = Fill(format, value);
    if (!label) return;
    if (labelWriter)
        labelWriter(label, format, value);
    else
        label->text = shown;
}

void DoubleSpinner::SpinCount(int value) {
    const bool changed = value != _spinCount;
    _spinCount = value;
    Write(spinCounterText.get(), spinCounterLabel_, SpinCounterDescription, std::to_string(value));
    // A changed count is saved at once, together with the current _newSpinTime. During
    // RestoreSpins started_ is still false; otherwise restoring the count would save over the
    // stored time before it had been read.
    if (changed && started_) StoreSpins();
}

void DoubleSpinner::NewSpinTime(engine::DateTime value) {
    _newSpinTime = value;
}

// Starting a wait disables both buttons, so no new spin or collect can be pressed while a ring
// turns. Passing false only lowers the flag; SpinCheck enables the buttons itself.
void DoubleSpinner::WaitingForSpinResult(bool value) {
    waitingForSpinResult = value;
    if (!value) return;
    onSpinStart.Invoke();
    SetInteractable(spinButton, false);
    SetInteractable(collectButton, false);
}

void DoubleSpinner::RestoreSpins() {
    const engine::DateTime now = Now();
    if (!engine::Settings::HasKey(kSpinCountKey) || ForceOverwriteSave) {
        SpinCount(SpinStartCount);
        NewSpinTime(now.AddSeconds(NewSpinAfterSeconds));
        return;
    }
    SpinCount(StoredSpinCount());
    const std::string stored = engine::Settings::GetString(kSpinCountNewKey);
    int64_t packed = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), packed);
    // The whole text must be one negative number within the span PackedDateTime accepts; "-12x"
    // fails because characters are left over. A bad time restarts the countdown but keeps the
    // restored count.
    if (error != std::errc() || end != stored.data() + stored.size() || packed >= 0 ||
        !PackedDateTime::InSpan(packed)) {
        engine::Log::Error("Reward wheel: the stored next spin '" + stored +
                           "' is no packed time; the countdown starts again");
        NewSpinTime(now.AddSeconds(NewSpinAfterSeconds));
        return;
    }
    NewSpinTime(PackedDateTime::Unpack(packed));
}

int DoubleSpinner::StoredSpinCount() const {
    const int stored = engine::Settings::GetInt(kSpinCountKey, SpinStartCount);
    const int most = MostSpinsACatchUpLeaves();
    // Repairs a count outside the possible range instead of discarding it: a stored -3 becomes 0.
    const int sound = std::clamp(stored, 0, most);
    if (sound != stored)
        engine::Log::Warning("Reward wheel: the stored spin count " + std::to_string(stored) +
                             " is outside 0.." + std::to_string(most) + ", repaired to " +
                             std::to_string(sound));
    return sound;
}

// A long absence catches up past SpinMaxCount, so a count above it is sound up to what an
// absence across the whole calendar could leave; only more than that is a damaged file.
int DoubleSpinner::MostSpinsACatchUpLeaves() const {
    const int most = std::max(SpinMaxCount, SpinStartCount);
    // Without a positive interval there is nothing to divide by and no upper bound to work out, so
    // any count that is not negative is accepted.
    if (NewSpinAfterSeconds <= 0) return std::numeric_limits<int>::max();
    constexpr double kCalendarSeconds = 10'000 * 365.2425 * 86'400;
    const double caughtUp = most + std::ceil(kCalendarSeconds / NewSpinAfterSeconds);
    // Capped while still a double, because converting a value too large for int is undefined. An
    // interval of 60 seconds gives about 5.26 billion, which is cut to the int maximum, while 3600
    // gives about 87.7 million and fits.
    return static_cast<int>(std::min<double>(caughtUp, std::numeric_limits<int>::max()));
}

// Count and next time are written together, since the refill is worked out from the pair and a
// mismatch would grant or lose spins.
void DoubleSpinner::StoreSpins() const {
    engine::Settings::SetInt(kSpinCountKey, _spinCount);
    engine::Settings::SetString(kSpinCountNewKey, std::to_string(PackedDateTime::Pack(_newSpinTime)));
    engine::Settings::Save();
}

void DoubleSpinner::MakeSegments() {
    for (size_t i = 0; i < layers.size(); ++i) {
        SpinLayer& layer = layers[i];
        if (!layer.RingTransform || !layer.RingReward.valid()) continue;
        const int n = static_cast<int>(layer.Rewards.size());
        for (int j = 0; j < n; ++j) {
            engine::GameObject* segment =
                engine::World::Current().Instantiate(layer.RingReward, layer.RingTransform->transform());
            segment->SetActive(true);
            // Spreads the segments evenly round the ring: with 8 rewards, number 3 sits at 360 / 8
            // * 3 = 135 degrees. An empty reward list does not enter the loop, so n is not zero
            // here.
            segment->transform()->localEulerAngles(
                {0, 0, 360.0f / static_cast<float>(n) * static_cast<float>(j)});
            const SpinReward& reward = layer.Rewards[static_cast<size_t>(j)];
            if (segmentWriter) {
                segmentWriter(segment, reward, static_cast<int>(i), j);
            } else if (auto* label = segment->GetComponentInChildren<engine::Text>(true)) {
                label->text = reward.displayName;
            }
        }
    }
}

void DoubleSpinner::Start() {
    RestoreSpins();
    // Set after RestoreSpins so that restoring does not save halfway, and before StoreSpins, which
    // then writes the restored or repaired pair in one go.
    started_ = true;
    StoreSpins();
    MakeSegments();
    for (size_t i = 0; i < layers.size(); ++i) {
        // Owned by the wheel, not its object: the rings drift on while the wheel is shut.
        engine::World::Current().scheduler().Start(layers[i].StandardSpin(i % 2 == 0, spin), nullptr,
                                                   Token());
    }
    SetSpinCaption(SpinButtonTextDescription);
    SetShown(collectButton, false);
    RefreshRefill();
}

void DoubleSpinner::Update() {
    RefreshRefill();
    // With no spin left a press does nothing, so the button says so by greying out until the
    // refill; while a result is open it asks for the video and stays live.
    const bool live = _spinCount > 0;
    // The button is touched only when its state differs, and left alone during a spin or an open
    // reward, when WaitingForSpinResult and SpinCheck govern it.
    if (!waitingForSpinResult && !rewardOpen && spinButton && spinButton->interactable() != live)
        SetInteractable(spinButton, live);
}

void DoubleSpinner::RefreshRefill() {
    const engine::DateTime now = Now();
    const bool full = _spinCount >= SpinMaxCount;
    const SpinRefill::State next =
        SpinRefill::Step({_spinCount, _newSpinTime}, now, SpinMaxCount, NewSpinAfterSeconds);
    const bool countChanged = next.count != _spinCount;
    // The time goes in before the count, because SpinCount saves both; the other way round, the
    // new count would be stored with the old refill time.
    NewSpinTime(next.next);
    if (countChanged) SpinCount(next.count);
    if (full) {
        Write(newSpinText.get(), newSpinLabel_, NewSpinDescriptionFull, "");
        return;
    }
    Write(newSpinText.get(), newSpinLabel_, NewSpinDescription,
          SpinRefill::Countdown(_newSpinTime.SecondsSince(now)));
}

bool DoubleSpinner::AnyRingSpinning() const {
    for (const SpinLayer& layer : layers)
        if (layer.IsSpinning) return true;
    return false;
}

bool DoubleSpinner::CanSpin() const {
    return !AnyRingSpinning() && _spinCount > 0;
}

void DoubleSpinner::OnSpinPress() {
    // An open reward turns the same button into the video offer; otherwise a press pays for an
    // inner spin.
    if (rewardOpen)
        AdSpin();
    else
        InitiateSpin(true, false, false, RewardSpinType::Single);
}

void DoubleSpinner::AdSpin() {
    Ad* ad = MD_REQUIRE(Ad::Instance(), "a level scene builds it");
    if (!ad) {
        engine::Log::Error("Reward wheel: no ad service in the scene for the outer spin");
        return;
    }
    engine::Ref<DoubleSpinner> self(this);
    ad->ShowRewardAd(
        [self](bool success) {
            if (self) self->OnAdSpin(success);
        },
        kAdSpinPosition);
}

void DoubleSpinner::OnAdSpin(bool success) {
    // A video that ends after the player collected would turn the outer ring on a reward
    // already paid, and pay it again.
    if (success && rewardOpen) InitiateSpin(false, true, true, RewardSpinType::Double);
}

// Starts the chosen rings if none is turning. A paid spin takes one from the stock and saves it
// before any ring moves, so 3 spins become 2 even if the game closes during the turn. A free spin
// leaves the stock alone.
void DoubleSpinner::InitiateSpin(bool spinInner, bool spinOuter, bool free, RewardSpinType spinType) {
    if (AnyRingSpinning()) return;
    if (!free) {
        if (_spinCount <= 0) return;
        SpinCount(_spinCount - 1);
    }
    isSpinningType = spinType;
    WaitingForSpinResult(true);
    // Only a single spin starts from an empty reward. A double spin keeps the inner ring's result,
    // so that the outer ring's effect is applied on top of it.
    if (spinType == RewardSpinType::Single) cumulativeReward.Reset();
    engine::Ref<DoubleSpinner> self(this);
    // Layer 0 is the inner ring and layer 1 the outer; further layers are not turned by a press.
    for (size_t i = 0; i < layers.size() && i < 2; ++i) {
        if ((i == 0 && !spinInner) || (i == 1 && !spinOuter)) continue;
        auto apply = [self](const SpinReward& reward) {
            if (self) self->cumulativeReward.ApplyModification(reward.effect, reward.value);
        };
        auto stopped = [self] {
            if (self) self->SpinCheck();
        };
        layers[i].UnsetOnHold();
        engine::World::Current().scheduler().Start(layers[i].Spin(i % 2 == 0, spin, apply, stopped), nullptr,
                                                   Token());
    }
}

void DoubleSpinner::SpinCheck() {
    // Called as each ring stops, but goes on only when a result is awaited and no ring is turning,
    // so a spin is settled once, by its last ring.
    if (!waitingForSpinResult || AnyRingSpinning()) return;
    SetInteractable(spinButton, true);
    SetInteractable(collectButton, true);
    waitingForSpinResult = false;
    rewardOpen = true;
    onSpinEnd.Invoke();
    // The video is offered only after a single spin and only when one is available. Otherwise the
    // spin button is hidden and collecting is the one way on, which limits each reward to one
    // outer spin.
    if (isSpinningType == RewardSpinType::Single && RewardVideoAvailable()) {
        SetSpinCaption(SpinButtonTextAd);
    } else {
        SetSpinCaption(SpinButtonTextDescription);
        SetShown(spinButton, false);
    }
    if (!layers.empty()) layers[0].SetOnHold();
    if (isSpinningType == RewardSpinType::Double && layers.size() > 1) layers[1].SetOnHold();
    // Evaluated after all rings have stopped, so after a double spin reward_ covers both results
    // and replaces the earlier amount.
    reward_ = cumulativeReward.Evaluate();
    SetShown(collectButton, true);
    Write(collectButtonText.get(), collectButtonCaption_, CollectButtonTextDescription, RewardString());
}

void DoubleSpinner::OnCollectPress() {
    if (!rewardOpen) return;
    // Closed before the listeners run, so a second press pays nothing and OnAdSpin refuses a video
    // that ends late.
    rewardOpen = false;
    onCollect.Invoke(reward_);
    SetShown(spinButton, true);
    SetShown(collectButton, false);
    SetSpinCaption(SpinButtonTextDescription);
    for (SpinLayer& layer : layers) layer.UnsetOnHold();
}

void DoubleSpinner::ShowRewardText(float /*value*/) {
    // The passed value is ignored; the text comes from reward_, as on the collect button.
    Write(rewardText.get(), rewardLabel_, RewardDescription, RewardString());
    if (rewardText) engine::Log::Info(rewardText->text);
}

std::string DoubleSpinner::RewardString() const {
    return rewardFormatter ? rewardFormatter(reward_) : FormatNumber(reward_);
}

void DoubleSpinner::SetSpinCaption(const std::string& caption) {
    Write(spinButtonText.get(), spinButtonCaption_, caption, "");
}

bool DoubleSpinner::SpinButtonShown() const {
    return spinButton && spinButton->gameObject()->activeSelf();
}

bool DoubleSpinner::CollectButtonShown() const {
    return collectButton && collectButton->gameObject()->activeSelf();
}

void DoubleSpinner::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void DoubleSpinner::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable(interactable);
}

}  // namespace Quarrystone::Module::DoubleSpinner
