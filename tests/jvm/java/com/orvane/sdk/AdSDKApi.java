package com.orvane.sdk;

import static com.mergederby.testing.Recorder.*;

/** Double of the SDK's ad class: records each call with its Java types. */
public final class AdSDKApi {
    private static final String C = "AdSDKApi.";

    public static String GetPushDataJson(boolean isOnlyOne, int position) {
        record(C + "GetPushDataJson", z(isOnlyOne), i(position));
        return answer(C + "GetPushDataJson");
    }

    public static void SendGamePromotionLog(int position, String adId) {
        record(C + "SendGamePromotionLog", i(position), s(adId));
    }

    public static void CallPushEvent(int id, int position) {
        record(C + "CallPushEvent", i(id), i(position));
    }

    public static void ShowWithCallbackName(int position, String receiver) {
        recordAndReply(C + "ShowWithCallbackName", receiver, i(position), s(receiver));
    }

    public static void ShowBanner(int position, String bgColorArgb, boolean bottom, String receiver) {
        recordAndReply(C + "ShowBanner", receiver, i(position), s(bgColorArgb), z(bottom), s(receiver));
    }

    public static void HideBanner() {
        record(C + "HideBanner");
    }

    public static int getBannerHeight() {
        record(C + "getBannerHeight");
        return intAnswer(C + "getBannerHeight");
    }

    public static boolean HasBannerShow() {
        record(C + "HasBannerShow");
        return boolAnswer(C + "HasBannerShow");
    }

    public static boolean hasAdType(int type) {
        record(C + "hasAdType", i(type));
        return boolAnswer(C + "hasAdType");
    }

    public static boolean isLimit(int pos, int type) {
        record(C + "isLimit", i(pos), i(type));
        return boolAnswer(C + "isLimit");
    }

    public static void isVideoReadyT(String receiver) {
        recordAndReply(C + "isVideoReadyT", receiver, s(receiver));
    }

    public static void isAdReadyT(int position, String receiver) {
        recordAndReply(C + "isAdReadyT", receiver, i(position), s(receiver));
    }

    public static void ShowNative(int x, int y, int height, int bgColor, int position, String receiver) {
        recordAndReply(C + "ShowNative", receiver, i(x), i(y), i(height), i(bgColor), i(position), s(receiver));
    }

    public static void HideNative(boolean flag) {
        record(C + "HideNative", z(flag));
    }

    public static boolean canAppWallShow() {
        record(C + "canAppWallShow");
        return boolAnswer(C + "canAppWallShow");
    }

    public static void showAppWall() {
        record(C + "showAppWall");
    }

    public static String getVideoPosInfo() {
        record(C + "getVideoPosInfo");
        return answer(C + "getVideoPosInfo");
    }
}
