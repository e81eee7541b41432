#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/sdk/AdPlayResultCode.h"
#include "game/sdk/GameShowData.h"
#include "game/sdk/PushType.h"

namespace OrvaneSDKPUSH {

// The answer to a show request: success, ad type, result code and the seconds
// the answer carried (0 when none), truncated toward zero.
using ShowResultCallback = std::function<void(bool, PushType, AdPlayResultCode, int)>;
using BoolCallback = std::function<void(bool)>;
// Promotion entries, or nullopt when the SDK gave no list.
using GameShowDataList = std::optional<std::vector<GameShowData>>;
using GameShowDataCallback = std::function<void(GameShowDataList)>;

// What the game asks of the publisher's ad SDK on one platform. Requests that
// expect an answer take a callback; it runs later, on the main thread, when the
// SDK's message arrives (at once in the editor).
class IPush {
  public:
    virtual ~IPush() = default;

    virtual void GetGamePromotionData(bool isOnlyOne, int positioin, GameShowDataCallback onGotDatas) = 0;
    virtual void SendGamePromotionLog(int position, int adId) = 0;
    virtual void CallPushEvent(const GameShowData& data, int position) = 0;
    virtual void ShowAdAndVideo(int position, ShowResultCallback callback) = 0;
    virtual void ShowBanner(int position, const std::string& bgColor_argb, bool bottom,
                            BoolCallback callback) = 0;
    virtual int GetBannerHeight() = 0;
    virtual bool hasAdType(int type) = 0;
    virtual bool canPlayToday(int pos, int type) = 0;
    virtual void isVideoReady(BoolCallback callback) = 0;
    virtual void isAdReady(int position, BoolCallback callback) = 0;
    virtual void ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor) = 0;
    virtual void ShowNative2(int position, int x, int y, int width, int height, BoolCallback callback,
                             int bgColor);
    virtual void HideNative() = 0;
    virtual void HideBanner() = 0;
    virtual bool HasBannerShow() = 0;
    virtual bool canShowMoreGame() = 0;
    virtual void startMoreGame() = 0;
    virtual bool checkCanVideoShow(int position) = 0;
    virtual std::string getVideoPosInfo() = 0;

    // The SDK's promotion JSON: an array of objects. Anything else gives no list;
    // entries that cannot be read are skipped.
    static GameShowDataList Parse(const std::string& data);
    void printNotImpl(const std::string& method) const;
};

}  // namespace OrvaneSDKPUSH
