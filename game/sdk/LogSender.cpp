#include "game/sdk/__LogSender.h"

#include "game/sdk/ILog.h"
#include "game/sdk/OrvaneControl.h"

namespace OrvaneSDKLOG {

void __LogSender::Init() {
    OrvaneControl::getLogImpl().Init();
}
void __LogSender::InitLog(int logType) {
    OrvaneControl::getLogImpl().InitLog(logType);
}
void __LogSender::SendLog(int logType) {
    OrvaneControl::getLogImpl().SendLog(logType);
}
void __LogSender::setDeathScore(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathScore", value);
}
void __LogSender::setDeathDistance(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathDistance", value);
}
void __LogSender::setDeathRoadName(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathRoadName", value);
}
void __LogSender::setDeathRevieveCount(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathRevieveCount", value);
}
void __LogSender::setDeathItemCosts(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathItemCosts", value);
}
void __LogSender::setDeathDiamondNum(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathDiamondNum", value);
}
void __LogSender::setDeathResult(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathResult", value);
}
void __LogSender::setDeathItems(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathItems", value);
}
void __LogSender::setDeathGameStar(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathGameStar", value);
}
void __LogSender::setDeathCoinCollection(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathCoinCollection", value);
}
void __LogSender::setDeathGameTime(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathGameTime", value);
}
void __LogSender::setDeathPath(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathPath", value);
}
void __LogSender::setDeathHeroId(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathHeroId", value);
}
void __LogSender::setConsumeItemId(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeItemId", value);
}
void __LogSender::setConsumeDistance(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeDistance", value);
}
void __LogSender::setConsumeMaxLevel(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeMaxLevel", value);
}
void __LogSender::setConsumeCardNum(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeCardNum", value);
}
void __LogSender::setConsumeDiamondNum(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeDiamondNum", value);
}
void __LogSender::setConsumePath(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumePath", value);
}
void __LogSender::setConsumeHeroId(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeHeroId", value);
}
void __LogSender::setPageType(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setPageType", value);
}
void __LogSender::setPageFrom(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setPageFrom", value);
}
void __LogSender::setPageTo(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setPageTo", value);
}
void __LogSender::setPageRemark(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setPageRemark", value);
}

}  // namespace OrvaneSDKLOG
