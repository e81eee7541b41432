#pragma once
#include "game/sdk/ILog.h"

namespace OrvaneSDKLOG {

// Play logs without the SDK: nothing is kept.
class Log_Editor : public ILog {
  public:
    void Init() override {}
    void InitLog(int) override {}
    void SendLog(int) override {}
    void SetLogField(const std::string&, const engine::JavaArg&) override {}
};

}  // namespace OrvaneSDKLOG
