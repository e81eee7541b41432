#pragma once
#include "game/sdk/ILog.h"

namespace OrvaneSDKLOG {

// Play logs through the SDK's Java class "LogAPI"; nothing is sent without it.
class Log_GP : public ILog {
  public:
    static constexpr const char* kJavaClass = "LogAPI";

    void Init() override;
    void InitLog(int logType) override;
    void SendLog(int logType) override;
    void SetLogField(const std::string& setter, const engine::JavaArg& value) override;

  private:
    engine::JavaStaticCalls* javaClass_ = nullptr;
};

}  // namespace OrvaneSDKLOG
