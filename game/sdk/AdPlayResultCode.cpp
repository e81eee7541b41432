/*
 * Gives each result code its member name as text. The switch has no default, so a compiler that
 * checks enum switches can point out a new member; a value outside the enum, such as 8, becomes
 * "8".
 */
#include "game/sdk/AdPlayResultCode.h"

namespace OrvaneSDKPUSH {

std::string ToString(AdPlayResultCode code) {
    switch (code) {
        case AdPlayResultCode::成功:
            return "成功";
        case AdPlayResultCode::VIP跳过:
            return "VIP跳过";
        case AdPlayResultCode::CD:
            return "CD";
        case AdPlayResultCode::上限:
            return "上限";
        case AdPlayResultCode::其他广告播放中:
            return "其他广告播放中";
        case AdPlayResultCode::无数据:
            return "无数据";
        case AdPlayResultCode::跳过:
            return "跳过";
        case AdPlayResultCode::未知:
            return "未知";
    }
    return std::to_string(static_cast<int>(code));
}

}  // namespace OrvaneSDKPUSH
