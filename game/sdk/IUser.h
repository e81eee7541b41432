/*
 * Declares the account calls that OrvaneControl::getUserImpl() serves through a User_Editor or
 * User_GP object. Queries return their value directly, while requests that take a StringCallback
 * hand over text. doInit supplies the component that receives calls from the SDK.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A forward declaration is enough here, as the interface uses only a pointer to it.
class SDKCallbackInf;

namespace OrvaneSDKUSER {

using StringCallback = std::function<void(const std::string&)>;

// The SDK's user account service on one platform: identity, remote settings,
// social sharing, mail and ranking. Answers that come later reach a callback.
class IUser {
  public:
    virtual ~IUser() = default;

    // Start-up: `receiver` is the component the SDK's calls into the game arrive at.
    virtual void doInit(SDKCallbackInf* receiver) = 0;
    virtual std::string getNickName() = 0;
    virtual std::string getChannelId() = 0;
    virtual void updateUserInfo(const std::string& nickname, const std::string& phone,
                                StringCallback callback) = 0;
    virtual std::string getUid() = 0;
    virtual std::string getAdPage() = 0;
    virtual void showMailDialog() = 0;
    virtual int getNeverReadMailNum() = 0;
    virtual void getMailList(StringCallback callback) = 0;
    virtual std::string getHelp() = 0;
    virtual std::string getAbout() = 0;
    virtual void jumpToFBPage(const std::string& url) = 0;
    virtual void sendGameRequest(const std::string& message, StringCallback callbacks) = 0;
    virtual void shareFackbook(StringCallback result, const std::string& imagePath) = 0;
    virtual void showActivityDialog() = 0;
    virtual void jumpToGP() = 0;
    virtual void sendJoinGroupPageShow() = 0;
    virtual bool isInstallFB() = 0;
    virtual void exitGame() = 0;
    virtual void uploadRankScore(int score, StringCallback callback) = 0;
    virtual void getRankData(StringCallback callback) = 0;
    // The remote getters take the fallback from the caller, each in the type it returns.
    virtual std::string getRemoteStringParam(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool getRemoteBooleanParam(const std::string& key, bool defaultValue) = 0;
    // Java's long has 64 bits, hence int64_t rather than long, whose width varies by platform.
    virtual int64_t getRemoteLongParam(const std::string& key, int64_t defaultValue) = 0;
    virtual double getRemoteDoubleParam(const std::string& key, double defaultValue) = 0;
    // Overloaded: a subclass that overrides just one of the two hides the other from calls made
    // through the subclass's type.
    virtual void sendFBEvent(const std::string& eventName) = 0;
    virtual void sendFBEvent(const std::string& eventName, double value) = 0;
    virtual std::string getCountry() = 0;
    virtual void showToast(const std::string& text) = 0;
    virtual void showTestToast(const std::string& text) = 0;
    virtual void showTipsDialog(const std::string& title, const std::string& message) = 0;

    void printNotImpl(const std::string& method) const;

    // A single slot, so a new callback replaces the one before. Empty until set, and calling it
    // then throws.
    StringCallback mUpdateNicknameCallback;
};

}  // namespace OrvaneSDKUSER
