/*
 * Checks that Java classes known only to an app's own loader can be found from a native thread. A
 * class in a folder off the class path plays the app's class, and a fresh thread asks for it once
 * with that loader handed over and once without. The second case must end in an empty answer and a
 * warning.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "platform/android/JniJavaStaticCalls.h"
#include "platform/android/VmEnvSource.h"
#include "tests/jvm/support/TestJvm.h"

namespace {

// A URLClassLoader over a folder that is not on the class path: what an app's
// loader is to the threads the native side attaches.
jobject NewFolderLoader(JNIEnv* env, const std::string& folder) {
    // Looks up and calls a Java method that takes no arguments and returns an object. An exception
    // is reported under the method's name.
    auto call = [env](jobject target, const char* cls, const char* method, const char* signature) {
        jobject result =
            env->CallObjectMethod(target, env->GetMethodID(env->FindClass(cls), method, signature));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        return result;
    };
    jclass fileClass = env->FindClass("java/io/File");
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(folder.c_str()));
    // For an existing folder, File.toURI ends the address with a slash. URLClassLoader needs that
    // slash to treat it as a folder of classes and not as a jar.
    jobject uri = call(file, "java/io/File", "toURI", "()Ljava/net/URI;");
    jobject url = call(uri, "java/net/URI", "toURL", "()Ljava/net/URL;");
    jobjectArray urls = env->NewObjectArray(1, env->FindClass("java/net/URL"), url);
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    return env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
}

std::shared_ptr<platform::android::JniJavaStaticCalls> NewCalls() {
    return std::make_shared<platform::android::JniJavaStaticCalls>(
        std::make_shared<platform::android::VmEnvSource>(TestJvm::Vm()), "com/mergederby/testing");
}

std::optional<std::string> AskFromAttachedThread(platform::android::JniJavaStaticCalls& calls) {
    std::optional<std::string> answer;
    // On a newly attached thread no Java code is on the stack, so a plain FindClass sees only the
    // system loader's classes.
    std::thread worker([&] { answer = calls.CallStaticString("AppOnly", "where", {}); });
    worker.join();
    return answer;
}

TEST(JniClassLoader, AnAttachedThreadFindsTheAppsClassesThroughTheAppsLoader) {
    JNIEnv* env = TestJvm::Env();
    // The frame is popped before the question is asked, which frees the local reference to the
    // loader. The calls object must therefore hold a lasting reference of its own.
    env->PushLocalFrame(32);
    auto calls = NewCalls();
    calls->UseClassLoader(env, NewFolderLoader(env, MD_JVM_LOADER_CLASSES));
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(AskFromAttachedThread(*calls), "loaded by URLClassLoader");
}

TEST(JniClassLoader, WithoutTheLoaderTheClassIsAbsentNotACrash) {
    engine::LogCapture log;
    auto calls = NewCalls();
    EXPECT_EQ(AskFromAttachedThread(*calls), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no Java class com/mergederby/testing/AppOnly"));
}

}  // namespace
