/*
 * Bridges account, social, ranking and remote-parameter requests to one Java class. doInit has to
 * come first: it looks up the class that the other methods call through and connects the scene's
 * message receiver to the game's callback. Getters return Java's answer at once, or an empty,
 * zero, false or caller-supplied value when the class or the answer is missing. Requests answered
 * later pass Java the name of a scene object holding the callback: a fresh object for most, a
 * fixed one for rankings, and the shared SDKLinkUI for user info.
 */
#include "game/sdk/User_GP.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "game/sdk/OnStringResult.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/sdk/SDKCallbackInf.h"

namespace OrvaneSDKUSER {

using engine::JavaArgs;

namespace {

// A receiver at a fixed name (the rank answers): the old one, if still waiting, is replaced.
std::string FixedReceiver(const std::string& name, StringCallback callback) {
    engine::World& world = engine::World::Current();
    // At most one object may be found under the fixed name, or an answer could reach the wrong
    // callback. A second getRankData before the first answer therefore drops the first request's
    // receiver.
    if (engine::GameObject* old = world.Find(name)) {
        // Renaming before destruction frees the name immediately, so a lookup by name cannot
        // return the old object even if it lingers for a while.
        old->name(name + "(replaced)");
        world.Destroy(old);
    }
    engine::GameObject* object = world.Create(name);
    // The answer may arrive after a scene change, so the receiver has to outlive the scene that
    // asked.
    world.DontDestroyOnLoad(object);
    object->AddComponent<OnStringResult>()->callback = std::move(callback);
    return name;
}

}  // namespace

void User_GP::doInit(SDKCallbackInf* receiver) {
    receiver_ = receiver;
    engine::JavaStaticCalls& java = engine::JavaBridge::Current();
    // The class is looked up here and not again by the methods below. A Java seam replaced later
    // is picked up only by another doInit.
    javaClass_ = java.HasClass(kJavaClass) ? &java : nullptr;
    // The callback is attached before initAPI, because that call hands Java the object name and
    // messages may follow from then on.
    if (receiver_) receiver_->callback = OrvaneSDK::Callback();
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    // A square screen counts as vertical: 1920x1080 gives true, while 1080x1920 and 1080x1080 give
    // false.
    bool isHorizontal = width > height;
    engine::Log::Error("width=" + std::to_string(width));
    engine::Log::Error("height=" + std::to_string(height));
    engine::Log::Error(std::string("isHorizontal=") + (isHorizontal ? "True" : "False"));
    // The receiver is already wired and the screen size logged at this point, so without the class
    // only the Java initialisation is skipped.
    if (!javaClass_) return;
    // The Java layer in use supplies the activity and the getter object (which answers as getter()).
    if (!javaClass_->CallStatic(
            kJavaClass, "initAPI",
            JavaArgs{engine::JavaObject{"activity"}, isHorizontal, engine::JavaObject{"SDKGetterInf"},
                     std::string(SDKCallbackInf::kObjectName)}))
        engine::Log::Warning("GPSDK.initAPI could not be called");
}

std::string User_GP::getNickName() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "getNickName", {}).value_or("") : "";
}

std::string User_GP::getChannelId() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "getChannelId", {}).value_or("") : "";
}

// Java answers to SDKLinkUI by name, so that object must be in the scene before this is called.
// Without it the request is not sent at all, only logged.
void User_GP::updateUserInfo(const std::string& nickname, const std::string& phone, StringCallback callback) {
    // The member keeps a copy even when no request goes out. The parameter itself is moved into
    // the receiver further down, so this copy must come first.
    mUpdateNicknameCallback = callback;
    if (!javaClass_) return;
    engine::World& world = engine::World::Current();
    engine::GameObject* link = world.Find("SDKLinkUI");
    if (!link) {
        engine::Log::Warning("updateUserInfo: no SDKLinkUI object to receive the answer");
        return;
    }
    // The receiver component is attached before the Java call so that even an immediate answer
    // finds it.
    link->AddComponent<OnStringResult>()->callback = std::move(callback);
    javaClass_->CallStatic(kJavaClass, "updateUserInfo", JavaArgs{nickname, phone, std::string("SDKLinkUI")});
}

std::string User_GP::getUid() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "getUid", {}).value_or("") : "";
}

std::string User_GP::getAdPage() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "getAdPage", {}).value_or("") : "";
}

void User_GP::showMailDialog() {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "showMailDialog", {});
}

int User_GP::getNeverReadMailNum() {
    // Zero stands both for no unread mail and for a count that could not be fetched.
    return javaClass_ ? javaClass_->CallStaticInt(kJavaClass, "getNeverReadMailNum", {}).value_or(0) : 0;
}

// Each call gets its own receiver, so overlapping requests keep their callbacks apart. Without the
// class, neither a receiver nor an answer is produced.
void User_GP::getMailList(StringCallback callback) {
    if (!javaClass_) return;
    std::string receiver = OnStringResult::CreateFor("getMailList_Callback_", std::move(callback));
    javaClass_->CallStatic(kJavaClass, "getAllMailListT", JavaArgs{receiver});
}

