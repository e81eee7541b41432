#pragma once
#include "game/sdk/IPush.h"

namespace OrvaneSDKPUSH {

// Ads without any SDK: every request succeeds at once. Negative positions are
// rewarded placements, so they are reported as videos and others as plain ads.
class Push_Editor : public IPush {
  public:
    void GetGamePromotionData(bool isOnlyOne, int positioin, GameShowDataCallback onGotDatas) override;
    void SendGamePromotionLog(int position, int adId) override;
    void CallPushEvent(const GameShowData& data, int position) override;
    void ShowAdAndVideo(int position, ShowResultCallback callback) override;
    void ShowBanner(int position, const std::string& bgColor_argb, bool bottom,
                    BoolCallback callback) override;
    int GetBannerHeight() override;
    bool hasAdType(int type) override;
    bool canPlayToday(int pos, int type) override;
    void isVideoReady(BoolCallback callback) override;
    void isAdReady(int position, BoolCallback callback) override;
    void ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor) override;
    void HideNative() override;
    void HideBanner() override;
    bool HasBannerShow() override;
    bool canShowMoreGame() override;
    void startMoreGame() override;
    bool checkCanVideoShow(int position) override;
    std::string getVideoPosInfo() override;

    static PushType TypeForPosition(int position) { return position < 0 ? PushType::Video : PushType::AD; }
};

}  // namespace OrvaneSDKPUSH
