/*
 * Answers the user service with constants, so the game can run where no SDK is present. Only
 * doInit reaches outside the class, to link the receiver to the game's callback. Calls that take a
 * StringCallback discard it without running it, so code that waits for an answer gets none here.
 */
#include "game/sdk/User_Editor.h"

#include "game/sdk/OrvaneSDK.h"
#include "game/sdk/SDKCallbackInf.h"

namespace OrvaneSDKUSER {

// Without the SDK nothing calls in, but the receiver still answers to messages
// sent to it by hand (the driver, tests), so it is pointed at the game's callback.
void User_Editor::doInit(SDKCallbackInf* receiver) {
    // A null receiver is accepted and nothing is linked. The callback is taken once, at this
    // point: one registered after doInit is not passed on by this class.
    if (receiver) receiver->callback = OrvaneSDK::Callback();
}
std::string User_Editor::getNickName() {
    return "pc";
}
std::string User_Editor::getChannelId() {
    return "9999999";
}
void User_Editor::updateUserInfo(const std::string&, const std::string&, StringCallback) {}
std::string User_Editor::getUid() {
    return "123456789";
}
std::string User_Editor::getAdPage() {
    return "";
}
void User_Editor::showMailDialog() {}
int User_Editor::getNeverReadMailNum() {
    return 0;
}
void User_Editor::getMailList(StringCallback) {}
std::string User_Editor::getHelp() {
    return "help_pc";
}
std::string User_Editor::getAbout() {
    return "about_pc";
}
void User_Editor::jumpToFBPage(const std::string&) {}
void User_Editor::sendGameRequest(const std::string&, StringCallback) {}
void User_Editor::shareFackbook(StringCallback, const std::string&) {}
void User_Editor::showActivityDialog() {}
void User_Editor::jumpToGP() {}
void User_Editor::sendJoinGroupPageShow() {}
bool User_Editor::isInstallFB() {
    return false;
}
// Returns without ending the program, so code after the call goes on running.
void User_Editor::exitGame() {}
// The score is not stored, so getRankData has nothing to report even after an upload.
void User_Editor::uploadRankScore(int, StringCallback) {}
void User_Editor::getRankData(StringCallback) {}
std::string User_Editor::getRemoteStringParam(const std::string&, const std::string& defaultValue) {
    return defaultValue;
}
bool User_Editor::getRemoteBooleanParam(const std::string&, bool defaultValue) {
    return defaultValue;
}
int64_t User_Editor::getRemoteLongParam(const std::string&, int64_t defaultValue) {
    return defaultValue;
}
double User_Editor::getRemoteDoubleParam(const std::string&, double defaultValue) {
    return defaultValue;
}
void User_Editor::sendFBEvent(const std::string&) {}
void User_Editor::sendFBEvent(const std::string&, double) {}
// A fixed code, where User_GP asks Java for the country instead.
std::string User_Editor::getCountry() {
    return "CN";
}
void User_Editor::showToast(const std::string&) {}
void User_Editor::showTestToast(const std::string&) {}
void User_Editor::showTipsDialog(const std::string&, const std::string&) {}

}  // namespace OrvaneSDKUSER
