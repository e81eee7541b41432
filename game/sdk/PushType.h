#pragma once
#include <string>

namespace OrvaneSDKPUSH {

// The kind of ad a show request ended up playing. The values cross the Java
// boundary as decimal text, so they never change.
enum class PushType : int {
    AD = 0,
    Video = 1,
    OrvaneWall = 3,
};

// The member's name as the logs print it; an unassigned value prints as its number.
std::string ToString(PushType type);

}  // namespace OrvaneSDKPUSH