std::string User_GP::getHelp() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "gethelpstr", {}).value_or("") : "";
}

std::string User_GP::getAbout() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "getaboutstr", {}).value_or("") : "";
}

void User_GP::jumpToFBPage(const std::string& url) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "jumpToFBPage", JavaArgs{url});
}

void User_GP::sendGameRequest(const std::string& message, StringCallback callbacks) {
    if (!javaClass_) return;
    std::string receiver = OnStringResult::CreateFor("App_Request_Facebook_Callback_", std::move(callbacks));
    javaClass_->CallStatic(kJavaClass, "sendGameRequest", JavaArgs{message, receiver});
}

// The image path comes second here but is the first argument for Java, followed by the receiver
// name.
void User_GP::shareFackbook(StringCallback result, const std::string& imagePath) {
    if (!javaClass_) return;
    std::string receiver = OnStringResult::CreateFor("Share_Facebook_Callback_", std::move(result));
    javaClass_->CallStatic(kJavaClass, "shareFBWithCallback", JavaArgs{imagePath, receiver});
}

void User_GP::showActivityDialog() {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "showActivityDialog", {});
}

void User_GP::jumpToGP() {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "jumpToGP", {});
}

void User_GP::sendJoinGroupPageShow() {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "sendJoinGroupPageShow", {});
}

bool User_GP::isInstallFB() {
    return javaClass_ ? javaClass_->CallStaticBool(kJavaClass, "isInstallFB", {}).value_or(false) : false;
}

void User_GP::exitGame() {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "exitGame", {});
}

// Uses a fixed receiver name, so a new upload replaces the receiver of one still pending and only
// the latest callback can be answered.
void User_GP::uploadRankScore(int score, StringCallback callback) {
    if (!javaClass_) return;
    std::string receiver = FixedReceiver("OnUploadRankScoreResultReceiver", std::move(callback));
    javaClass_->CallStatic(kJavaClass, "uploadRankScoreT", JavaArgs{int32_t(score), receiver});
}

// Its receiver name differs from the upload's, so a score upload and a rank query can wait side by
// side.
void User_GP::getRankData(StringCallback callback) {
    if (!javaClass_) return;
    std::string receiver = FixedReceiver("OnGetRankDataResultReceiver", std::move(callback));
    javaClass_->CallStatic(kJavaClass, "getRanksDataT", JavaArgs{receiver});
}

// The default is used twice: Java receives it for keys it does not know, and it is returned here
// if the class or the answer is missing. With a default of "a" and no class, the result is "a".
std::string User_GP::getRemoteStringParam(const std::string& key, const std::string& defaultValue) {
    return javaClass_
               ? javaClass_->CallStaticString(kJavaClass, "getRemoteStringParam", JavaArgs{key, defaultValue})
                     .value_or(defaultValue)
               : defaultValue;
}

bool User_GP::getRemoteBooleanParam(const std::string& key, bool defaultValue) {
    return javaClass_
               ? javaClass_->CallStaticBool(kJavaClass, "getRemoteBooleanParam", JavaArgs{key, defaultValue})
                     .value_or(defaultValue)
               : defaultValue;
}

// The value stays 64 bits wide in both directions, so defaults beyond the 32-bit range are passed
// unchanged.
int64_t User_GP::getRemoteLongParam(const std::string& key, int64_t defaultValue) {
    if (!javaClass_) return defaultValue;
    return javaClass_->CallStaticLong(kJavaClass, "getRemoteLongParam", JavaArgs{key, defaultValue})
        .value_or(defaultValue);
}

double User_GP::getRemoteDoubleParam(const std::string& key, double defaultValue) {
    if (!javaClass_) return defaultValue;
    return javaClass_->CallStaticDouble(kJavaClass, "getRemoteDoubleParam", JavaArgs{key, defaultValue})
        .value_or(defaultValue);
}

void User_GP::sendFBEvent(const std::string& eventName) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "sendFBEvent", JavaArgs{eventName});
}

// An event with a value goes to a separate Java method, sendFBValueEvent, not to an overload of
// sendFBEvent.
void User_GP::sendFBEvent(const std::string& eventName, double value) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "sendFBValueEvent", JavaArgs{eventName, value});
}

std::string User_GP::getCountry() {
    return javaClass_ ? javaClass_->CallStaticString(kJavaClass, "getCountryCode", {}).value_or("") : "";
}

void User_GP::showToast(const std::string& text) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "showToastT", JavaArgs{text});
}

void User_GP::showTestToast(const std::string& text) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "showTestToast", JavaArgs{text});
}

void User_GP::showTipsDialog(const std::string& title, const std::string& message) {
    if (javaClass_) javaClass_->CallStatic(kJavaClass, "showDialog", JavaArgs{title, message});
}

}  // namespace OrvaneSDKUSER
