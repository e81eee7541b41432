/*
 * Answers Java static calls on a platform without Java: no class exists, and each call returns a
 * failure value without running anything. The four call methods first go through ReportAbsent,
 * which uses reported_ to log a class only once.
 */
#include "engine/platform/DesktopJavaStaticCalls.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Asking whether a class exists logs nothing and does not mark it as reported.
bool DesktopJavaStaticCalls::HasClass(const std::string&) {
    return false;
}

void DesktopJavaStaticCalls::ReportAbsent(const std::string& className, const std::string& methodName,
                                          const JavaArgs& args) {
    // Matched by class name alone, so the log shows just the first method called on a class, with
    // its arguments; later calls to other methods of that class are silent.
    if (std::find(reported_.begin(), reported_.end(), className) != reported_.end()) return;
    reported_.push_back(className);
    Log::Info("JavaBridge: no Java class " + className + " on this platform (" + methodName +
              JavaBridge::Describe(args) + ")");
}

bool DesktopJavaStaticCalls::CallStatic(const std::string& className, const std::string& methodName,
                                        const JavaArgs& args) {
    ReportAbsent(className, methodName, args);
    return false;
}

std::optional<std::string> DesktopJavaStaticCalls::CallStaticString(const std::string& className,
                                                                    const std::string& methodName,
                                                                    const JavaArgs& args) {
    ReportAbsent(className, methodName, args);
    return std::nullopt;
}

std::optional<bool> DesktopJavaStaticCalls::CallStaticBool(const std::string& className,
                                                           const std::string& methodName,
                                                           const JavaArgs& args) {
    ReportAbsent(className, methodName, args);
    // An empty optional lets the caller tell a missing class from a real answer of false.
    return std::nullopt;
}

std::optional<int32_t> DesktopJavaStaticCalls::CallStaticInt(const std::string& className,
                                                             const std::string& methodName,
                                                             const JavaArgs& args) {
    ReportAbsent(className, methodName, args);
    // Empty for the same reason: 0 would look like a value returned by Java.
    return std::nullopt;
}

}  // namespace engine
