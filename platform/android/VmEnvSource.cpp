#include "platform/android/VmEnvSource.h"

namespace platform::android {

namespace {

// Detaches the thread it belongs to when that thread ends, if this source attached it.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local AttachedThread attachedHere;

}  // namespace

JNIEnv* VmEnvSource::CurrentEnv() {
    if (!vm_) return nullptr;
    void* env = nullptr;
    jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("game-native"), nullptr};
    if (vm_->AttachCurrentThreadAsDaemon(&env, &args) != JNI_OK) return nullptr;
    attachedHere.vm = vm_;
    return static_cast<JNIEnv*>(env);
}

}  // namespace platform::android
