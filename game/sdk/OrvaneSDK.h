#pragma once
#include <memory>
#include <string>

#include "game/sdk/IPush.h"
#include "game/sdk/SDKCallback.h"

// The publisher SDK's entry point for the game.
class OrvaneSDK {
  public:
    static constexpr const char* kFirstOpenDayKey = "first_open_day_";

    // Once per run: registers the game's callback (a do-nothing one for null),
    // records the first day the game was opened, and starts the analytics, user
    // and play-log services. A second call only logs.
    static void Init(std::shared_ptr<SDKCallback> callback);
    static void ShowAdAndVideo(int position, OrvaneSDKPUSH::ShowResultCallback resultCB);
    // `param` empty: the event carries no parameter.
    static void SendStreamEvent(const std::string& eventName, const std::string& param = "",
                                bool newUserEvent = false);

    // The registered game callback; null before Init.
    static std::shared_ptr<SDKCallback> Callback();
    // Forgets the registered callback so Init runs again (a test's fresh start).
    static void Reset();

  private:
    static void RecordFirstOpenDay();
    static void StartServices();
};
