#pragma once
#include <jni.h>

#include <memory>
#include <string>

#include "platform/android/JniJavaStaticCalls.h"

// The JVM of a test or benchmark process, started once on first use with the
// SDK doubles and the game's Java classes on its class path, the game's native
// methods bound, and the objects the SDK's start-up takes provided.
class TestJvm {
  public:
    static constexpr const char* kSdkPackage = "com/orvane/sdk";
    static constexpr const char* kRecorder = "com/mergederby/testing/Recorder";

    // Before the first use: whether the VM checks every JNI call (on by default;
    // a benchmark measures the calls as a phone makes them, unchecked).
    static void CheckJniCalls(bool check);

    static JavaVM* Vm();
    // The main thread's environment.
    static JNIEnv* Env();
    // A Java layer over this JVM, set up as the phone's start-up sets up its own.
    static std::shared_ptr<platform::android::JniJavaStaticCalls> NewCalls();
};
