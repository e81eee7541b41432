/*
 * Turns a platform into its short name; a value outside the enum, such as 7, gives "7".
 */
#include "game/sdk/UPlatType.h"

std::string ToString(UPlatType plat) {
    switch (plat) {
        case UPlatType::GP:
            return "GP";
        case UPlatType::IOS:
            return "IOS";
        case UPlatType::CN:
            return "CN";
    }
    return std::to_string(static_cast<int>(plat));
}
