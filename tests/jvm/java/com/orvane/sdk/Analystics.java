package com.orvane.sdk;

import static com.mergederby.testing.Recorder.*;

/** Double of the SDK's analytics class. */
public final class Analystics {
    private static final String C = "Analystics.";

    public static void Send(String category, String action, String label) {
        record(C + "Send", s(category), s(action), s(label));
    }

    public static void sendStreamEvent(String eventName, String param, int newUserEvent) {
        record(C + "sendStreamEvent", s(eventName), s(param), i(newUserEvent));
    }

    public static void SendStreamEventJson(String eventName, String json, int newUserEvent) {
        record(C + "SendStreamEventJson", s(eventName), s(json), i(newUserEvent));
    }
}
