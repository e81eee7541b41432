#pragma once
#include <string>

#include "engine/platform/JavaBridge.h"

namespace OrvaneSDKLOG {

// The SDK's play-log service on one platform: fill fields of a log, then send it.
class ILog {
  public:
    virtual ~ILog() = default;
    virtual void Init() = 0;
    virtual void InitLog(int logType) = 0;
    virtual void SendLog(int logType) = 0;
    // One field of the log being filled, by the Java setter's name ("setDeathScore").
    virtual void SetLogField(const std::string& setter, const engine::JavaArg& value) = 0;
    void printNotImpl(const std::string& method) const;
};

}  // namespace OrvaneSDKLOG
