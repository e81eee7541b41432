/*
 * Forwards analytics calls to static methods of a Java class. Init must run first: until it finds
 * the class the pointer stays null and each send does nothing.
 */
#include "game/sdk/Analy_GP.h"

namespace OrvaneSDKANALY {

using engine::JavaArgs;

void Analy_GP::Init() {
    engine::JavaStaticCalls& java = engine::JavaBridge::Current();
    // The class is looked up here alone, so later sends test just a pointer. The bridge is
    // borrowed, not owned.
    javaClass_ = java.HasClass(kJavaClass) ? &java : nullptr;
}

void Analy_GP::SendLog(const std::string& category, const std::string& action, const std::string& label) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "Send", JavaArgs{category, action, label});
}

// Java method names are case-sensitive, so keep each spelling as it is. The flag travels as an
// integer, 1 or 0.
void Analy_GP::SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    if (javaClass_)
        javaClass_->CallStatic(kJavaClass, "sendStreamEvent",
                               JavaArgs{eventName, param, int32_t(newUserEvent ? 1 : 0)});
}

void Analy_GP::SendStreamEventJson(const std::string& eventName, const std::string& json, bool newUserEvent) {
    if (javaClass_)
        javaClass_->CallStatic(kJavaClass, "SendStreamEventJson",
                               JavaArgs{eventName, json, int32_t(newUserEvent ? 1 : 0)});
}

}  // namespace OrvaneSDKANALY
