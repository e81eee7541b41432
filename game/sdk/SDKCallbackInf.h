#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/sdk/GRewardItem.h"
#include "game/sdk/SDKCallback.h"

// Where the SDK's Java half calls into the game: messages to the object
// "JavaCallback11", passed on to the game's registered SDKCallback. Text that
// cannot be read is logged and goes no further.
class SDKCallbackInf : public engine::Component {
  public:
    static constexpr const char* kObjectName = "JavaCallback11";

    SDKCallbackInf();

    std::shared_ptr<SDKCallback> callback;

    void onMailCountChanged(const std::string& data);
    void UseUIMode(const std::string& data);
    void jumpPage(const std::string& data);
    void giveUserReward(const std::string& data);
    void reduceUserItems(const std::string& items);
    void commonMethod(const std::string& data);
    void onGotPackListData(const std::string& data);

    // A JSON array of {"itemId", "count", "typeId", "type"}; nullopt when it is not one.
    static std::optional<std::vector<OrvaneSDKUSER::GRewardItem>> ParseRewardItems(const std::string& data);

    std::string TypeName() const override { return "SDKCallbackInf"; }

  private:
    void PassRewardItems(const std::string& method, const std::string& data);
};
