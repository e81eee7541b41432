/*
 * Writes an error naming the method and the platform in OrvaneControl::mPlat; nothing is returned.
 */
#include "game/sdk/IUser.h"

#include "engine/core/Log.h"
#include "game/sdk/OrvaneControl.h"

namespace OrvaneSDKUSER {

void IUser::printNotImpl(const std::string& method) const {
    engine::Log::Error(method + "方法在平台(" + ToString(OrvaneControl::mPlat) + ")没有实现");
}

}  // namespace OrvaneSDKUSER
