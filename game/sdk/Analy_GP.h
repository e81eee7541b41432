#pragma once
#include "engine/platform/JavaBridge.h"
#include "game/sdk/IAnaly.h"

namespace OrvaneSDKANALY {

// Analytics through the SDK's Java class "Analystics"; nothing is sent without it.
class Analy_GP : public IAnaly {
  public:
    static constexpr const char* kJavaClass = "Analystics";

    void Init() override;
    void SendLog(const std::string& category, const std::string& action, const std::string& label) override;
    void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) override;
    void SendStreamEventJson(const std::string& eventName, const std::string& json,
                             bool newUserEvent) override;

  private:
    engine::JavaStaticCalls* javaClass_ = nullptr;
};

}  // namespace OrvaneSDKANALY
