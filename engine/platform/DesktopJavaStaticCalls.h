#pragma once
#include "engine/platform/JavaBridge.h"

namespace engine {

// A desktop has no Java: every class is absent. The first call on each class is
// logged so a missing native half is visible in the log without flooding it.
class DesktopJavaStaticCalls : public JavaStaticCalls {
  public:
    bool HasClass(const std::string& className) override;
    bool CallStatic(const std::string& className, const std::string& methodName,
                    const JavaArgs& args) override;
    std::optional<std::string> CallStaticString(const std::string& className, const std::string& methodName,
                                                const JavaArgs& args) override;
    std::optional<bool> CallStaticBool(const std::string& className, const std::string& methodName,
                                       const JavaArgs& args) override;
    std::optional<int32_t> CallStaticInt(const std::string& className, const std::string& methodName,
                                         const JavaArgs& args) override;

  private:
    void ReportAbsent(const std::string& className, const std::string& methodName, const JavaArgs& args);
    std::vector<std::string> reported_;
};

}  // namespace engine
