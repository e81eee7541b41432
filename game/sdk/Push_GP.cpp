/*
 * Forwards ad requests to static methods of one Java class, fetching the call seam through
 * JavaClass() at the start of each request instead of holding on to it. Simple queries return
 * Java's answer directly, with a fallback when there is none. Show and readiness requests first
 * create a named receiver in the scene, pass that name to Java and finish when a message reaches
 * the receiver. The receiver has to exist before the Java call, since its name is one of the
 * arguments.
 */
#include "game/sdk/Push_GP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/sdk/HostAdResultCallback.h"
#include "game/sdk/OnStringResult.h"

namespace OrvaneSDKPUSH {

using engine::JavaArgs;

engine::JavaStaticCalls* Push_GP::JavaClass() {
    // Only a successful lookup is remembered. While the class is missing, javaClass_ stays null,
    // so the next request asks again and picks the class up once it appears.
    engine::JavaStaticCalls& current = engine::JavaBridge::Current();
    // A seam swapped since the lookup (tests, a reattached native layer) is looked up afresh.
    if (javaClass_ == &current) return javaClass_;
    javaClass_ = current.HasClass(kJavaClass) ? &current : nullptr;
    return javaClass_;
}

void Push_GP::GetGamePromotionData(bool isOnlyOne, int positioin, GameShowDataCallback onGotDatas) {
    engine::JavaStaticCalls* java = JavaClass();
    GameShowDataList list;
    if (java) {
        std::optional<std::string> json =
            java->CallStaticString(kJavaClass, "GetPushDataJson", JavaArgs{isOnlyOne, int32_t(positioin)});
        // A missing answer is parsed as empty text, so Java failures and empty replies take the
        // same path.
        list = Parse(json.value_or(""));
    }
    // The callback also runs without the Java class, with an empty list, so the caller is not left
    // waiting.
    if (onGotDatas) onGotDatas(std::move(list));
}

// The two numbers travel differently: position as a 32-bit integer, adId as decimal text. The
// types must fit the Java method's parameters.
void Push_GP::SendGamePromotionLog(int position, int adId) {
    if (auto* java = JavaClass())
        java->CallStatic(kJavaClass, "SendGamePromotionLog",
                         JavaArgs{int32_t(position), std::to_string(adId)});
}

void Push_GP::CallPushEvent(const GameShowData& data, int position) {
    if (auto* java = JavaClass())
        java->CallStatic(kJavaClass, "CallPushEvent", JavaArgs{int32_t(data.id), int32_t(position)});
}

void Push_GP::ShowAdAndVideo(int position, ShowResultCallback callback) {
    engine::JavaStaticCalls* java = JavaClass();
    if (!java) {
        // Nothing will ever answer. The caller has closed the game's audio for the
        // ad, so say it failed rather than leave the game silent for good.
        engine::Log::Warning("ShowAdAndVideo: no " + std::string(kJavaClass) + " class; the ad fails");
        // With no answer to name the type, the sign of the position decides it: -2 reports Video,
        // while 0 and 5 report AD.
        PushType type = position < 0 ? PushType::Video : PushType::AD;
        if (callback) callback(false, type, AdPlayResultCode::未知, 0);
        return;
    }
    // The callback is deliberately not moved here, because the failure path below still has to
    // call it.
    std::string receiver = HostAdResultCallback::CreateForShow("AdCallback_", callback);
    if (java->CallStatic(kJavaClass, "ShowWithCallbackName", JavaArgs{int32_t(position), receiver})) return;
    // The call failed (Java threw): no answer will come, so the ad fails now, as without the class.
    engine::Log::Warning("ShowWithCallbackName could not be called for " + receiver + "; the ad fails");
    // The receiver goes before the callback runs, as no message will come to use it and it would
    // otherwise survive scene loads.
    engine::Destroy(engine::World::Current().Find(receiver));
    if (callback) callback(false, position < 0 ? PushType::Video : PushType::AD, AdPlayResultCode::未知, 0);
}

void Push_GP::ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback) {
    engine::JavaStaticCalls* java = JavaClass();
    if (!java) return;
    std::string receiver = HostAdResultCallback::CreateForFlag("BannerCallback_", std::move(callback));
    java->CallStatic(kJavaClass, "ShowBanner", JavaArgs{int32_t(position), bgColor_argb, bottom, receiver});
}

