/*
 * Calls static Java methods by class name, method name and typed arguments. Each CallStatic
 * variant picks a return type and goes through Invoke, which finds the class, derives the
 * signature, finds the method, converts the arguments inside a local reference frame, makes the
 * call and turns a Java exception into a log line and an empty result. Classes, method ids and
 * provided objects are kept in maps guarded by `mutex_`; the helpers take that lock themselves,
 * and it is not held while the called method runs. A class loader should be set before the first
 * lookup, because failed lookups are remembered too.
 */
#include "platform/android/JniJavaStaticCalls.h"

#include <vector>

#include "engine/core/Log.h"
#include "platform/android/JniStrings.h"

namespace platform::android {

namespace {

// ClassLoader.loadClass wants dots where JNI's FindClass wants slashes: "java/lang/String" becomes
// "java.lang.String".
std::string Dotted(std::string name) {
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

// Local references a call may hold at once: its string arguments, its answer and
// an exception with its text.
jint FrameCapacity(const engine::JavaArgs& args) {
    // The 4 covers a string answer plus the three references ClearException makes: the exception,
    // the Object class and the text. Two arguments therefore ask for 6.
    return static_cast<jint>(args.size()) + 4;
}

// A log line names the call, not every byte of a long argument.
std::string Shortened(std::string text) {
    constexpr size_t kMost = 160;
    if (text.size() <= kMost) return text;
    // UTF-8 continuation bytes have the form 10xxxxxx. If a three-byte character starts at byte
    // 159, byte 160 is a continuation, so the cut moves back to 159 and drops that character
    // whole.
    size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return text.substr(0, cut) + "...)";
}

}  // namespace

JniJavaStaticCalls::JniJavaStaticCalls(std::shared_ptr<JniEnvSource> envs, std::string package)
    : envs_(std::move(envs)), package_(std::move(package)) {
    // QualifiedName joins by plain concatenation, so the slash is added once here. An empty
    // package stays empty, or names would begin with a slash.
    if (!package_.empty() && package_.back() != '/') package_ += '/';
}

// Global references keep their Java objects alive until deleted, and deleting them takes an
// environment, so this thread must still be able to get one.
JniJavaStaticCalls::~JniJavaStaticCalls() {
    JNIEnv* env = envs_ ? envs_->CurrentEnv() : nullptr;
    if (!env) return;
    // Entries for classes that were not found hold null.
    for (auto& [name, cls] : classes_)
        if (cls) env->DeleteGlobalRef(cls);
    for (auto& [role, object] : objects_) env->DeleteGlobalRef(object);
    if (classLoader_) env->DeleteGlobalRef(classLoader_);
}

// With package "a/b/", "Foo" becomes "a/b/Foo", while "java/lang/Math" already has a slash and is
// used as given.
std::string JniJavaStaticCalls::QualifiedName(const std::string& className) const {
    return className.find('/') == std::string::npos ? package_ + className : className;
}

// On a thread attached from native code, FindClass searches the system class loader, which does
// not know the application's classes; LookUpClass goes through `loader` instead. Classes already
// in the cache, misses included, are not looked up again.
void JniJavaStaticCalls::UseClassLoader(JNIEnv* env, jobject loader) {
    std::lock_guard lock(mutex_);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    loadClass_ = loaderClass
                     ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
                     : nullptr;
    if (loaderClass) env->DeleteLocalRef(loaderClass);
    // ClearException stands first so that it also runs when loadClass_ is null; a failed
    // GetMethodID leaves an exception pending.
    if (ClearException(env, "ClassLoader.loadClass") || !loadClass_) return;
    if (classLoader_) env->DeleteGlobalRef(classLoader_);
    classLoader_ = env->NewGlobalRef(loader);
}

// Takes a global reference, so the object outlives the caller's local one, and a second call for
// the same role replaces the first. Object and type are stored under one lock because Invoke
// builds the signature from the type and FillArguments then expects the object to be there.
void JniJavaStaticCalls::ProvideObject(JNIEnv* env, const std::string& role, jobject object,
                                       const std::string& typeDescriptor) {
    std::lock_guard lock(mutex_);
    if (auto it = objects_.find(role); it != objects_.end()) env->DeleteGlobalRef(it->second);
    objects_[role] = env->NewGlobalRef(object);
    objectTypes_[role] = typeDescriptor;
}

// Returns whether an exception was pending, and leaves none pending either way.
bool JniJavaStaticCalls::ClearException(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Must come before the lookups below: most JNI functions may not be called while an exception
    // is pending.
    env->ExceptionClear();
    std::string text = "an exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString =
        objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString && !env->ExceptionCheck()) {
        auto description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck()) text = JniStrings::FromJava(env, description);
        if (description) env->DeleteLocalRef(description);
    }
    env->ExceptionClear();  // a failure to describe the exception is not the caller's
    if (objectClass) env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(thrown);
    engine::Log::Error("JavaBridge: " + what + " threw " + text);
    return true;
}

