/*
 * Asks OrvaneSDK for the callback on every call and keeps no copy; without one the JSON still
 * carries all three keys, with 0, an empty string and 0.
 */
#include "game/sdk/SDKGetter.h"

#include "engine/platform/Json.h"
#include "game/sdk/OrvaneSDK.h"

std::string SDKGetter::getUserData() const {
    std::shared_ptr<SDKCallback> callback = OrvaneSDK::Callback();
    return callback ? callback->GetUserData() : "";
}

std::string SDKGetter::GetActivityNeedDataJson() const {
    std::shared_ptr<SDKCallback> callback = OrvaneSDK::Callback();
    engine::OrderedJson data;
    data["score"] = callback ? callback->GetMaxScore() : 0;
    data["dropCount"] = getUserData();
    data["level"] = callback ? callback->GetGameLevel(true) : 0;
    return engine::Json::Compact(data);
}
