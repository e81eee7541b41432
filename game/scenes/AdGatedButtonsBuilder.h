#pragma once

namespace engine {
class World;
}

// Puts the ad-gated visibility on the level's video buttons once the screens that hold them are
// built, each with its own settings: the hypermode button (with its energy bar, its
// "HyperAnimate" punch and the delayed reveal), the idle popup's doubler and the video tip's
// button. Buttons whose visibility another screen decides (the wheel's spin button, which the
// wheel hides until a result is collected) get none: a poll would show them again.
class AdGatedButtonsBuilder {
  public:
    static void Build(engine::World& world);
};
