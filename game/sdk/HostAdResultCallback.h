#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/IPush.h"
#include "game/sdk/PushType.h"

// Receives the SDK's answer to one show request: the Java side calls one of the
// methods below on this object by name, with the ad type (or type and seconds)
// as text. The answer becomes (success, type, code, seconds) for OnResultEvt.
// Text that is not the expected number is logged and goes no further.
class HostAdResultCallback : public engine::Component {
  public:
    using ResultEvent =
        std::function<void(bool, OrvaneSDKPUSH::PushType, OrvaneSDKPUSH::AdPlayResultCode, float)>;

    HostAdResultCallback();

    // A new receiver object named prefix + ticks for one show request; returns its
    // name for the Java side. The callback gets all four values, the seconds
    // truncated toward zero, and the receiver component is removed afterwards
    // (its empty object stays).
    static std::string CreateForShow(const std::string& prefix, OrvaneSDKPUSH::ShowResultCallback callback);
    // The same for banner and native requests: the callback gets the success flag
    // only and the receiver stays for later answers.
    static std::string CreateForFlag(const std::string& prefix, OrvaneSDKPUSH::BoolCallback callback);

    ResultEvent OnResultEvt;

    void OnSuccess(const std::string& data);
    void OnVIPSkip(const std::string& data);
    void OnFail(const std::string& data);
    void OnSkip(const std::string& data);
    void OnNoData(const std::string& data);
    void OnPlaying(const std::string& data);
    void OnLimit(const std::string& data);
    void OnCD(const std::string& data);
    void OnOrvaneWallReward(const std::string& data);
    std::string toString() const;

    std::string TypeName() const override { return "HostAdResultCallback"; }

  private:
    void ReportType(const std::string& method, const std::string& data, bool success,
                    OrvaneSDKPUSH::AdPlayResultCode code);
    void ReportTypeAndSeconds(const std::string& method, const std::string& data, bool success,
                              OrvaneSDKPUSH::AdPlayResultCode code);
    void Raise(bool success, int type, OrvaneSDKPUSH::AdPlayResultCode code, float seconds);
};
