#pragma once
#include <jni.h>

#include <string>

namespace platform::android {

// How Java answers the game: the native method
//   static native void send(String objectName, String methodName, String text)
// of the given class queues the message for the main thread, where the engine's
// native-message delivery hands it to the receiver between frames. Nothing of
// the game runs on the Java thread that sends.
class JniNativeMessages {
  public:
    // Binds the native method; false (exception cleared) when the class or method is missing.
    static bool Register(JNIEnv* env, const std::string& className);
};

}  // namespace platform::android
