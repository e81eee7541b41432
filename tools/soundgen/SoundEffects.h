#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct NamedSound {
    std::string name;
    Synth synth;
};

// The game's short effects, each a few layered notes, named as the game plays them.
class SoundEffects {
  public:
    static std::vector<NamedSound> all();
};

}  // namespace soundgen
