/*
 * Keeps one program-wide set of interstitial limits, which Start fills from the constants and
 * logs. Forgetting them restores zeros with `set` false, which tells "not handed over" from real
 * values.
 */
#include "game/rewards/InterstitialTimingFix.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// Built on first use and shared by all instances of the component.
InterstitialTimingFix::Conditions& Stored() {
    static InterstitialTimingFix::Conditions conditions;
    return conditions;
}

}  // namespace

void InterstitialTimingFix::Start() {
    Stored() = {kFirstSeconds, kBetweenSeconds, kLevelsBetween, true};
    engine::Log::Info("[Ads] interstitial conditions: " + std::to_string(kFirstSeconds) + ", " +
                      std::to_string(kBetweenSeconds) + ", " + std::to_string(kLevelsBetween));
}

const InterstitialTimingFix::Conditions& InterstitialTimingFix::LastConditions() {
    return Stored();
}

void InterstitialTimingFix::ForgetConditions() {
    Stored() = {};
}
