package com.orvane.sdk;

import static com.mergederby.testing.Recorder.*;

/** Double of the SDK's play-log class. */
public final class LogAPI {
    private static final String C = "LogAPI.";

    public static void initLogT(int logType) {
        record(C + "initLogT", i(logType));
    }

    public static void sendLog(int logType) {
        record(C + "sendLog", i(logType));
    }

    public static void setDeathScore(int value) {
        record(C + "setDeathScore", i(value));
    }

    public static void setDeathDistance(int value) {
        record(C + "setDeathDistance", i(value));
    }

    public static void setDeathRevieveCount(int value) {
        record(C + "setDeathRevieveCount", i(value));
    }

    public static void setDeathDiamondNum(int value) {
        record(C + "setDeathDiamondNum", i(value));
    }

    public static void setDeathGameStar(int value) {
        record(C + "setDeathGameStar", i(value));
    }

    public static void setDeathCoinCollection(int value) {
        record(C + "setDeathCoinCollection", i(value));
    }

    public static void setDeathGameTime(int value) {
        record(C + "setDeathGameTime", i(value));
    }

    public static void setDeathHeroId(int value) {
        record(C + "setDeathHeroId", i(value));
    }

    public static void setConsumeItemId(int value) {
        record(C + "setConsumeItemId", i(value));
    }

    public static void setConsumeDistance(int value) {
        record(C + "setConsumeDistance", i(value));
    }

    public static void setConsumeMaxLevel(int value) {
        record(C + "setConsumeMaxLevel", i(value));
    }

    public static void setConsumeCardNum(int value) {
        record(C + "setConsumeCardNum", i(value));
    }

    public static void setConsumeDiamondNum(int value) {
        record(C + "setConsumeDiamondNum", i(value));
    }

    public static void setConsumeHeroId(int value) {
        record(C + "setConsumeHeroId", i(value));
    }

    public static void setPageType(int value) {
        record(C + "setPageType", i(value));
    }

    public static void setDeathRoadName(String value) {
        record(C + "setDeathRoadName", s(value));
    }

    public static void setDeathItemCosts(String value) {
        record(C + "setDeathItemCosts", s(value));
    }

    public static void setDeathResult(String value) {
        record(C + "setDeathResult", s(value));
    }

    public static void setDeathItems(String value) {
        record(C + "setDeathItems", s(value));
    }

    public static void setDeathPath(String value) {
        record(C + "setDeathPath", s(value));
    }

    public static void setConsumePath(String value) {
        record(C + "setConsumePath", s(value));
    }

    public static void setPageFrom(String value) {
        record(C + "setPageFrom", s(value));
    }

    public static void setPageTo(String value) {
        record(C + "setPageTo", s(value));
    }

    public static void setPageRemark(String value) {
        record(C + "setPageRemark", s(value));
    }
}
