#pragma once
#include "game/sdk/SDKCallback.h"

// The game's answers to the SDK: it keeps no score, level or user data for it.
class SDKCallbackSub : public SDKCallback {
  public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data,
                         const std::vector<OrvaneSDKUSER::GRewardItem>& items) override;
    std::string GetUserData() override;
    void JumpPage(const std::string& data) override;
    int GetMaxScore() override;
    int GetGameLevel(bool isMax) override;
    void ShowTips(const std::string& tip) override;
};
