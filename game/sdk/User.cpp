/*
 * Forwards each static call to the implementation that OrvaneControl::getUserImpl() returns at
 * that moment, and keeps no state of its own. Init comes first: it builds the object that receives
 * calls from the platform side and hands its SDKCallbackInf component to doInit, where the Android
 * implementation also looks up its Java class. StringCallback arguments are moved through, so the
 * implementation decides whether they are kept, run or dropped.
 */
#include "game/sdk/User.h"

#include "engine/core/World.h"
#include "game/sdk/OrvaneControl.h"
#include "game/sdk/SDKCallbackInf.h"

namespace OrvaneSDKUSER {

// Nothing here looks for an object from an earlier call, so a second call would add another
// receiver of the same name; call it once.
void User::Init() {
    engine::World& world = engine::World::Current();
    // The name has to be this constant, because User_GP::doInit passes the same one to Java as the
    // address for calls into the game.
    engine::GameObject* object = world.Create(SDKCallbackInf::kObjectName);
    world.DontDestroyOnLoad(object);
    // The component is added before doInit runs, since doInit sets the receiver's callback and, on
    // Android, may then start the Java side that calls it.
    OrvaneControl::getUserImpl().doInit(object->AddComponent<SDKCallbackInf>());
}
std::string User::getNickName() {
    return OrvaneControl::getUserImpl().getNickName();
}
std::string User::getChannelId() {
    return OrvaneControl::getUserImpl().getChannelId();
}
// On Android the answer needs the "SDKLinkUI" object in the world; without it the request is not
// sent and only a warning is logged.
void User::updateUserInfo(const std::string& nickname, const std::string& phone, StringCallback callback) {
    OrvaneControl::getUserImpl().updateUserInfo(nickname, phone, std::move(callback));
}
std::string User::getUid() {
    return OrvaneControl::getUserImpl().getUid();
}
std::string User::getAdPage() {
    return OrvaneControl::getUserImpl().getAdPage();
}
void User::showMailDialog() {
    OrvaneControl::getUserImpl().showMailDialog();
}
int User::getNeverReadMailNum() {
    return OrvaneControl::getUserImpl().getNeverReadMailNum();
}
void User::getMailList(StringCallback callback) {
    OrvaneControl::getUserImpl().getMailList(std::move(callback));
}
std::string User::getHelp() {
    return OrvaneControl::getUserImpl().getHelp();
}
std::string User::getAbout() {
    return OrvaneControl::getUserImpl().getAbout();
}
void User::jumpToFBPage(const std::string& url) {
    OrvaneControl::getUserImpl().jumpToFBPage(url);
}
void User::sendGameRequest(const std::string& message, StringCallback callbacks) {
    OrvaneControl::getUserImpl().sendGameRequest(message, std::move(callbacks));
}
void User::shareFackbook(StringCallback result, const std::string& imagePath) {
    OrvaneControl::getUserImpl().shareFackbook(std::move(result), imagePath);
}
void User::showActivityDialog() {
    OrvaneControl::getUserImpl().showActivityDialog();
}
void User::jumpToGP() {
    OrvaneControl::getUserImpl().jumpToGP();
}
void User::sendJoinGroupPageShow() {
    OrvaneControl::getUserImpl().sendJoinGroupPageShow();
}
bool User::isInstallFB() {
    return OrvaneControl::getUserImpl().isInstallFB();
}
void User::exitGame() {
    OrvaneControl::getUserImpl().exitGame();
}
// On Android a second upload made while the first still waits replaces the first one's receiver.
void User::uploadRankScore(int score, StringCallback callback) {
    OrvaneControl::getUserImpl().uploadRankScore(score, std::move(callback));
}
void User::getRankData(StringCallback callback) {
    OrvaneControl::getUserImpl().getRankData(std::move(callback));
}
std::string User::getRemoteStringParam(const std::string& key, const std::string& defaultValue) {
    return OrvaneControl::getUserImpl().getRemoteStringParam(key, defaultValue);
}
bool User::getRemoteBooleanParam(const std::string& key, bool defaultValue) {
    return OrvaneControl::getUserImpl().getRemoteBooleanParam(key, defaultValue);
}
int64_t User::getRemoteLongParam(const std::string& key, int64_t defaultValue) {
    return OrvaneControl::getUserImpl().getRemoteLongParam(key, defaultValue);
}
double User::getRemoteDoubleParam(const std::string& key, double defaultValue) {
    return OrvaneControl::getUserImpl().getRemoteDoubleParam(key, defaultValue);
}
void User::sendFBEvent(const std::string& eventName) {
    OrvaneControl::getUserImpl().sendFBEvent(eventName);
}
void User::sendFBEvent(const std::string& eventName, double value) {
    OrvaneControl::getUserImpl().sendFBEvent(eventName, value);
}
std::string User::getCountry() {
    return OrvaneControl::getUserImpl().getCountry();
}
void User::showToast(const std::string& text) {
    OrvaneControl::getUserImpl().showToast(text);
}
void User::showTestToast(const std::string& text) {
    OrvaneControl::getUserImpl().showTestToast(text);
}
void User::showTipsDialog(const std::string& title, const std::string& message) {
    OrvaneControl::getUserImpl().showTipsDialog(title, message);
}

}  // namespace OrvaneSDKUSER
