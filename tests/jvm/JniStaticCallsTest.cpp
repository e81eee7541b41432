#include "platform/android/JniJavaStaticCalls.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "tests/jvm/support/TestJvm.h"

using engine::JavaArgs;

namespace {

class JniCalls : public ::testing::Test {
  protected:
    void SetUp() override { calls->CallStatic(TestJvm::kRecorder, "reset", {}); }
    std::string Recorded() { return calls->CallStaticString(TestJvm::kRecorder, "take", {}).value_or("?"); }

    std::shared_ptr<platform::android::JniJavaStaticCalls> calls = TestJvm::NewCalls();
    engine::LogCapture log;
};

struct TextCase {
    const char* name;
    std::string utf8;
    const char* javaSees;   // the code points on the Java side
    std::string backAgain;  // what comes back from Java
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class JniText : public JniCalls, public ::testing::WithParamInterface<TextCase> {};

TEST_P(JniText, ReachesJavaAsItsCodePointsAndComesBackUnchanged) {
    const TextCase& c = GetParam();
    EXPECT_EQ(calls->CallStaticString(TestJvm::kRecorder, "codePoints", JavaArgs{c.utf8}), c.javaSees);
    EXPECT_EQ(calls->CallStaticString(TestJvm::kRecorder, "echo", JavaArgs{c.utf8}), c.backAgain);
}

INSTANTIATE_TEST_SUITE_P(Texts, JniText,
                         ::testing::Values(TextCase{"Ascii", "OnCD", "U+004F U+006E U+0043 U+0044", "OnCD"},
                                           TextCase{"Accents", "é", "U+00E9", "é"},
                                           TextCase{"Chinese", "播放", "U+64AD U+653E", "播放"},
                                           TextCase{"OutsideTheBasicPlane", "🐉", "U+1F409", "🐉"},
                                           TextCase{"EmbeddedNul", std::string("a\0b", 3),
                                                    "U+0061 U+0000 U+0062", std::string("a\0b", 3)},
                                           TextCase{"InvalidUtf8", "x\xff", "U+0078 U+FFFD", "x\xEF\xBF\xBD"},
                                           TextCase{"Empty", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniCalls, ArgumentKindsPickTheJavaSignature) {
    // GPSDK.getRemoteDoubleParam(String, double) returns double; the table's answer is parsed by Java.
    calls->CallStatic(TestJvm::kRecorder, "setAnswer",
                      JavaArgs{std::string("GPSDK.getRemoteDoubleParam"), std::string("2.5")});
    EXPECT_EQ(calls->CallStaticDouble("GPSDK", "getRemoteDoubleParam", JavaArgs{std::string("k"), 1.0}), 2.5);
    EXPECT_EQ(
        calls->CallStaticLong("GPSDK", "getRemoteLongParam", JavaArgs{std::string("k"), int64_t(1) << 40}),
        int64_t(1) << 40);
    EXPECT_EQ(Recorded(),
              "GPSDK.getRemoteDoubleParam(String \"k\", double 1.0)\n"
              "GPSDK.getRemoteLongParam(String \"k\", long 1099511627776)");
}

TEST_F(JniCalls, AJavaExceptionIsClearedLoggedAndAnsweredAsFailure) {
    calls->CallStatic(TestJvm::kRecorder, "setThrowing", JavaArgs{std::string("AdSDKApi.hasAdType")});
    EXPECT_EQ(calls->CallStaticBool("AdSDKApi", "hasAdType", JavaArgs{int32_t(3)}), std::nullopt);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "AdSDKApi.hasAdType(3) threw java.lang.IllegalStateException: scripted failure"));
    // Nothing is left pending: the next call goes through.
    EXPECT_EQ(calls->CallStaticInt("AdSDKApi", "getBannerHeight", {}), 0);
    EXPECT_FALSE(TestJvm::Env()->ExceptionCheck());
}

TEST_F(JniCalls, AMissingClassIsAbsentAndReportedOnce) {
    EXPECT_FALSE(calls->HasClass("NoSuchApi"));
    EXPECT_FALSE(calls->CallStatic("NoSuchApi", "go", {}));
    EXPECT_EQ(calls->CallStaticString("NoSuchApi", "name", {}), std::nullopt);
    int reports = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.text.find("no Java class com/orvane/sdk/NoSuchApi") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(TestJvm::Env()->ExceptionCheck());
}

struct MissingCase {
    const char* name;
    const char* method;
    JavaArgs args;
    const char* logged;
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.name;
}

class JniMissingMethod : public JniCalls, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(JniMissingMethod, IsLoggedAndTheCallCannotBeMade) {
    const MissingCase& c = GetParam();
    EXPECT_FALSE(calls->CallStatic("AdSDKApi", c.method, c.args));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.logged;
    EXPECT_FALSE(TestJvm::Env()->ExceptionCheck());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, JniMissingMethod,
    ::testing::Values(
        MissingCase{"UnknownName", "noSuchMethod", {}, "no static method AdSDKApi.noSuchMethod()V"},
        // ShowWithCallbackName takes (int, String): a long position is another method.
        MissingCase{"WrongArgumentKind", "ShowWithCallbackName", JavaArgs{int64_t(1), std::string("r")},
                    "no static method AdSDKApi.ShowWithCallbackName(JLjava/lang/String;)V"},
        MissingCase{"ObjectNobodyProvided", "HideBanner", JavaArgs{engine::JavaObject{"window"}},
                    "AdSDKApi.HideBanner(<window>) needs an object nobody provided"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JniCalls, AThreadTheNativeSideStartedIsAttachedForItsCalls) {
    bool made = false;
    std::thread worker([&] { made = calls->CallStatic("AdSDKApi", "HideNative", JavaArgs{false}); });
    worker.join();
    EXPECT_TRUE(made);
    EXPECT_EQ(Recorded(), "AdSDKApi.HideNative(boolean false)");
}

TEST_F(JniCalls, TenThousandCallsLeakNoLocalReferences) {
    // Each call makes a 16 KB Java string and gets one back. On this thread,
    // which never returns to Java, a leaked reference would keep both alive:
    // 320 MB against a 64 MB heap, so the calls would start failing.
    std::string wide;
    for (int i = 0; i < 8192; ++i) wide += "播";
    int answered = 0;
    for (int i = 0; i < 10000; ++i)
        if (calls->CallStaticString(TestJvm::kRecorder, "echo", JavaArgs{wide}).value_or("").size() ==
            wide.size())
            ++answered;
    EXPECT_EQ(answered, 10000);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "OutOfMemoryError"));
}

// What the JVM prints on the process's standard output while it lives: the checks that
// -Xcheck:jni makes print their warnings there.
class JvmOutput {
  public:
    JvmOutput() {
        std::fflush(stdout);
        saved_ = dup(1);
        const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 1);
        close(file);
    }
    ~JvmOutput() {
        Restore();
        std::remove(path_.c_str());
    }
    std::string Text() {
        Restore();
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
        saved_ = -1;
    }
    // One file per process: ctest runs these tests side by side, and a shared name let one test
    // read (or truncate) what another test's JVM printed.
    std::string path_ = ::testing::TempDir() + "jvm-output-" + std::to_string(getpid()) + ".txt";
    int saved_ = -1;
};

constexpr const char* kCapacityWarning = "WARNING: JNI local refs:";

// Runs `calls` inside a local frame of the caller's with no room planned: whatever reference a
// call leaves behind lands in it, and the JVM's own check warns once it holds more than the
// check's small margin.
std::string JvmWarningsAround(const std::function<void()>& calls) {
    JNIEnv* env = TestJvm::Env();
    JvmOutput output;
    if (env->PushLocalFrame(0) != JNI_OK) return "no frame";
    calls();
    env->PopLocalFrame(nullptr);
    return output.Text();
}

TEST_F(JniCalls, TheJvmsReferenceCheckSeesReferencesLeftInTheCallersFrame) {
    // The check itself, on a leak made on purpose: a hundred strings never deleted.
    JNIEnv* env = TestJvm::Env();
    const std::string warnings = JvmWarningsAround([env] {
        for (int i = 0; i < 100; ++i) env->NewStringUTF("kept");
        env->ExceptionCheck();
    });
    EXPECT_NE(warnings.find(kCapacityWarning), std::string::npos) << warnings;
}

TEST_F(JniCalls, TenThousandCallsLeaveNoLocalReferenceInTheCallersFrame) {
    int answered = 0;
    const std::string warnings = JvmWarningsAround([&] {
        for (int i = 0; i < 10000; ++i) {
            if (calls->CallStaticString(TestJvm::kRecorder, "echo", JavaArgs{std::string("播放")}) == "播放")
                ++answered;
            calls->CallStatic("AdSDKApi", "ShowWithCallbackName", JavaArgs{int32_t(-1), std::string("r")});
            calls->CallStaticBool("AdSDKApi", "hasAdType", JavaArgs{int32_t(1)});
        }
        TestJvm::Env()->ExceptionCheck();
    });
    EXPECT_EQ(answered, 10000);
    EXPECT_EQ(warnings.find(kCapacityWarning), std::string::npos) << warnings.substr(0, 2000);
}

}  // namespace