int Push_GP::GetBannerHeight() {
    engine::JavaStaticCalls* java = JavaClass();
    return java ? java->CallStaticInt(kJavaClass, "getBannerHeight", {}).value_or(0) : 0;
}

bool Push_GP::hasAdType(int type) {
    engine::JavaStaticCalls* java = JavaClass();
    return java && java->CallStaticBool(kJavaClass, "hasAdType", JavaArgs{int32_t(type)}).value_or(false);
}

bool Push_GP::canPlayToday(int pos, int type) {
    engine::JavaStaticCalls* java = JavaClass();
    if (!java) return false;
    // Java answers the opposite question, whether the limit is reached, so the result is inverted.
    // An answer of false means the ad may play; true or no answer at all means it may not.
    std::optional<bool> limited =
        java->CallStaticBool(kJavaClass, "isLimit", JavaArgs{int32_t(pos), int32_t(type)});
    return limited.has_value() && !*limited;
}

// Shared by isVideoReady and isAdReady. A missing class reports false at once, a failed call
// reports true at once, and otherwise the answer waits for the receiver's message.
void Push_GP::AskReady(const std::string& prefix, const std::string& method, JavaArgs args,
                       BoolCallback callback) {
    engine::JavaStaticCalls* java = JavaClass();
    if (!java) {
        if (callback) callback(false);
        return;
    }
    std::string receiver = OnStringResult::CreateFor(prefix, [callback](const std::string& text) {
        // The text must be exactly "1"; "true" or "01" counts as not ready.
        if (callback) callback(text == "1");
    });
    // The receiver name is appended last, so isAdReady(3) sends (3, receiver) and isVideoReady
    // sends just (receiver). The Java methods must take it as their final parameter.
    args.push_back(receiver);
    if (java->CallStatic(kJavaClass, method, args)) return;
    // The call itself failed: no answer will come, and the SDK is taken as ready.
    engine::Destroy(engine::World::Current().Find(receiver));
    if (callback) callback(true);
}

void Push_GP::isVideoReady(BoolCallback callback) {
    AskReady("isVideoReady__", "isVideoReadyT", {}, std::move(callback));
}

void Push_GP::isAdReady(int position, BoolCallback callback) {
    AskReady("isAdReady___", "isAdReadyT", JavaArgs{int32_t(position)}, std::move(callback));
}

// Java takes the arguments in another order than this method: position moves behind the geometry
// and colour, just before the receiver name.
void Push_GP::ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor) {
    engine::JavaStaticCalls* java = JavaClass();
    if (!java) return;
    std::string receiver = HostAdResultCallback::CreateForFlag("NativeCallback_", std::move(callback));
    java->CallStatic(
        kJavaClass, "ShowNative",
        JavaArgs{int32_t(x), int32_t(y), int32_t(height), int32_t(bgColor), int32_t(position), receiver});
}

void Push_GP::HideNative() {
    if (auto* java = JavaClass()) java->CallStatic(kJavaClass, "HideNative", JavaArgs{false});
}

void Push_GP::HideBanner() {
    if (auto* java = JavaClass()) java->CallStatic(kJavaClass, "HideBanner", {});
}

bool Push_GP::HasBannerShow() {
    engine::JavaStaticCalls* java = JavaClass();
    return java && java->CallStaticBool(kJavaClass, "HasBannerShow", {}).value_or(false);
}

bool Push_GP::canShowMoreGame() {
    engine::JavaStaticCalls* java = JavaClass();
    return java && java->CallStaticBool(kJavaClass, "canAppWallShow", {}).value_or(false);
}

void Push_GP::startMoreGame() {
    if (auto* java = JavaClass()) java->CallStatic(kJavaClass, "showAppWall", {});
}

// Answers without consulting Java, so the result is true even when the class is missing.
bool Push_GP::checkCanVideoShow(int) {
    return true;
}

std::string Push_GP::getVideoPosInfo() {
    engine::JavaStaticCalls* java = JavaClass();
    return java ? java->CallStaticString(kJavaClass, "getVideoPosInfo", {}).value_or("") : "";
}

}  // namespace OrvaneSDKPUSH
