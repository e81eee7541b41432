#pragma once
#include "game/sdk/IAnaly.h"

namespace OrvaneSDKANALY {

// Analytics without the SDK: events go to the desktop's analytics file
// (AnalyticsLog) when one is set, and nowhere otherwise.
class Analy_Editor : public IAnaly {
  public:
    void Init() override;
    void SendLog(const std::string& category, const std::string& action, const std::string& label) override;
    void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) override;
    void SendStreamEventJson(const std::string& eventName, const std::string& json,
                             bool newUserEvent) override;
};

}  // namespace OrvaneSDKANALY
