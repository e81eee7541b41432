/*
 * Declares the IUser implementation that needs no Java side, so that callers of User work the same
 * way with or without the SDK. It has no fields, so its answers do not depend on earlier calls,
 * and the one object it changes is the receiver given to doInit. The callback parameters are there
 * to match IUser and are dropped unrun.
 */
#pragma once
#include "game/sdk/IUser.h"

namespace OrvaneSDKUSER {

// The user service without the SDK: fixed identity answers, remote settings at
// their defaults, everything else does nothing.
class User_Editor : public IUser {
  public:
    // Sets the receiver's callback and does not keep the pointer; null is allowed and does
    // nothing.
    void doInit(SDKCallbackInf* receiver) override;
    std::string getNickName() override;
    std::string getChannelId() override;
    // The values are discarded, so getNickName still gives "pc" afterwards.
    void updateUserInfo(const std::string& nickname, const std::string& phone,
                        StringCallback callback) override;
    std::string getUid() override;
    std::string getAdPage() override;
    void showMailDialog() override;
    int getNeverReadMailNum() override;
    void getMailList(StringCallback callback) override;
    std::string getHelp() override;
    std::string getAbout() override;
    void jumpToFBPage(const std::string& url) override;
    void sendGameRequest(const std::string& message, StringCallback callbacks) override;
    void shareFackbook(StringCallback result, const std::string& imagePath) override;
    void showActivityDialog() override;
    void jumpToGP() override;
    void sendJoinGroupPageShow() override;
    bool isInstallFB() override;
    void exitGame() override;
    void uploadRankScore(int score, StringCallback callback) override;
    void getRankData(StringCallback callback) override;
    std::string getRemoteStringParam(const std::string& key, const std::string& defaultValue) override;
    bool getRemoteBooleanParam(const std::string& key, bool defaultValue) override;
    // The key is not looked at: a default of 5 gives 5 for whatever key is asked.
    int64_t getRemoteLongParam(const std::string& key, int64_t defaultValue) override;
    double getRemoteDoubleParam(const std::string& key, double defaultValue) override;
    void sendFBEvent(const std::string& eventName) override;
    void sendFBEvent(const std::string& eventName, double value) override;
    std::string getCountry() override;
    void showToast(const std::string& text) override;
    void showTestToast(const std::string& text) override;
    void showTipsDialog(const std::string& title, const std::string& message) override;
};

}  // namespace OrvaneSDKUSER
