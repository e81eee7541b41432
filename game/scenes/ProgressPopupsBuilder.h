#pragma once
#include <string>

namespace engine {
class Transform;
}  // namespace engine
struct LevelConfig;

// The popups that mark progress on a level: level-up (with what it opened), the new piece
// (named after the level's theme) and the toast that tells why a move was refused. Each hangs
// under the UI space hidden, and its controller opens it.
class ProgressPopupsBuilder {
  public:
    static void BuildLevelPopup(engine::Transform* uiSpace);
    static void BuildUnlockPopup(engine::Transform* uiSpace, const LevelConfig& config,
                                 const std::string& theme);
    // The toast places itself at a fixed world point with a tiny scale when shown; the holder's
    // scale turns that into full size just above the screen's centre.
    static void BuildToast(engine::Transform* uiSpace, float holderScale);
};
