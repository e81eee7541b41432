/*
 * Brings the publisher SDK up once and passes the game's ad and event calls to its services. Init
 * stores the callback before it starts the services, so Callback() already answers while they come
 * up. The shared pointer behind Registered() is the one piece of state kept here; it also marks
 * that Init has run, and Reset clears it.
 */
#include "game/sdk/OrvaneSDK.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "game/sdk/Analystics.h"
#include "game/sdk/LogSender.h"
#include "game/sdk/OrvaneControl.h"
#include "game/sdk/Push.h"
#include "game/sdk/SDKLink.h"
#include "game/sdk/User.h"

namespace {

std::shared_ptr<SDKCallback>& Registered() {
    static std::shared_ptr<SDKCallback> callback;
    return callback;
}

// Stands in for a null argument to Init, so Callback() is non-null afterwards: queries answer ""
// or 0 and notices are dropped.
class SilentCallback : public SDKCallback {
  public:
    void OnMailCountChanged(int) override {}
    void UseUIMode(int) override {}
    void OnGotServerData(const std::string&, const std::vector<OrvaneSDKUSER::GRewardItem>&) override {}
    std::string GetUserData() override { return ""; }
    void JumpPage(const std::string&) override {}
    int GetMaxScore() override { return 0; }
    int GetGameLevel(bool) override { return 0; }
    void ShowTips(const std::string&) override {}
};

}  // namespace

void OrvaneSDK::Init(std::shared_ptr<SDKCallback> callback) {
    engine::Log::Error("Init OrvaneSDK");
    if (Registered()) return;
    Registered() = callback ? std::move(callback) : std::make_shared<SilentCallback>();
    RecordFirstOpenDay();
    // A service that throws stops the ones after it, but the callback stays registered, so a
    // repeated Init does not retry.
    try {
        StartServices();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Init OrvaneSDK Fail:") + e.what());
    }
}

// Writes only while the stored text is empty, so later runs keep the first day. Numbers are not
// padded: month 3 and day 5 end as "_3_5".
void OrvaneSDK::RecordFirstOpenDay() {
    if (!engine::Settings::GetString(kFirstOpenDayKey).empty()) return;
    engine::CalendarTime today = engine::Clock::LocalNow().ToCalendar();
    engine::Settings::SetString(
        kFirstOpenDayKey,
        std::to_string(today.year) + "_" + std::to_string(today.month) + "_" + std::to_string(today.day));
    engine::Settings::Save();
}

void OrvaneSDK::StartServices() {
    // The result is unused; the call makes OrvaneControl pick the ad implementation now.
    OrvaneControl::getPushImpl();
    OrvaneSDKANALY::Analystics::Init();
    OrvaneSDKUSER::User::Init();
    OrvaneSDKLOG::LogSender::Init();
    engine::World& world = engine::World::Current();
    // The link outlives scene loads and Reset, so a later start finds it and must not add a second
    // one.
    if (world.FindObjectOfType<SDKLink>(true)) return;
    engine::GameObject* link = world.Create(SDKLink::kObjectName);
    link->AddComponent<SDKLink>();
    world.DontDestroyOnLoad(link);
}

void OrvaneSDK::ShowAdAndVideo(int position, OrvaneSDKPUSH::ShowResultCallback resultCB) {
    OrvaneSDKPUSH::Push::ShowAdAndVideo(position, std::move(resultCB));
}

void OrvaneSDK::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    // An event sent is routine: it is narrated, not reported as a failure.
    engine::Log::Info("SendStreamEvent:" + eventName + ", " + param + ", " +
                      (newUserEvent ? "True" : "False"));
    OrvaneSDKANALY::Analystics::SendStreamEvent(eventName, param, newUserEvent);
}

std::shared_ptr<SDKCallback> OrvaneSDK::Callback() {
    return Registered();
}

void OrvaneSDK::Reset() {
    Registered().reset();
}
