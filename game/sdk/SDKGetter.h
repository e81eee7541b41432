#pragma once
#include <string>

// The game's answers to the SDK's Java getter interface: taken from the game's
// registered SDK callback.
class SDKGetter {
  public:
    // The empty string without a callback.
    std::string getUserData() const;
    // {"score": GetMaxScore(), "dropCount": GetUserData(), "level": GetGameLevel(true)}.
    std::string GetActivityNeedDataJson() const;
};
