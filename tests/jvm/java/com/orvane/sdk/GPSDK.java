package com.orvane.sdk;

import static com.mergederby.testing.Recorder.*;

import android.app.Activity;

/** Double of the SDK's user-service class. */
public final class GPSDK {
    private static final String C = "GPSDK.";

    /** The start-up asks the game's getter at once, as the SDK does, and records its answers. */
    public static void initAPI(Activity activity, boolean isHorizontal, SDKGetterInf getter, String receiver) {
        String asked = getter == null ? "null"
                : "getter{" + s(getter.getUserData()) + ", " + s(getter.GetActivityNeedDataJson()) + "}";
        record(C + "initAPI", activity == null ? "null" : "Activity", z(isHorizontal), asked, s(receiver));
    }

    private static String string(String method, String... args) {
        record(C + method, args);
        return answer(C + method);
    }

    public static String getNickName() { return string("getNickName"); }
    public static String getChannelId() { return string("getChannelId"); }
    public static String getUid() { return string("getUid"); }
    public static String getAdPage() { return string("getAdPage"); }
    public static String gethelpstr() { return string("gethelpstr"); }
    public static String getaboutstr() { return string("getaboutstr"); }
    public static String getCountryCode() { return string("getCountryCode"); }

    public static void updateUserInfo(String nickname, String phone, String receiver) {
        recordAndReply(C + "updateUserInfo", receiver, s(nickname), s(phone), s(receiver));
    }

    public static void showMailDialog() { record(C + "showMailDialog"); }

    public static int getNeverReadMailNum() {
        record(C + "getNeverReadMailNum");
        return intAnswer(C + "getNeverReadMailNum");
    }

    public static void getAllMailListT(String receiver) {
        recordAndReply(C + "getAllMailListT", receiver, s(receiver));
    }

    public static void jumpToFBPage(String url) { record(C + "jumpToFBPage", s(url)); }

    public static void sendGameRequest(String message, String receiver) {
        recordAndReply(C + "sendGameRequest", receiver, s(message), s(receiver));
    }

    public static void shareFBWithCallback(String imagePath, String receiver) {
        recordAndReply(C + "shareFBWithCallback", receiver, s(imagePath), s(receiver));
    }

    public static void showActivityDialog() { record(C + "showActivityDialog"); }
    public static void jumpToGP() { record(C + "jumpToGP"); }
    public static void sendJoinGroupPageShow() { record(C + "sendJoinGroupPageShow"); }

    public static boolean isInstallFB() {
        record(C + "isInstallFB");
        return boolAnswer(C + "isInstallFB");
    }

    public static void exitGame() { record(C + "exitGame"); }

    public static void uploadRankScoreT(int score, String receiver) {
        recordAndReply(C + "uploadRankScoreT", receiver, i(score), s(receiver));
    }

    public static void getRanksDataT(String receiver) {
        recordAndReply(C + "getRanksDataT", receiver, s(receiver));
    }

    public static String getRemoteStringParam(String key, String defaultValue) {
        record(C + "getRemoteStringParam", s(key), s(defaultValue));
        String a = answer(C + "getRemoteStringParam");
        return a == null ? defaultValue : a;
    }

    public static boolean getRemoteBooleanParam(String key, boolean defaultValue) {
        record(C + "getRemoteBooleanParam", s(key), z(defaultValue));
        return answer(C + "getRemoteBooleanParam") == null ? defaultValue : boolAnswer(C + "getRemoteBooleanParam");
    }

    public static long getRemoteLongParam(String key, long defaultValue) {
        record(C + "getRemoteLongParam", s(key), j(defaultValue));
        return answer(C + "getRemoteLongParam") == null ? defaultValue : longAnswer(C + "getRemoteLongParam");
    }

    public static double getRemoteDoubleParam(String key, double defaultValue) {
        record(C + "getRemoteDoubleParam", s(key), d(defaultValue));
        return answer(C + "getRemoteDoubleParam") == null ? defaultValue
                                                          : doubleAnswer(C + "getRemoteDoubleParam");
    }

    public static void sendFBEvent(String eventName) { record(C + "sendFBEvent", s(eventName)); }

    public static void sendFBValueEvent(String eventName, double value) {
        record(C + "sendFBValueEvent", s(eventName), d(value));
    }

    public static void showToastT(String text) { record(C + "showToastT", s(text)); }
    public static void showTestToast(String text) { record(C + "showTestToast", s(text)); }
    public static void showDialog(String title, String message) { record(C + "showDialog", s(title), s(message)); }
}
