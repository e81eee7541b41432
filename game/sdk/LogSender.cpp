/*
 * Passes play-log calls to whichever ILog OrvaneControl::getLogImpl() returns. Nothing is stored
 * here and no setter says which log it means, so the order of calls decides. In the editor and on
 * desktop the target is Log_Editor, which ignores them all; on mobile it is Log_GP, which calls
 * Java.
 */
#include "game/sdk/LogSender.h"

#include "game/sdk/ILog.h"
#include "game/sdk/OrvaneControl.h"

namespace OrvaneSDKLOG {

// Comes before the other calls, since Log_GP looks up its Java class here and drops whatever
// arrives earlier. After OrvaneControl::Reset() it is needed again.
void LogSender::Init() {
    OrvaneControl::getLogImpl().Init();
}
void LogSender::InitLog(int logType) {
    OrvaneControl::getLogImpl().InitLog(logType);
}
// The type is passed again here, not remembered from InitLog.
void LogSender::SendLog(int logType) {
    OrvaneControl::getLogImpl().SendLog(logType);
}
// On mobile setDeathScore(120) becomes SetLogField("setDeathScore", 120), which calls the static
// Java method setDeathScore on LogAPI with 120. The string is thus the Java method's name and must
// not be renamed along with the C++ one.
void LogSender::setDeathScore(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathScore", value);
}
void LogSender::setDeathDistance(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathDistance", value);
}
void LogSender::setDeathRoadName(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathRoadName", value);
}
// The string is spelled differently from this method's name; the string is what goes to Java, so
// the two are not interchangeable.
void LogSender::setDeathReviveCount(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathRevieveCount", value);
}
void LogSender::setDeathItemCosts(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathItemCosts", value);
}
void LogSender::setDeathDiamondNum(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathDiamondNum", value);
}
void LogSender::setDeathResult(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathResult", value);
}
void LogSender::setDeathItems(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathItems", value);
}
void LogSender::setDeathGameStar(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathGameStar", value);
}
void LogSender::setDeathCoinCollection(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathCoinCollection", value);
}
void LogSender::setDeathGameTime(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathGameTime", value);
}
void LogSender::setDeathPath(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathPath", value);
}
void LogSender::setDeathHeroId(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setDeathHeroId", value);
}
// The consume setters are separate Java methods from the death ones even where the names end
// alike, as with setConsumeHeroId and setDeathHeroId.
void LogSender::setConsumeItemId(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeItemId", value);
}
void LogSender::setConsumeDistance(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeDistance", value);
}
void LogSender::setConsumeMaxLevel(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeMaxLevel", value);
}
void LogSender::setConsumeCardNum(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeCardNum", value);
}
void LogSender::setConsumeDiamondNum(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeDiamondNum", value);
}
void LogSender::setConsumePath(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumePath", value);
}
void LogSender::setConsumeHeroId(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setConsumeHeroId", value);
}
void LogSender::setPageType(int32_t value) {
    OrvaneControl::getLogImpl().SetLogField("setPageType", value);
}
void LogSender::setPageFrom(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setPageFrom", value);
}
void LogSender::setPageTo(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setPageTo", value);
}
void LogSender::setPageRemark(const std::string& value) {
    OrvaneControl::getLogImpl().SetLogField("setPageRemark", value);
}

}  // namespace OrvaneSDKLOG
