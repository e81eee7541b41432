#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips everything drawn under its object to the object's screen rectangle, and lets the
// pointer reach only the parts that show. Masks inside masks clip to where they overlap.
class RectMask2D : public Component {};

}  // namespace engine
