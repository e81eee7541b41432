/*
 * Turns text messages from the SDK's Java side into typed ad results. A Create function makes a
 * receiver, installs its OnResultEvt and returns the object's name; a later message runs the
 * handler registered under its name, which fixes the success flag and result code. ReportType or
 * ReportTypeAndSeconds parses the text, then Raise hands the values to OnResultEvt. A show
 * receiver removes itself inside that event, while a flag receiver goes on answering.
 */
#include "game/sdk/HostAdResultCallback.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/sdk/ReceiverObjects.h"
#include "game/sdk/ResultText.h"

using OrvaneSDKPUSH::AdPlayResultCode;
using OrvaneSDKPUSH::PushType;

namespace {

// Toward zero, as the game's callback takes whole seconds; out-of-range values saturate.
int WholeSeconds(float seconds) {
    // Tested first, since NaN fails both comparisons below and an infinity would saturate; either
    // one gives 0.
    if (!std::isfinite(seconds)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    // Floats this large lie 128 apart, so the next one up is 2147483648, which no longer fits an
    // int, and converting it would be undefined. 12.9 passes both limits and becomes 12; -12.9
    // becomes -12.
    if (seconds >= kMax) return std::numeric_limits<int>::max();
    if (seconds <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

}  // namespace

std::string HostAdResultCallback::CreateForShow(const std::string& prefix,
                                                OrvaneSDKPUSH::ShowResultCallback callback) {
    engine::GameObject* object = ReceiverObjects::Create(prefix);
    auto* receiver = object->AddComponent<HostAdResultCallback>();
    // Lets the event check that the receiver still exists, as the game's callback may already have
    // destroyed it.
    engine::Ref<HostAdResultCallback> self(receiver);
    receiver->OnResultEvt = [callback = std::move(callback), self](bool success, PushType type,
                                                                   AdPlayResultCode code, float seconds) {
        if (callback) callback(success, type, code, WholeSeconds(seconds));
        if (self) engine::Destroy(self.get());
    };
    return object->name();
}

std::string HostAdResultCallback::CreateForFlag(const std::string& prefix,
                                                OrvaneSDKPUSH::BoolCallback callback) {
    engine::GameObject* object = ReceiverObjects::Create(prefix);
    auto* receiver = object->AddComponent<HostAdResultCallback>();
    // Captures no receiver because nothing here removes it; type, code and seconds are dropped.
    receiver->OnResultEvt = [callback = std::move(callback)](bool success, PushType, AdPlayResultCode,
                                                             float) {
        if (callback) callback(success);
    };
    return object->name();
}

HostAdResultCallback::HostAdResultCallback() {
    // Messages are matched by these strings, so each must stay the name the Java side sends.
    RegisterMessage("OnSuccess", [this](const std::string& d) { OnSuccess(d); });
    RegisterMessage("OnVIPSkip", [this](const std::string& d) { OnVIPSkip(d); });
    RegisterMessage("OnFail", [this](const std::string& d) { OnFail(d); });
    RegisterMessage("OnSkip", [this](const std::string& d) { OnSkip(d); });
    RegisterMessage("OnNoData", [this](const std::string& d) { OnNoData(d); });
    RegisterMessage("OnPlaying", [this](const std::string& d) { OnPlaying(d); });
    RegisterMessage("OnLimit", [this](const std::string& d) { OnLimit(d); });
    RegisterMessage("OnCD", [this](const std::string& d) { OnCD(d); });
    RegisterMessage("OnOrvaneWallReward", [this](const std::string& d) { OnOrvaneWallReward(d); });
}

void HostAdResultCallback::OnSuccess(const std::string& data) {
    engine::Log::Error("OnSuccess");
    ReportType("OnSuccess", data, true, AdPlayResultCode::成功);
}

// Counts as a success, so a show callback sees true, with a code that still tells it from
// OnSuccess.
void HostAdResultCallback::OnVIPSkip(const std::string& data) {
    engine::Log::Error("OnSuccess");
    ReportType("OnVIPSkip", data, true, AdPlayResultCode::VIP跳过);
}

void HostAdResultCallback::OnFail(const std::string& data) {
    engine::Log::Error("OnFail");
    ReportType("OnFail", data, false, AdPlayResultCode::未知);
}

void HostAdResultCallback::OnSkip(const std::string& data) {
    engine::Log::Error("OnSkip");
    ReportType("OnSkip", data, false, AdPlayResultCode::跳过);
}

void HostAdResultCallback::OnNoData(const std::string& data) {
    engine::Log::Error("OnNoData");
    ReportType("OnNoData", data, false, AdPlayResultCode::无数据);
}

void HostAdResultCallback::OnPlaying(const std::string& data) {
    engine::Log::Error("OnPlaying");
    ReportType("OnPlaying", data, false, AdPlayResultCode::其他广告播放中);
}

void HostAdResultCallback::OnLimit(const std::string& data) {
    engine::Log::Error("OnLimit");
    ReportType("OnLimit", data, false, AdPlayResultCode::上限);
}

// A failure, but its text carries seconds as well as the type, so it needs the two-part parser.
void HostAdResultCallback::OnCD(const std::string& data) {
    engine::Log::Error("OnCD:" + data);
    ReportTypeAndSeconds("OnCD", data, false, AdPlayResultCode::CD);
}

// Reports the same flag and code as OnSuccess, but passes on the seconds from the text, where
// OnSuccess gives 0.
void HostAdResultCallback::OnOrvaneWallReward(const std::string& data) {
    engine::Log::Error("OnOrvaneWallReward:" + data);
    ReportTypeAndSeconds("OnOrvaneWallReward", data, true, AdPlayResultCode::成功);
}

std::string HostAdResultCallback::toString() const {
    engine::Log::Error("toString");
    return "[HostAdResultCallback]";
}

void HostAdResultCallback::ReportType(const std::string& method, const std::string& data, bool success,
                                      AdPlayResultCode code) {
    std::optional<int> type = ResultText::ParseInt(data);
    // Returning here leaves OnResultEvt unrun, so the game gets no answer and a show receiver
    // stays in place.
    if (!type) {
        engine::Log::Error("HostAdResultCallback." + method + ": ad type '" + data + "' is not a number");
        return;
    }
    Raise(success, *type, code, 0);
}

void HostAdResultCallback::ReportTypeAndSeconds(const std::string& method, const std::string& data,
                                                bool success, AdPlayResultCode code) {
    std::optional<ResultText::TypeAndSeconds> parsed = ResultText::ParseTypeAndSeconds(data);
    if (!parsed) {
        engine::Log::Error("HostAdResultCallback." + method + ": '" + data + "' is not type_seconds");
        return;
    }
    Raise(success, parsed->type, code, parsed->seconds);
}

void HostAdResultCallback::Raise(bool success, int type, AdPlayResultCode code, float seconds) {
    // Calling an empty std::function throws, so an answer with no listener is dropped.
    if (OnResultEvt) OnResultEvt(success, static_cast<PushType>(type), code, seconds);
}
