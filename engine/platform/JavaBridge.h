#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument that is a Java object of the platform's (the activity, an object
// implementing one of the SDK's interfaces), named by its role; the Java layer
// in use supplies the object itself.
struct JavaObject {
    std::string role;
    bool operator==(const JavaObject&) const = default;
};

// One argument of a static Java call.
using JavaArg = std::variant<std::string, int32_t, int64_t, float, double, bool, JavaObject>;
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
    // Java long and double answers; absent unless the implementation reads them.
    virtual std::optional<int64_t> CallStaticLong(const std::string&, const std::string&, const JavaArgs&) {
        return std::nullopt;
    }
    virtual std::optional<double> CallStaticDouble(const std::string&, const std::string&, const JavaArgs&) {
        return std::nullopt;
    }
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
