#pragma once
#include <string_view>

#include "game/persistence/EncryptionHelper.h"

// A password and salt of the form the game uses (63 printable ASCII characters,
// 13 bytes with a zero byte among them), independent of the build's own pair.
inline constexpr std::string_view kTestPassword =
    "Paddock-Lights-Out-Grid-Of-Twelve-Merge-Lap-Photo-Finish-2026!!";
inline constexpr std::string_view kTestSalt{"\x4d\x44\x00\x01\x7f\x80\xfe\xff\x10\x20\x30\x40\x50", 13};
inline constexpr std::string_view kTestSaltHex = "4d4400017f80feff1020304050";

inline SaveSecret TestSecret() {
    return {kTestPassword, kTestSalt};
}
