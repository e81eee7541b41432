#pragma once
#include <string>

// The platform the SDK runs on.
enum class UPlatType : int {
    GP = 0,
    IOS = 1,
    CN = 2,
};

std::string ToString(UPlatType plat);
