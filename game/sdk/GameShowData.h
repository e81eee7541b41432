/*
 * Plain data for one promotion, filled by IPush::Parse from the SDK's JSON.
 */
#pragma once
#include <functional>
#include <string>

namespace OrvaneSDKPUSH {

// One cross-promotion entry the SDK offers.
struct GameShowData {
    int id = 0;
    std::string title;
    std::string icon;
    std::string description;
    std::string downloadUrl;
    std::string img;
    std::string banner;
    bool isHorizontal = false;
    std::string logoFilePath;
    // Parse leaves this empty, so test it before calling.
    std::function<void()> clickEvt;
    std::string packageName;
};

}  // namespace OrvaneSDKPUSH
