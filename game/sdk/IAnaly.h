#pragma once
#include <string>

namespace OrvaneSDKANALY {

// The SDK's analytics service on one platform.
class IAnaly {
  public:
    virtual ~IAnaly() = default;
    virtual void Init() = 0;
    virtual void SendLog(const std::string& category, const std::string& action,
                         const std::string& label) = 0;
    // An empty `param` means the event carries none.
    virtual void SendStreamEvent(const std::string& eventName, const std::string& param,
                                 bool newUserEvent) = 0;
    virtual void SendStreamEventJson(const std::string& eventName, const std::string& json,
                                     bool newUserEvent) = 0;
};

}  // namespace OrvaneSDKANALY
