/*
 * Shows how static Java calls are routed through one replaceable implementation. The default on
 * the desktop knows no classes, so calls return false or an empty optional. A test can plug in its
 * own implementation with SetCurrent and get the default back by passing null.
 */
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// What a test plugs in to see which Java calls the game would make.
class RecordingJavaCalls : public JavaStaticCalls {
  public:
    // Claims to have whatever class is asked for, the opposite of the desktop default, so HasClass
    // reveals which implementation is current.
    bool HasClass(const std::string&) override { return true; }
    bool CallStatic(const std::string& c, const std::string& m, const JavaArgs& a) override {
        calls.push_back(c + "." + m + JavaBridge::Describe(a));
        return true;
    }
    std::optional<std::string> CallStaticString(const std::string& c, const std::string& m,
                                                const JavaArgs& a) override {
        // The typed variants go through CallStatic, which leaves one text entry per call, and then
        // give a fixed answer.
        CallStatic(c, m, a);
        return "answer";
    }
    std::optional<bool> CallStaticBool(const std::string& c, const std::string& m,
                                       const JavaArgs& a) override {
        CallStatic(c, m, a);
        return true;
    }
    std::optional<int32_t> CallStaticInt(const std::string& c, const std::string& m,
                                         const JavaArgs& a) override {
        CallStatic(c, m, a);
        return 7;
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(JavaBridge, DesktopReportsEveryClassAbsent) {
    JavaStaticCalls& java = JavaBridge::Current();
    EXPECT_FALSE(java.HasClass("AdSDKApi"));
    EXPECT_FALSE(java.CallStatic("AdSDKApi", "ShowBanner", {}));
    EXPECT_FALSE(java.CallStaticString("AdSDKApi", "GetUser", {}).has_value());
    EXPECT_FALSE(java.CallStaticBool("AdSDKApi", "IsReady", {int32_t(-1)}).has_value());
    EXPECT_FALSE(java.CallStaticInt("AdSDKApi", "Count", {}).has_value());
}

TEST(JavaBridge, APluggedImplementationReceivesTheCallsUntilRemoved) {
    // Held by a shared pointer here as well, so the recorded calls can still be read after the
    // bridge has let go of it.
    auto fake = std::make_shared<RecordingJavaCalls>();
    JavaBridge::SetCurrent(fake);
    // One argument of each supported kind shows how Describe marks types: int64_t 5 becomes 5L,
    // the float 0.5 becomes 0.500000f, the double has no suffix and strings are quoted.
    EXPECT_EQ(JavaBridge::Current().CallStaticInt(
                  "AdSDKApi", "ShowAdAndVideo", {-8, std::string("Receiver_1"), int64_t(5), true, 0.5f, 2.0}),
              7);
    JavaBridge::SetCurrent(nullptr);
    EXPECT_EQ(fake->calls,
              (std::vector<std::string>{
                  "AdSDKApi.ShowAdAndVideo(-8, \"Receiver_1\", 5L, true, 0.500000f, 2.000000)"}));
    EXPECT_FALSE(JavaBridge::Current().HasClass("AdSDKApi"));
}
