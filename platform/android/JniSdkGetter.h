#pragma once
#include <jni.h>

#include <functional>
#include <string>

namespace platform::android {

// The object the SDK's start-up receives as its getter: a Java class with the
// native instance methods `String getUserData()` and
// `String GetActivityNeedDataJson()`, answered by a function of the game's.
// Java asks on its own thread and waits for the answer, so the function must
// be safe to run there.
class JniSdkGetter {
  public:
    // Gets the method name asked, answers its text.
    using Answers = std::function<std::string(const std::string& method)>;

    // Binds the native methods of `className`; false when it or they are missing.
    static bool Register(JNIEnv* env, const std::string& className, Answers answers);
    // A new instance (a local reference) of the class; null when it cannot be made.
    static jobject NewInstance(JNIEnv* env, const std::string& className);
};

}  // namespace platform::android
