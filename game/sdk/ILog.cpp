/*
 * Logs, as an error, that a method has no implementation on the current platform.
 */
#include "game/sdk/ILog.h"

#include "engine/core/Log.h"
#include "game/sdk/OrvaneControl.h"

namespace OrvaneSDKLOG {

void ILog::printNotImpl(const std::string& method) const {
    engine::Log::Error(method + "方法在平台(" + ToString(OrvaneControl::mPlat) + ")没有实现");
}

}  // namespace OrvaneSDKLOG