// Returns a local reference the caller must delete. A failure may leave an exception pending,
// which ClassFor clears. Call it with `mutex_` held, as it reads the class loader fields.
jclass JniJavaStaticCalls::LookUpClass(JNIEnv* env, const std::string& qualified) {
    if (!classLoader_) return env->FindClass(qualified.c_str());
    jstring name = JniStrings::NewJavaString(env, Dotted(qualified));
    if (!name) return nullptr;
    auto cls = static_cast<jclass>(env->CallObjectMethod(classLoader_, loadClass_, name));
    env->DeleteLocalRef(name);
    return cls;
}

jclass JniJavaStaticCalls::ClassFor(JNIEnv* env, const std::string& className) {
    std::lock_guard lock(mutex_);
    // A stored null is a hit as well, so a missing class is searched for and logged once.
    if (auto it = classes_.find(className); it != classes_.end()) return it->second;
    std::string qualified = QualifiedName(className);
    jclass local = LookUpClass(env, qualified);
    jclass global = nullptr;
    if (env->ExceptionCheck() || !local) {
        env->ExceptionClear();
        engine::Log::Warning("JavaBridge: no Java class " + qualified);
    } else {
        // A local reference is valid only on this thread and until control returns to Java, so the
        // cache needs a global one.
        global = static_cast<jclass>(env->NewGlobalRef(local));
    }
    // No local frame is open yet, and on a long-lived native thread local references would pile up
    // until it detaches.
    if (local) env->DeleteLocalRef(local);
    classes_[className] = global;
    return global;
}

// The signature is part of the key, so overloads stay apart: "Foo.bar(I)V" and "Foo.bar(J)V" are
// two entries. A method id is valid while its class stays loaded, which the global reference in
// classes_ ensures. Failures are stored as null and not retried.
jmethodID JniJavaStaticCalls::MethodFor(JNIEnv* env, jclass cls, const std::string& className,
                                        const std::string& methodName, const std::string& signature) {
    std::lock_guard lock(mutex_);
    std::string key = className + "." + methodName + signature;
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
    jmethodID method = env->GetStaticMethodID(cls, methodName.c_str(), signature.c_str());
    if (env->ExceptionCheck() || !method) {
        env->ExceptionClear();
        engine::Log::Error("JavaBridge: no static method " + key);
        method = nullptr;
    }
    methods_[key] = method;
    return method;
}

// Fills `values`, which must have room for args.size() entries. New strings are local references
// that Invoke's frame releases; provided objects are the stored global ones and must not be
// deleted here. False means a string could not be made, and Invoke then skips the call.
bool JniJavaStaticCalls::FillArguments(JNIEnv* env, const engine::JavaArgs& args, jvalue* values) {
    for (size_t i = 0; i < args.size(); ++i) {
        jvalue& value = values[i];
        const engine::JavaArg& arg = args[i];
        if (const auto* text = std::get_if<std::string>(&arg)) {
            value.l = JniStrings::NewJavaString(env, *text);
            if (!value.l) return false;
        } else if (const auto* object = std::get_if<engine::JavaObject>(&arg)) {
            std::lock_guard lock(mutex_);
            value.l = objects_.at(object->role);  // the signature proved the role is provided
        } else if (const auto* i32 = std::get_if<int32_t>(&arg)) {
            value.i = *i32;
        } else if (const auto* i64 = std::get_if<int64_t>(&arg)) {
            value.j = *i64;
        } else if (const auto* f = std::get_if<float>(&arg)) {
            value.f = *f;
        } else if (const auto* d = std::get_if<double>(&arg)) {
            value.d = *d;
        } else {
            value.z = std::get<bool>(arg) ? JNI_TRUE : JNI_FALSE;
        }
    }
    return true;
}

// `answer` must be the return type the signature was built with, since JNI requires the call
// function to match it. An Answer comes back even when Java threw; Invoke checks for that and
// discards it.
std::optional<JniJavaStaticCalls::Answer> JniJavaStaticCalls::CallPrepared(JNIEnv* env, jclass cls,
                                                                           jmethodID method,
                                                                           const jvalue* values,
                                                                           JavaReturn answer) {
    Answer result;
    switch (answer) {
        case JavaReturn::Void:
            env->CallStaticVoidMethodA(cls, method, values);
            break;
        case JavaReturn::Bool:
            result.value.z = env->CallStaticBooleanMethodA(cls, method, values);
            break;
        case JavaReturn::Int:
            result.value.i = env->CallStaticIntMethodA(cls, method, values);
            break;
        case JavaReturn::Long:
            result.value.j = env->CallStaticLongMethodA(cls, method, values);
            break;
        case JavaReturn::Double:
            result.value.d = env->CallStaticDoubleMethodA(cls, method, values);
            break;
        case JavaReturn::String: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, method, values));
            // With an exception pending the returned reference means nothing and must not be read.
            if (env->ExceptionCheck()) break;
            // Keeps a Java null apart from an empty string, which `text` alone could not do.
            result.isNull = text == nullptr;
            result.text = JniStrings::FromJava(env, text);
            break;
        }
    }
    return result;
}

