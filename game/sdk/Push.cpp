/*
 * Forwards ad calls to whichever implementation OrvaneControl holds. Each method is a single hop
 * through Impl(), and callbacks are moved along, so this layer keeps no copy and no state. Two
 * methods add something: ShowAdAndVideo logs the position, and getVideoPosInfo logs advice to its
 * callers.
 */
#include "game/sdk/Push.h"

#include "engine/core/Log.h"
#include "game/sdk/OrvaneControl.h"

namespace OrvaneSDKPUSH {

namespace {
// Asked anew on each call instead of being kept, so after OrvaneControl::Reset the next ad call
// reaches the newly picked implementation.
IPush& Impl() {
    return OrvaneControl::getPushImpl();
}
}  // namespace

void Push::GetGamePromotionData(bool isOnlyOne, int positioin, GameShowDataCallback onGotDatas) {
    Impl().GetGamePromotionData(isOnlyOne, positioin, std::move(onGotDatas));
}
void Push::SendGamePromotionLog(int position, int adId) {
    Impl().SendGamePromotionLog(position, adId);
}
void Push::CallPushEvent(const GameShowData& data, int position) {
    Impl().CallPushEvent(data, position);
}
void Push::ShowAdAndVideo(int position, ShowResultCallback callback) {
    engine::Log::Error("ShowAdAndVideo>>>" + std::to_string(position));
    Impl().ShowAdAndVideo(position, std::move(callback));
}
void Push::ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback) {
    Impl().ShowBanner(position, bgColor_argb, bottom, std::move(callback));
}
int Push::GetBannerHeight() {
    return Impl().GetBannerHeight();
}
bool Push::hasAdType(int type) {
    return Impl().hasAdType(type);
}
bool Push::canPlayToday(int pos, int type) {
    return Impl().canPlayToday(pos, type);
}
void Push::isVideoReady(BoolCallback callback) {
    Impl().isVideoReady(std::move(callback));
}
void Push::isAdReady(int position, BoolCallback callback) {
    Impl().isAdReady(position, std::move(callback));
}
void Push::ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor) {
    Impl().ShowNative(position, x, y, height, std::move(callback), bgColor);
}
void Push::ShowNative2(int position, int x, int y, int width, int height, BoolCallback callback,
                       int bgColor) {
    Impl().ShowNative2(position, x, y, width, height, std::move(callback), bgColor);
}
void Push::HideNative() {
    Impl().HideNative();
}
void Push::HideBanner() {
    Impl().HideBanner();
}
bool Push::HasBannerShow() {
    return Impl().HasBannerShow();
}
bool Push::canShowMoreGame() {
    return Impl().canShowMoreGame();
}
void Push::startMoreGame() {
    Impl().startMoreGame();
}
bool Push::checkCanVideoShow(int position) {
    return Impl().checkCanVideoShow(position);
}
// Goes through checkCanVideoShow, so the two answers cannot drift apart.
bool Push::checkCanDisplayVideoEnter(int position) {
    return checkCanVideoShow(position);
}
// The logged text tells callers that this method differs between platforms and that
// checkCanDisplayVideoEnter should be used instead. The editor implementation, for one, returns
// "", while the Android one returns text from Java.
std::string Push::getVideoPosInfo() {
    engine::Log::Error("由于该方法在不同平台的实现不一样，请改用checkCanDisplayVideoEnter方法调用");
    return Impl().getVideoPosInfo();
}

}  // namespace OrvaneSDKPUSH
