/*
 * Answers ad requests according to one process-wide mode. Editor mode defers to the base class;
 * the others register the callback under a receiver name and send that receiver a message, at once
 * for failures and after a delay for the simulated ad. The cross-promotion calls only keep a shown
 * flag and a counter.
 */
#include "game/sdk/DesktopAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/NativeMessages.h"
#include "game/sdk/HostAdResultCallback.h"

using OrvaneSDKPUSH::PushType;

namespace {

std::string& CurrentMode() {
    static std::string mode = "editor";
    return mode;
}

struct CrossPromotion {
    bool shown = false;
    int shows = 0;
};
CrossPromotion& Promotion() {
    static CrossPromotion promotion;
    return promotion;
}

// The strings are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by the time the wait ends.
engine::Routine SendAfterRealSeconds(double seconds, std::string receiver, std::string method,
                                     std::string data) {
    co_await engine::WaitForSecondsRealtime(seconds);
    engine::NativeMessages::Send(receiver, method, data);
}

}  // namespace

const std::vector<std::string>& DesktopAds::Modes() {
    static const std::vector<std::string> modes = {"editor",   "simulate",  "OnFail",  "OnSkip",
                                                   "OnNoData", "OnPlaying", "OnLimit", "OnCD"};
    return modes;
}

bool DesktopAds::SetMode(const std::string& mode) {
    const std::vector<std::string>& modes = Modes();
    // The match is exact, including case, so "onfail" is refused and the current mode stays.
    if (std::find(modes.begin(), modes.end(), mode) == modes.end()) {
        engine::Log::Warning("Unknown ads mode '" + mode + "'; keeping '" + CurrentMode() + "'");
        return false;
    }
    CurrentMode() = mode;
    return true;
}

const std::string& DesktopAds::Mode() {
    return CurrentMode();
}

// For a type whose value is 1, "OnCD" gives "1_12.5" and "OnFail" gives "1".
std::string DesktopAds::MessageData(const std::string& method, PushType type) {
    std::string typeText = std::to_string(static_cast<int>(type));
    if (method == "OnCD" || method == "OnOrvaneWallReward") return typeText + "_" + kCooldownSeconds;
    return typeText;
}

void DesktopAds::ShowAdAndVideo(int position, OrvaneSDKPUSH::ShowResultCallback callback) {
    const std::string& mode = Mode();
    if (mode == "editor") {
        Push_Editor::ShowAdAndVideo(position, std::move(callback));
        return;
    }
    PushType type = TypeForPosition(position);
    // The receiver must exist before any message is sent, since its name is the address. The
    // callback is moved into it, so it can't be used here afterwards.
    std::string receiver = HostAdResultCallback::CreateForShow("AdCallback_", std::move(callback));
    engine::Log::Info("Desktop ad (" + mode + ") for position " + std::to_string(position) + " answers " +
                      receiver);
    if (mode == "simulate") {
        engine::World::Current().scheduler().Start(
            SendAfterRealSeconds(kSimulatedAdSeconds, receiver, "OnSuccess", MessageData("OnSuccess", type)));
        return;
    }
    // The mode's name doubles as the message's method name, so a new failure mode must be spelled
    // just like the method it is to trigger.
    engine::NativeMessages::Send(receiver, mode, MessageData(mode, type));
}

void DesktopAds::ShowCrossPromotion() {
    engine::Log::Info("[Ads] cross-promotion widget shown");
    Promotion().shown = true;
    // Counts calls, not changes of state: two shows in a row add two, and hiding never lowers the
    // count.
    ++Promotion().shows;
}

void DesktopAds::HideCrossPromotion() {
    if (Promotion().shown) engine::Log::Info("[Ads] cross-promotion widget hidden");
    Promotion().shown = false;
}

bool DesktopAds::CrossPromotionShown() {
    return Promotion().shown;
}

int DesktopAds::CrossPromotionShowCount() {
    return Promotion().shows;
}
