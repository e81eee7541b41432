#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/LevelDump.h"

// The gift popups and the gift-box buttons as the automation driver sees them.
class GiftPopupsDump {
  public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kSectionName = "giftPopups";

    // "FreeCarPopup" {open, freeCarLevel, isGetEgg, videoButton, eggButtons, rewarded,
    // FreeCarsShown}, "FreeCoinPopup" {open, rewardID, CurrCurrency, amountText, timesTips,
    // videoBadge, FreeCoinShown}, "UpgradePopup" {open, upgradeLevel, videoButton, rewarded,
    // UpgradesShown, prevPurchased}, "giftBoxes" [{shown, canEarn}], "goldBoxTimer",
    // "rateUsRequests"; null in a scene without them.
    static Json Section();
    // Each popup's name and whether it is open, for the "popups" section.
    static std::vector<std::pair<std::string, bool>> OpenPopups();
    // "GiftBox:N", "FreeCarVideo", "EggOpen", "EggVideo", "FreeCarClose", "FreeCoinCollect",
    // "FreeCoinClose", "UpgradeVideo", "UpgradeClose".
    static std::vector<std::pair<std::string, LevelDump::Resolver>> Targets();
};
