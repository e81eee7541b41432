#pragma once
#include <cstdint>

namespace OrvaneSDKUSER {

// What a reward item from the SDK asks the game to do.
enum class GRewardType : int {
    添加物品 = 0,        // add item
    升级物品 = 1,        // upgrade item
    解锁到指定关卡 = 2,  // unlock up to a given level
    解锁后面关卡 = 3,    // unlock the following levels
    开启全关卡 = 4,      // open all levels
    消耗物品 = 5,        // consume item
    类型未知 = 6,        // unknown
};

struct GRewardItem {
    int32_t itemId = 0;
    int32_t count = 0;
    int32_t typeId = 0;
    GRewardType type = GRewardType::类型未知;
};

}  // namespace OrvaneSDKUSER
