/*
 * Gives the SDK a new SDKCallbackSub as its callback object on waking.
 */
#include "game/sdk/InitOrvaneSDK.h"

#include "game/sdk/OrvaneSDK.h"
#include "game/sdk/SDKCallbackSub.h"

void InitOrvaneSDK::Awake() {
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
}
