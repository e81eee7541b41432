#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;

enum class TweenAnimationType { Move, LocalMove, Scale, Rotate, LocalRotate, Fade, Color, PunchScale };

// A tween set up in the scene on the object it animates, replayed by id: popups
// open with PlayForward and close with PlayBackwards, pulses restart. Its tween
// is made when the component wakes (or on the first call, whichever comes
// first) and lives with the component; auto-kill is off so it can be replayed.
// Killed from outside (a kill of the object's tweens), it is made afresh on the
// next call and then starts from what the object shows at that moment.
// The start value is what the object shows when the tween first starts.
//
// Which field holds the end value: `endValue` for moves, scales, rotations
// (Euler degrees) and the punch (its size); `endAlpha` for Fade; `endColor`
// for Color. Fade and Color animate `colorTarget`, or else the first
// component on the object that is ColorTweenable.
class TweenAnimation : public Component {
  public:
    std::string id;
    TweenAnimationType animationType = TweenAnimationType::Scale;
    Vec3 endValue{1, 1, 1};
    float endAlpha = 1;
    Color endColor = Color::White();
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool autoPlay = false;
    bool autoKill = false;
    bool ignoreTimeScale = false;
    int vibrato = 10;      // PunchScale only
    float elasticity = 1;  // PunchScale only
    Component* colorTarget = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void DOPlay();
    void DOPause();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORestart(bool includeDelay = true);
    void DORewind();
    void DOComplete();
    void DOKill();
    // The length of one run: delay plus every loop (infinite for endless loops).
    float Duration() const;
    TweenHandle tween() const { return tween_; }

    // On `object` (and, when asked, every object below it, active or not); each returns how many it reached.
    static std::vector<TweenAnimation*> FindById(GameObject* object, std::string_view id,
                                                 bool includeChildren = false);
    static int PlayForwardById(GameObject* object, std::string_view id, bool includeChildren = false);
    static int PlayBackwardsById(GameObject* object, std::string_view id, bool includeChildren = false);
    static int RestartById(GameObject* object, std::string_view id, bool includeDelay = true,
                           bool includeChildren = false);
    static int RewindById(GameObject* object, std::string_view id, bool includeChildren = false);
    // The longest Duration() among the animations with that id; 0 when there is none.
    static float DurationById(GameObject* object, std::string_view id, bool includeChildren = false);

    // Every animation with that id in the world, also on inactive objects.
    static int PlayForwardAll(std::string_view id);
    static int PlayBackwardsAll(std::string_view id);
    static int RestartAll(std::string_view id, bool includeDelay = true);

  private:
    bool EnsureTween();
    TweenHandle Create();
    class ColorTweenable* FindColorTarget() const;

    TweenHandle tween_;
    bool cannotAnimate_ = false;
};

}  // namespace engine
