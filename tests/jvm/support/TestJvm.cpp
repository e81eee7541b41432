/*
 * Starts one Java VM per process and hands out its environment and ready-made Java call layers.
 * Vm, Env and NewCalls all go through Jvm, whose first call runs Start: it creates the VM and
 * binds the two native classes, or aborts the process. NewCalls builds a new layer each time over
 * that shared VM, so static state on the Java side carries over from one layer to the next.
 */
#include "tests/jvm/support/TestJvm.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/sdk/SDKGetter.h"
#include "platform/android/JniNativeMessages.h"
#include "platform/android/JniSdkGetter.h"
#include "platform/android/VmEnvSource.h"

namespace {

struct Started {
    JavaVM* vm = nullptr;
    // Belongs to the thread that ran Start; JNI does not allow another thread to use it.
    JNIEnv* env = nullptr;
};

void Fail(const char* what) {
    std::fprintf(stderr, "TestJvm: %s\n", what);
    std::abort();
}

bool checkJni = true;

Started Start() {
    std::string classPath = std::string("-Djava.class.path=") + MD_JVM_CLASSES;
    // A small heap makes leaked local references run out of memory instead of
    // passing unseen; -Xcheck:jni makes the VM itself check every JNI call.
    std::vector<std::string> texts = {classPath, "-Xmx64m", "-Xrs"};
    if (checkJni) texts.push_back("-Xcheck:jni");
    std::vector<JavaVMOption> options;
    // Pointers are taken only once texts is complete, as a later push_back could move the strings
    // and leave the options dangling.
    for (std::string& text : texts) options.push_back(JavaVMOption{text.data(), nullptr});
    // JNI_FALSE makes the VM refuse to start on an option it does not recognise.
    JavaVMInitArgs args{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    Started started;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&started.vm, &env, &args) != JNI_OK) Fail("the JVM did not start");
    started.env = static_cast<JNIEnv*>(env);
    if (!platform::android::JniNativeMessages::Register(started.env, "com/mergederby/game/GameMessages"))
        Fail("GameMessages.send could not be bound");
    // Every method name other than getUserData is answered with the activity data.
    auto answers = [](const std::string& method) {
        SDKGetter getter;
        return method == "getUserData" ? getter.getUserData() : getter.GetActivityNeedDataJson();
    };
    if (!platform::android::JniSdkGetter::Register(started.env, "com/mergederby/game/NativeSdkGetter",
                                                   answers))
        Fail("NativeSdkGetter could not be bound");
    return started;
}

const Started& Jvm() {
    static Started started = Start();
    return started;
}

}  // namespace

// Start reads the flag once, so a call after the VM is up changes nothing.
void TestJvm::CheckJniCalls(bool check) {
    checkJni = check;
}

JavaVM* TestJvm::Vm() {
    return Jvm().vm;
}

JNIEnv* TestJvm::Env() {
    return Jvm().env;
}

std::shared_ptr<platform::android::JniJavaStaticCalls> TestJvm::NewCalls() {
    JNIEnv* env = Env();
    auto calls = std::make_shared<platform::android::JniJavaStaticCalls>(
        std::make_shared<platform::android::VmEnvSource>(Vm()), kSdkPackage);
    jclass activityClass = env->FindClass("android/app/Activity");
    jmethodID make = env->GetMethodID(activityClass, "<init>", "()V");
    jobject activity = env->NewObject(activityClass, make);
    calls->ProvideObject(env, "activity", activity, "Landroid/app/Activity;");
    jobject getter = platform::android::JniSdkGetter::NewInstance(env, "com/mergederby/game/NativeSdkGetter");
    calls->ProvideObject(env, "SDKGetterInf", getter, "Lcom/orvane/sdk/SDKGetterInf;");
    // This thread was not entered from Java, so no return to Java frees its local references;
    // without these deletes each call would leave three behind.
    env->DeleteLocalRef(getter);
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(activityClass);
    return calls;
}
