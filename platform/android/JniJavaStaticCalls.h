#pragma once
#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/JavaBridge.h"
#include "platform/android/JniEnvSource.h"
#include "platform/android/JniSignature.h"

namespace platform::android {

// Static Java calls over JNI. Classes are looked up once and kept as global
// references, method ids once per signature; a class or method that is missing
// is remembered as missing and reported once. Every call runs in its own local
// frame, so nothing it creates outlives it, and a Java exception is cleared,
// logged and answered as "could not be made". Any thread may call: the source
// attaches it.
class JniJavaStaticCalls : public engine::JavaStaticCalls {
  public:
    // Class names without a '/' are taken to be in `package` ("com/example/sdk").
    JniJavaStaticCalls(std::shared_ptr<JniEnvSource> envs, std::string package);
    ~JniJavaStaticCalls() override;
    JniJavaStaticCalls(const JniJavaStaticCalls&) = delete;
    JniJavaStaticCalls& operator=(const JniJavaStaticCalls&) = delete;

    // Classes are loaded through this loader when one is set. Threads the native
    // side attached see only the system classes through FindClass; the app's
    // loader, taken on a Java thread, sees the app's too.
    void UseClassLoader(JNIEnv* env, jobject loader);
    // The object passed for arguments engine::JavaObject{role}, with its JNI type
    // descriptor ("Landroid/app/Activity;"). A global reference is kept.
    void ProvideObject(JNIEnv* env, const std::string& role, jobject object,
                       const std::string& typeDescriptor);

    bool HasClass(const std::string& className) override;
    bool CallStatic(const std::string& className, const std::string& methodName,
                    const engine::JavaArgs& args) override;
    // A null Java string is absent, so callers fall back to their defaults.
    std::optional<std::string> CallStaticString(const std::string& className, const std::string& methodName,
                                                const engine::JavaArgs& args) override;
    std::optional<bool> CallStaticBool(const std::string& className, const std::string& methodName,
                                       const engine::JavaArgs& args) override;
    std::optional<int32_t> CallStaticInt(const std::string& className, const std::string& methodName,
                                         const engine::JavaArgs& args) override;
    std::optional<int64_t> CallStaticLong(const std::string& className, const std::string& methodName,
                                          const engine::JavaArgs& args) override;
    std::optional<double> CallStaticDouble(const std::string& className, const std::string& methodName,
                                           const engine::JavaArgs& args) override;

    std::string QualifiedName(const std::string& className) const;

  private:
    struct Answer {
        jvalue value{};
        std::string text;
        bool isNull = false;
    };
    // Nullopt when the call could not be made (logged).
    std::optional<Answer> Invoke(const std::string& className, const std::string& methodName,
                                 const engine::JavaArgs& args, JavaReturn answer);
    jclass ClassFor(JNIEnv* env, const std::string& className);
    jclass LookUpClass(JNIEnv* env, const std::string& qualified);
    jmethodID MethodFor(JNIEnv* env, jclass cls, const std::string& className, const std::string& methodName,
                        const std::string& signature);
    bool FillArguments(JNIEnv* env, const engine::JavaArgs& args, jvalue* values);
    std::optional<Answer> CallPrepared(JNIEnv* env, jclass cls, jmethodID method, const jvalue* values,
                                       JavaReturn answer);
    // Clears a pending exception and logs it for the call; true when there was one.
    bool ClearException(JNIEnv* env, const std::string& what);

    std::shared_ptr<JniEnvSource> envs_;
    std::string package_;
    std::mutex mutex_;
    jobject classLoader_ = nullptr;
    jmethodID loadClass_ = nullptr;
    std::map<std::string, jclass> classes_;     // null: looked for and missing
    std::map<std::string, jmethodID> methods_;  // null: looked for and missing
    std::map<std::string, jobject> objects_;
    JniSignature::ObjectTypes objectTypes_;
};

}  // namespace platform::android
