#pragma once
#include <jni.h>

#include <string>
#include <string_view>

namespace platform::android {

// Text between the game (UTF-8) and Java (UTF-16). JNI's own UTF helpers speak
// "modified" UTF-8, which writes NUL as two bytes and characters outside the
// basic plane as surrogate pairs; game text passes through UTF-16 instead so
// neither is mangled.
class JniStrings {
  public:
    // Invalid UTF-8 becomes U+FFFD.
    static std::u16string ToUtf16(std::string_view utf8);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view utf16);

    // A new local reference; null when Java is out of memory (an exception is pending then).
    static jstring NewJavaString(JNIEnv* env, std::string_view utf8);
    // The empty string for a null reference.
    static std::string FromJava(JNIEnv* env, jstring text);
};

}  // namespace platform::android
