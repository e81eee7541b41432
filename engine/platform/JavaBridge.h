#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One argument of a static Java call.
using JavaArg = std::variant<std::string, int32_t, int64_t, float, double, bool>;
using JavaArgs = std::vector<JavaArg>;

// Static calls on a named Java class: JNI on Android. Each call answers
// "absent" (false / nullopt) when the class or method does not exist, which is
// what callers see on a desktop.
class JavaStaticCalls {
  public:
    virtual ~JavaStaticCalls() = default;
    virtual bool HasClass(const std::string& className) = 0;
    // False when the call could not be made.
    virtual bool CallStatic(const std::string& className, const std::string& methodName,
                            const JavaArgs& args) = 0;
    virtual std::optional<std::string> CallStaticString(const std::string& className,
                                                        const std::string& methodName,
                                                        const JavaArgs& args) = 0;
    virtual std::optional<bool> CallStaticBool(const std::string& className, const std::string& methodName,
                                               const JavaArgs& args) = 0;
    virtual std::optional<int32_t> CallStaticInt(const std::string& className, const std::string& methodName,
                                                 const JavaArgs& args) = 0;
};

// The implementation in use: the desktop one unless something (a test's recording
// fake, the Android layer) is plugged in.
class JavaBridge {
  public:
    static JavaStaticCalls& Current();
    // Null goes back to the desktop implementation.
    static void SetCurrent(std::shared_ptr<JavaStaticCalls> calls);
    // A readable form of arguments for logs: ("a", 1, true).
    static std::string Describe(const JavaArgs& args);
};

}  // namespace engine
