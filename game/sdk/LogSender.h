#pragma once
#include <cstdint>
#include <string>

namespace OrvaneSDKLOG {

// The SDK's play-log front: start a log of a type, fill its fields, send it.
// Forwards to the platform implementation. The SDK's own papers call this front
// __LogSender, a name C++ reserves for the implementation; nothing looks the class
// up by name, and what the Java side answers to (the class "LogAPI" and the method
// names the implementation passes) is unchanged.
class LogSender {
  public:
    static void Init();
    static void InitLog(int logType);
    static void SendLog(int logType);

    static void setDeathScore(int32_t value);
    static void setDeathDistance(int32_t value);
    static void setDeathRoadName(const std::string& value);
    static void setDeathReviveCount(int32_t value);
    static void setDeathItemCosts(const std::string& value);
    static void setDeathDiamondNum(int32_t value);
    static void setDeathResult(const std::string& value);
    static void setDeathItems(const std::string& value);
    static void setDeathGameStar(int32_t value);
    static void setDeathCoinCollection(int32_t value);
    static void setDeathGameTime(int32_t value);
    static void setDeathPath(const std::string& value);
    static void setDeathHeroId(int32_t value);
    static void setConsumeItemId(int32_t value);
    static void setConsumeDistance(int32_t value);
    static void setConsumeMaxLevel(int32_t value);
    static void setConsumeCardNum(int32_t value);
    static void setConsumeDiamondNum(int32_t value);
    static void setConsumePath(const std::string& value);
    static void setConsumeHeroId(int32_t value);
    static void setPageType(int32_t value);
    static void setPageFrom(const std::string& value);
    static void setPageTo(const std::string& value);
    static void setPageRemark(const std::string& value);
};

}  // namespace OrvaneSDKLOG
