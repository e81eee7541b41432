#pragma once
#include <nlohmann/json.hpp>

// The idle earnings popup as the automation driver's dump shows it.
class IdlePopupDump {
  public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* kSectionName = "idleEarningsPopup";

    // {"open", "lastIdleEarnings" (mantissa, exponent, text), "text" (the label), "doublerShown",
    // "watchedIdleAd"}; null in a scene without the popup.
    static Json Section();
};
