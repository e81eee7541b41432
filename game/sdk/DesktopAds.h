#pragma once
#include <string>
#include <vector>

#include "game/sdk/Push_Editor.h"

// Ads on a desktop build, where there is no SDK. The mode is chosen at start
// (--ads=MODE):
// - "editor" (default): the editor's instant answers.
// - "simulate": a short simulated ad; after kSimulatedAdSeconds of real time the
//   success arrives as the message the SDK's Java half would send.
// - "OnFail", "OnSkip", "OnNoData", "OnPlaying", "OnLimit", "OnCD": every show
//   request fails that way, delivered as that message with its data format
//   (the ad type, or for "OnCD" the type and kCooldownSeconds joined by "_").
// Only show requests differ between modes; every other operation answers as the editor does.
class DesktopAds : public OrvaneSDKPUSH::Push_Editor {
  public:
    static constexpr double kSimulatedAdSeconds = 2.0;
    static constexpr const char* kCooldownSeconds = "12.5";

    // An unknown mode is a warning and leaves the mode as it was; false then.
    static bool SetMode(const std::string& mode);
    static const std::string& Mode();
    static const std::vector<std::string>& Modes();

    void ShowAdAndVideo(int position, OrvaneSDKPUSH::ShowResultCallback callback) override;

    // The data the SDK's Java half sends with `method` for an ad of `type`.
    static std::string MessageData(const std::string& method, OrvaneSDKPUSH::PushType type);

    // The facade's cross-promotion widget: a desktop build has none to draw, so the calls are
    // logged and recorded for tests and the driver.
    static void ShowCrossPromotion();
    static void HideCrossPromotion();
    static bool CrossPromotionShown();
    static int CrossPromotionShowCount();
};
