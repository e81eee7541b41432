#pragma once
#include "platform/android/JniEnvSource.h"

namespace platform::android {

// Environments from a JavaVM the process holds. A thread that is not attached
// yet is attached as a daemon (so it never holds the VM open) and detached again
// when it ends.
class VmEnvSource : public JniEnvSource {
  public:
    explicit VmEnvSource(JavaVM* vm) : vm_(vm) {}
    JNIEnv* CurrentEnv() override;

  private:
    JavaVM* vm_;
};

}  // namespace platform::android
