#pragma once
#include <string>

namespace OrvaneSDKPUSH {

// How a show request ended. Values are fixed by the SDK.
enum class AdPlayResultCode : int {
    成功 = 0,            // shown
    VIP跳过 = 1,         // skipped by the SDK for a VIP player, counts as shown
    CD = 2,              // placement cooling down; the result carries the seconds left
    上限 = 3,            // daily limit reached
    其他广告播放中 = 4,  // another ad is playing
    无数据 = 5,          // nothing to show
    跳过 = 6,            // the player skipped it
    未知 = 7,            // any other failure
};

// The member's name as the logs print it.
std::string ToString(AdPlayResultCode code);

}  // namespace OrvaneSDKPUSH
