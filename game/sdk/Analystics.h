#pragma once
#include <string>

namespace OrvaneSDKANALY {

// The SDK's analytics front: forwards to the platform implementation.
class Analystics {
  public:
    static void Init();
    static void SendLog(const std::string& category, const std::string& action, const std::string& label);
    static void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent);
    static void SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent);
};

}  // namespace OrvaneSDKANALY
