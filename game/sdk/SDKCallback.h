/*
 * Declares the abstract interface through which SDK code reaches the game without knowing its
 * classes.
 */
#pragma once
#include <string>
#include <vector>

#include "game/sdk/GRewardItem.h"

// What the SDK asks of the game, and tells it.
class SDKCallback {
  public:
    virtual ~SDKCallback() = default;
    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    // `data` is the raw JSON text and `items` the list parsed from it. SDKCallbackInf calls this
    // for both giveUserReward and reduceUserItems.
    virtual void OnGotServerData(const std::string& data,
                                 const std::vector<OrvaneSDKUSER::GRewardItem>& items) = 0;
    virtual std::string GetUserData() = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual int GetMaxScore() = 0;
    virtual int GetGameLevel(bool isMax) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};
