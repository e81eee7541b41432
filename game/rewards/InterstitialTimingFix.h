#pragma once
#include "engine/core/Component.h"

// Hands the ad facade the pacing of interstitials when the level starts: at least
// kFirstSeconds into play, kBetweenSeconds apart, kLevelsBetween levels apart. The desktop
// facade takes them and has nothing to pace; they are kept for the driver and tests.
class InterstitialTimingFix : public engine::Component {
  public:
    static constexpr int kFirstSeconds = 60;
    static constexpr int kBetweenSeconds = 30;
    static constexpr int kLevelsBetween = 3;

    struct Conditions {
        int firstSeconds = 0;
        int betweenSeconds = 0;
        int levelsBetween = 0;
        bool set = false;
    };

    void Start() override;

    // What the facade was last handed.
    static const Conditions& LastConditions();
    static void ForgetConditions();
};
