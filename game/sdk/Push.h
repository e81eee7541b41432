/*
 * Declares a static front for ads, so callers need no object and do not see which platform
 * answers. Queries return their value directly, while show, readiness and data requests report
 * through a callback.
 */
#pragma once
#include <string>

#include "game/sdk/IPush.h"

namespace OrvaneSDKPUSH {

// The ad layer the rest of the SDK calls: every operation goes unchanged to the
// platform implementation OrvaneControl picks.
class Push {
  public:
    static void GetGamePromotionData(bool isOnlyOne, int positioin, GameShowDataCallback onGotDatas);
    static void SendGamePromotionLog(int position, int adId);
    static void CallPushEvent(const GameShowData& data, int position);
    // The callback may run before this returns, as it does in the editor, or later from a Java
    // message, so set up whatever it uses before calling.
    static void ShowAdAndVideo(int position, ShowResultCallback callback);
    static void ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback);
    // 0 in the editor, and on Android when Java gives no height.
    static int GetBannerHeight();
    static bool hasAdType(int type);
    static bool canPlayToday(int pos, int type);
    static void isVideoReady(BoolCallback callback);
    static void isAdReady(int position, BoolCallback callback);
    static void ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor);
    static void ShowNative2(int position, int x, int y, int width, int height, BoolCallback callback,
                            int bgColor);
    static void HideNative();
    static void HideBanner();
    static bool HasBannerShow();
    static bool canShowMoreGame();
    static void startMoreGame();
    static bool checkCanVideoShow(int position);
    static bool checkCanDisplayVideoEnter(int position);
    static std::string getVideoPosInfo();
};

}  // namespace OrvaneSDKPUSH
