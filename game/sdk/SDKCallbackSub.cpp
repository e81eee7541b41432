/*
 * Gives the SDK fixed answers: notifications are ignored, the user data is an empty string, and
 * score and level are 1 whatever is asked.
 */
#include "game/sdk/SDKCallbackSub.h"

void SDKCallbackSub::OnMailCountChanged(int) {}
void SDKCallbackSub::UseUIMode(int) {}
void SDKCallbackSub::OnGotServerData(const std::string&, const std::vector<OrvaneSDKUSER::GRewardItem>&) {}
std::string SDKCallbackSub::GetUserData() {
    return "";
}
void SDKCallbackSub::JumpPage(const std::string&) {}
int SDKCallbackSub::GetMaxScore() {
    return 1;
}
int SDKCallbackSub::GetGameLevel(bool) {
    return 1;
}
void SDKCallbackSub::ShowTips(const std::string&) {}
