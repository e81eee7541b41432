#pragma once
#include <jni.h>

namespace platform::android {

// Where the Java layer gets the JNIEnv of the calling thread. On a phone SDL
// owns the VM and attaches its threads; in tests and benchmarks the process
// starts its own VM.
class JniEnvSource {
  public:
    virtual ~JniEnvSource() = default;
    // The calling thread's environment, attaching the thread first when it is not
    // yet attached; null when no environment can be had.
    virtual JNIEnv* CurrentEnv() = 0;
};

}  // namespace platform::android