// An empty result means the call did not complete: no environment, class, provided object, method
// or frame, or an exception. A Java null is still a completed call, marked by isNull.
std::optional<JniJavaStaticCalls::Answer> JniJavaStaticCalls::Invoke(const std::string& className,
                                                                     const std::string& methodName,
                                                                     const engine::JavaArgs& args,
                                                                     JavaReturn answer) {
    // Built only for a log line: a call that goes well never pays for it.
    auto what = [&] { return className + "." + methodName + Shortened(engine::JavaBridge::Describe(args)); };
    JNIEnv* env = envs_ ? envs_->CurrentEnv() : nullptr;
    if (!env) {
        engine::Log::Error("JavaBridge: no JNI environment on this thread for " + what());
        return std::nullopt;
    }
    jclass cls = ClassFor(env, className);
    if (!cls) return std::nullopt;
    std::optional<std::string> signature;
    {
        // The block releases the lock before MethodFor takes it again.
        std::lock_guard lock(mutex_);
        signature = JniSignature::For(args, answer, objectTypes_);
    }
    if (!signature) {
        engine::Log::Error("JavaBridge: " + what() + " needs an object nobody provided");
        return std::nullopt;
    }
    jmethodID method = MethodFor(env, cls, className, methodName, *signature);
    if (!method) return std::nullopt;
    if (env->PushLocalFrame(FrameCapacity(args)) != 0) {
        // A failed push leaves an OutOfMemoryError pending and opens no frame, so there is nothing
        // to pop.
        ClearException(env, what());
        return std::nullopt;
    }
    std::vector<jvalue> values(args.size());
    std::optional<Answer> result;
    if (FillArguments(env, args, values.data()))
        result = CallPrepared(env, cls, method, values.data(), answer);
    // Covers both a failed argument conversion and an exception from the method itself. It has to
    // be cleared here, or it would stay pending for the next JNI call on this thread.
    if (env->ExceptionCheck()) {
        ClearException(env, what());
        result.reset();
    }
    // Null because no local reference has to survive the frame: a string answer is already copied
    // into `text`, and the others are primitives.
    env->PopLocalFrame(nullptr);
    return result;
}

// Shares the cache with the calls, so a failed probe logs a warning once and later calls on that
// name fail at once.
bool JniJavaStaticCalls::HasClass(const std::string& className) {
    JNIEnv* env = envs_ ? envs_->CurrentEnv() : nullptr;
    return env && ClassFor(env, className);
}

// True means the method ran and returned without throwing.
bool JniJavaStaticCalls::CallStatic(const std::string& className, const std::string& methodName,
                                    const engine::JavaArgs& args) {
    return Invoke(className, methodName, args, JavaReturn::Void).has_value();
}

std::optional<std::string> JniJavaStaticCalls::CallStaticString(const std::string& className,
                                                                const std::string& methodName,
                                                                const engine::JavaArgs& args) {
    std::optional<Answer> answer = Invoke(className, methodName, args, JavaReturn::String);
    // A failed call and a Java null look the same to the caller; an empty Java string comes back
    // as an empty string.
    if (!answer || answer->isNull) return std::nullopt;
    return std::move(answer->text);
}

std::optional<bool> JniJavaStaticCalls::CallStaticBool(const std::string& className,
                                                       const std::string& methodName,
                                                       const engine::JavaArgs& args) {
    std::optional<Answer> answer = Invoke(className, methodName, args, JavaReturn::Bool);
    // Empty on failure, so a caller can tell a failed call from an answer of false.
    return answer ? std::optional<bool>(answer->value.z == JNI_TRUE) : std::nullopt;
}

std::optional<int32_t> JniJavaStaticCalls::CallStaticInt(const std::string& className,
                                                         const std::string& methodName,
                                                         const engine::JavaArgs& args) {
    std::optional<Answer> answer = Invoke(className, methodName, args, JavaReturn::Int);
    return answer ? std::optional<int32_t>(answer->value.i) : std::nullopt;
}

// For methods declared to return long; an answer such as 3000000000 would not fit the 32 bits of
// CallStaticInt.
std::optional<int64_t> JniJavaStaticCalls::CallStaticLong(const std::string& className,
                                                          const std::string& methodName,
                                                          const engine::JavaArgs& args) {
    std::optional<Answer> answer = Invoke(className, methodName, args, JavaReturn::Long);
    return answer ? std::optional<int64_t>(answer->value.j) : std::nullopt;
}

// JNI matches the return type exactly, so a Java method that returns float is not found through
// this one.
std::optional<double> JniJavaStaticCalls::CallStaticDouble(const std::string& className,
                                                           const std::string& methodName,
                                                           const engine::JavaArgs& args) {
    std::optional<Answer> answer = Invoke(className, methodName, args, JavaReturn::Double);
    return answer ? std::optional<double>(answer->value.d) : std::nullopt;
}

}  // namespace platform::android
