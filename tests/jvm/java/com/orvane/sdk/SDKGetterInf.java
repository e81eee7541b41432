package com.orvane.sdk;

public interface SDKGetterInf {
    String getUserData();

    String GetActivityNeedDataJson();
}
