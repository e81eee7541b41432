/*
 * Sends play logs as static calls on a Java class that Init looks up; the setter string is itself
 * the Java method name.
 */
#include "game/sdk/Log_GP.h"

namespace OrvaneSDKLOG {

void Log_GP::Init() {
    engine::JavaStaticCalls& java = engine::JavaBridge::Current();
    // Null when the class is absent, which turns the other methods into no-ops.
    javaClass_ = java.HasClass(kJavaClass) ? &java : nullptr;
}

void Log_GP::InitLog(int logType) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "initLogT", engine::JavaArgs{int32_t(logType)});
}

void Log_GP::SendLog(int logType) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "sendLog", engine::JavaArgs{int32_t(logType)});
}

void Log_GP::SetLogField(const std::string& setter, const engine::JavaArg& value) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, setter, engine::JavaArgs{value});
}

}  // namespace OrvaneSDKLOG
