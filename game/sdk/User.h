/*
 * The static entry point through which game code reaches the user side of the SDK: identity, mail,
 * sharing, ranking, remote settings and messages. Init has to run before the rest. Questions
 * answer at once through their return value, while calls with a StringCallback answer through that
 * callback, if at all: the editor implementation ignores it, so game code must not depend on it
 * being run.
 */
#pragma once
#include "game/sdk/IUser.h"

namespace OrvaneSDKUSER {

// The SDK's user account front: forwards to the platform implementation.
class User {
  public:
    // Creates the "JavaCallback11" object that receives the SDK's calls into the
    // game (it survives scene loads) and starts the platform implementation with it.
    static void Init();
    static std::string getNickName();
    static std::string getChannelId();
    static void updateUserInfo(const std::string& nickname, const std::string& phone,
                               StringCallback callback);
    static std::string getUid();
    static std::string getAdPage();
    static void showMailDialog();
    static int getNeverReadMailNum();
    static void getMailList(StringCallback callback);
    static std::string getHelp();
    static std::string getAbout();
    static void jumpToFBPage(const std::string& url);
    static void sendGameRequest(const std::string& message, StringCallback callbacks);
    static void shareFackbook(StringCallback result, const std::string& imagePath);
    static void showActivityDialog();
    static void jumpToGP();
    static void sendJoinGroupPageShow();
    static bool isInstallFB();
    static void exitGame();
    static void uploadRankScore(int score, StringCallback callback);
    static void getRankData(StringCallback callback);
    // The four remote getters give defaultValue when the platform yields no usable answer, so pass
    // a value the game can run with.
    static std::string getRemoteStringParam(const std::string& key, const std::string& defaultValue);
    static bool getRemoteBooleanParam(const std::string& key, bool defaultValue);
    static int64_t getRemoteLongParam(const std::string& key, int64_t defaultValue);
    static double getRemoteDoubleParam(const std::string& key, double defaultValue);
    static void sendFBEvent(const std::string& eventName);
    // On Android this form goes to a separate Java method, sendFBValueEvent, so the two forms are
    // not interchangeable there.
    static void sendFBEvent(const std::string& eventName, double value);
    static std::string getCountry();
    static void showToast(const std::string& text);
    static void showTestToast(const std::string& text);
    static void showTipsDialog(const std::string& title, const std::string& message);
};

}  // namespace OrvaneSDKUSER
