package com.mergederby.game;

import com.orvane.sdk.SDKGetterInf;

/** The game's answers to the SDK's questions, given by native code. */
public final class NativeSdkGetter implements SDKGetterInf {
    @Override
    public native String getUserData();

    @Override
    public native String GetActivityNeedDataJson();
}
