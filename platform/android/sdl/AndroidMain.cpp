// The phone's entry point: SDL's activity starts the game's thread here. Built
// only for Android.
#include <SDL.h>
#include <SDL_main.h>
#include <SDL_system.h>
#include <jni.h>

#include "app/AssetFolders.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "game/sdk/SDKGetter.h"
#include "platform/android/JniJavaStaticCalls.h"
#include "platform/android/JniNativeMessages.h"
#include "platform/android/JniSdkGetter.h"
#include "platform/android/library/GameLibrary.h"
#include "platform/android/sdl/ApkAssets.h"

namespace {

// The SDK's Java package; the doubles of the desktop tests live in the same one.
constexpr const char* kSdkPackage = "com/orvane/sdk";
constexpr const char* kGamePackage = "com/mergederby/game/";

// SDL attaches any thread that asks and detaches it when the thread ends.
class SdlEnvSource : public platform::android::JniEnvSource {
  public:
    JNIEnv* CurrentEnv() override { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }
};

jobject ClassLoaderOf(JNIEnv* env, jobject activity) {
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getLoader = env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getLoader);
    env->DeleteLocalRef(activityClass);
    return loader;
}

// Plugs the Java layer in: answers from Java come back as native messages, the
// SDK's start-up gets the activity and the game's getter.
void SetUpJavaLayer() {
    auto env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    auto calls = std::make_shared<platform::android::JniJavaStaticCalls>(std::make_shared<SdlEnvSource>(),
                                                                         kSdkPackage);
    jobject loader = ClassLoaderOf(env, activity);
    calls->UseClassLoader(env, loader);
    calls->ProvideObject(env, "activity", activity, "Landroid/app/Activity;");
    if (!platform::android::JniNativeMessages::Register(env, std::string(kGamePackage) + "GameMessages"))
        engine::Log::Error("Android: GameMessages.send could not be bound; the SDK's answers are lost");
    auto answers = [](const std::string& method) {
        SDKGetter getter;
        return method == "getUserData" ? getter.getUserData() : getter.GetActivityNeedDataJson();
    };
    std::string getterClass = std::string(kGamePackage) + "NativeSdkGetter";
    if (platform::android::JniSdkGetter::Register(env, getterClass, answers)) {
        jobject getter = platform::android::JniSdkGetter::NewInstance(env, getterClass);
        calls->ProvideObject(env, "SDKGetterInf", getter, std::string("L") + kSdkPackage + "/SDKGetterInf;");
        env->DeleteLocalRef(getter);
    }
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activity);
    engine::JavaBridge::SetCurrent(calls);
}

}  // namespace

// SDL's activity looks the entry point up by name, past the library's hidden default.
extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]) {
    std::string internal = SDL_AndroidGetInternalStoragePath() ? SDL_AndroidGetInternalStoragePath() : ".";
    // Saves, settings and the log stay on internal storage, private to the game.
    engine::Application::SetPersistentDataPath(internal + "/data");
    if (platform::android::ApkAssets::Unpack(internal + "/game"))
        AssetFolders::Set(internal + "/game/generated", internal + "/game/assets");
    SetUpJavaLayer();
    return MergeDerbyRun(argc, argv);
}
