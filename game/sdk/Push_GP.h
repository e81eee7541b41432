#pragma once
#include "engine/platform/JavaBridge.h"
#include "game/sdk/IPush.h"

namespace OrvaneSDKPUSH {

// Ads through the SDK's Java class "AdSDKApi". Every operation first looks the
// class up; without it the operation does nothing and answers false, 0 or "".
// Show requests pass the name of a fresh receiver object and are answered by a
// message to it.
class Push_GP : public IPush {
  public:
    static constexpr const char* kJavaClass = "AdSDKApi";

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

  private:
    // The cached class handle: the seam to call through once the class was found.
    engine::JavaStaticCalls* JavaClass();
    void AskReady(const std::string& prefix, const std::string& method, engine::JavaArgs args,
                  BoolCallback callback);

    engine::JavaStaticCalls* javaClass_ = nullptr;
};

}  // namespace OrvaneSDKPUSH
