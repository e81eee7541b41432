#include "platform/android/JniNativeMessages.h"

#include "engine/platform/NativeMessages.h"
#include "platform/android/JniStrings.h"

namespace platform::android {

namespace {

// A null object or method name is queued as empty: delivery then logs the
// message as dropped, on the main thread.
void JNICALL Send(JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring text) {
    engine::NativeMessages::Send(JniStrings::FromJava(env, objectName), JniStrings::FromJava(env, methodName),
                                 JniStrings::FromJava(env, text));
}

}  // namespace

bool JniNativeMessages::Register(JNIEnv* env, const std::string& className) {
    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    JNINativeMethod method{const_cast<char*>("send"),
                           const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                           reinterpret_cast<void*>(&Send)};
    bool bound = env->RegisterNatives(cls, &method, 1) == JNI_OK;
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return bound;
}

}  // namespace platform::android
