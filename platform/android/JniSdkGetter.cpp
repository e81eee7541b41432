/*
 * Answers two native methods of a Java class with text from one function of the game's. Register
 * stores that function in state shared by the whole process and binds the methods; each Java call
 * then goes through Answer, which fetches the function, runs it on the calling thread and returns
 * its text as a Java string. A later Register replaces the function for both methods.
 */
#include "platform/android/JniSdkGetter.h"

#include <mutex>

#include "platform/android/JniStrings.h"

namespace platform::android {

namespace {

std::mutex& AnswersMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read or write the returned reference only while holding AnswersMutex.
JniSdkGetter::Answers& CurrentAnswers() {
    static JniSdkGetter::Answers answers;
    return answers;
}

jstring Answer(JNIEnv* env, const char* method) {
    JniSdkGetter::Answers answers;
    {
        // Copied so that the function runs unlocked: other callers need not wait for it, and it
        // could call Register without deadlocking on this non-recursive mutex.
        std::lock_guard lock(AnswersMutex());
        answers = CurrentAnswers();
    }
    return JniStrings::NewJavaString(env, answers ? answers(method) : "");
}

jstring JNICALL GetUserData(JNIEnv* env, jobject) {
    return Answer(env, "getUserData");
}

jstring JNICALL GetActivityNeedDataJson(JNIEnv* env, jobject) {
    return Answer(env, "GetActivityNeedDataJson");
}

}  // namespace

bool JniSdkGetter::Register(JNIEnv* env, const std::string& className, Answers answers) {
    {
        // Stored before the methods are bound, so a call that arrives right after binding finds
        // it.
        std::lock_guard lock(AnswersMutex());
        CurrentAnswers() = std::move(answers);
    }
    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    JNINativeMethod methods[] = {
        {const_cast<char*>("getUserData"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&GetUserData)},
        {const_cast<char*>("GetActivityNeedDataJson"), const_cast<char*>("()Ljava/lang/String;"),
         reinterpret_cast<void*>(&GetActivityNeedDataJson)},
    };
    bool bound = env->RegisterNatives(cls, methods, 2) == JNI_OK;
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return bound;
}

jobject JniSdkGetter::NewInstance(JNIEnv* env, const std::string& className) {
    jclass cls = env->FindClass(className.c_str());
    jmethodID make = cls ? env->GetMethodID(cls, "<init>", "()V") : nullptr;
    jobject object = make ? env->NewObject(cls, make) : nullptr;
    // One check covers all three steps: a missing class, a missing no-argument constructor and a
    // constructor that throws each leave an exception pending.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        object = nullptr;
    }
    if (cls) env->DeleteLocalRef(cls);
    return object;
}

}  // namespace platform::android
