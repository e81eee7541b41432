/*
 * Turns an ad kind into log text; values without a name, such as 2, leave the switch and print as
 * digits.
 */
#include "game/sdk/PushType.h"

namespace OrvaneSDKPUSH {

std::string ToString(PushType type) {
    switch (type) {
        case PushType::AD:
            return "AD";
        case PushType::Video:
            return "Video";
        case PushType::OrvaneWall:
            return "OrvaneWall";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace OrvaneSDKPUSH
