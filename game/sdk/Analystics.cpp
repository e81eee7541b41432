/*
 * Static entry points that pass each call, arguments unchanged, to the implementation
 * OrvaneControl supplies. It is asked for again on every call and nothing is kept here, so this
 * class has no state of its own to set up.
 */
#include "game/sdk/Analystics.h"

#include "game/sdk/IAnaly.h"
#include "game/sdk/OrvaneControl.h"

namespace OrvaneSDKANALY {

void Analystics::Init() {
    OrvaneControl::getAnalyImpl().Init();
}
void Analystics::SendLog(const std::string& category, const std::string& action, const std::string& label) {
    OrvaneControl::getAnalyImpl().SendLog(category, action, label);
}
void Analystics::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    OrvaneControl::getAnalyImpl().SendStreamEvent(eventName, param, newUserEvent);
}
void Analystics::SendStreamEventJson(const std::string& eventName, const std::string& json,
                                     bool newUserEvent) {
    OrvaneControl::getAnalyImpl().SendStreamEventJson(eventName, json, newUserEvent);
}

}  // namespace OrvaneSDKANALY
