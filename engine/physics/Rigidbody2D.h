#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks an object (and the colliders on it and below it) as a moving body that
// game code positions itself. Trigger contacts are only looked for between pairs
// in which at least one collider belongs to such a body, so the many static
// colliders of a board cost nothing against each other. A disabled marker counts
// as absent.
class Rigidbody2D : public Component {
  public:
    // Always kinematic: there is no simulated motion, only trigger contacts.
    bool isKinematic() const { return true; }
};

}  // namespace engine
