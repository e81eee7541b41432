#pragma once
#include <string>

// The attribution SDK's custom events ("Level5", "Level10"): milestones an install campaign is
// measured by. A desktop build has no attribution SDK; each event is logged and written to the
// analytics file as kind "attribution".
class Attribution {
  public:
    static constexpr const char* kKind = "attribution";

    static void TrackCustomEvent(const std::string& eventName);
};
