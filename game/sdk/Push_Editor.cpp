/*
 * Answers ad calls from fixed values, with no SDK and nothing drawn. Where a callback is run, it
 * runs inside the call itself, so the caller's next line executes after it. A null callback is
 * allowed.
 */
#include "game/sdk/Push_Editor.h"

namespace OrvaneSDKPUSH {

void Push_Editor::GetGamePromotionData(bool, int, GameShowDataCallback) {}
void Push_Editor::SendGamePromotionLog(int, int) {}
void Push_Editor::CallPushEvent(const GameShowData&, int) {}

// Position -1 reports a successful Video, and 0 or 5 a successful AD.
void Push_Editor::ShowAdAndVideo(int position, ShowResultCallback callback) {
    if (callback) callback(true, TypeForPosition(position), AdPlayResultCode::成功, 0);
}

// No banner appears, so the callback is not run, and GetBannerHeight and HasBannerShow agree with
// that: 0 and false.
void Push_Editor::ShowBanner(int, const std::string&, bool, BoolCallback) {}
int Push_Editor::GetBannerHeight() {
    return 0;
}
bool Push_Editor::hasAdType(int) {
    return true;
}
bool Push_Editor::canPlayToday(int, int) {
    return true;
}

void Push_Editor::isVideoReady(BoolCallback callback) {
    if (callback) callback(true);
}

void Push_Editor::isAdReady(int, BoolCallback callback) {
    if (callback) callback(true);
}

void Push_Editor::ShowNative(int, int, int, int, BoolCallback, int) {}
void Push_Editor::HideNative() {}
void Push_Editor::HideBanner() {}
bool Push_Editor::HasBannerShow() {
    return false;
}
bool Push_Editor::canShowMoreGame() {
    return true;
}
void Push_Editor::startMoreGame() {}
bool Push_Editor::checkCanVideoShow(int) {
    return true;
}
std::string Push_Editor::getVideoPosInfo() {
    return "";
}

}  // namespace OrvaneSDKPUSH
