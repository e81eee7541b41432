package com.mergederby.testing;

import com.mergederby.game.GameMessages;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What the SDK doubles share: every call is written down with the Java types of
 * its arguments, answers come from a table the test fills, and a call can be
 * scripted to throw or to answer its receiver by a native message, at once or
 * from a thread of its own.
 */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Map<String, String[]> replies = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();
    private static final List<Thread> repliers = new ArrayList<>();

    private Recorder() {}

    public static String s(String value) {
        return value == null ? "String null" : "String \"" + value + "\"";
    }

    public static String i(int value) {
        return "int " + value;
    }

    public static String j(long value) {
        return "long " + value;
    }

    public static String d(double value) {
        return "double " + value;
    }

    public static String z(boolean value) {
        return "boolean " + value;
    }

    /** Writes the call down; throws when it was scripted to. */
    public static synchronized void record(String call, String... args) {
        calls.add(call + "(" + String.join(", ", args) + ")");
        if (throwing.contains(call)) throw new IllegalStateException("scripted failure of " + call);
    }

    /** Writes the call down and sends its scripted reply, if any, to the receiver. */
    public static void recordAndReply(String call, String receiver, String... args) {
        record(call, args);
        String[] reply;
        synchronized (Recorder.class) {
            reply = replies.get(call);
        }
        if (reply == null) return;
        if (reply[2].equals("thread")) {
            Thread thread = new Thread(() -> GameMessages.send(receiver, reply[0], reply[1]), "sdk-answer");
            synchronized (Recorder.class) {
                repliers.add(thread);
            }
            thread.start();
        } else {
            GameMessages.send(receiver, reply[0], reply[1]);
        }
    }

    public static synchronized String answer(String call) {
        return answers.get(call);
    }

    public static int intAnswer(String call) {
        String a = answer(call);
        return a == null ? 0 : Integer.parseInt(a);
    }

    public static long longAnswer(String call) {
        String a = answer(call);
        return a == null ? 0 : Long.parseLong(a);
    }

    public static double doubleAnswer(String call) {
        String a = answer(call);
        return a == null ? 0 : Double.parseDouble(a);
    }

    public static boolean boolAnswer(String call) {
        return "true".equals(answer(call));
    }

    // ---- what the test calls ----

    public static synchronized void setAnswer(String call, String value) {
        answers.put(call, value);
    }

    /** where: "now" (on the calling thread, before the call returns) or "thread". */
    public static synchronized void setReply(String call, String method, String text, String where) {
        replies.put(call, new String[] {method, text, where});
    }

    public static synchronized void setThrowing(String call) {
        throwing.add(call);
    }

    /** Every call since the last take, one a line. */
    public static synchronized String take() {
        String text = String.join("\n", calls);
        calls.clear();
        return text;
    }

    /** Waits for the reply threads started so far. */
    public static void joinRepliers() throws InterruptedException {
        List<Thread> started;
        synchronized (Recorder.class) {
            started = new ArrayList<>(repliers);
            repliers.clear();
        }
        for (Thread thread : started) thread.join();
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        replies.clear();
        throwing.clear();
    }

    /** Answers and nothing more: what a benchmark calls. */
    public static int zero() {
        return 0;
    }

    public static boolean both(int a, int b) {
        return a < 0 && b > 0;
    }

    /** Echoes its text back: lets a test push large strings both ways. */
    public static String echo(String text) {
        return text;
    }

    /** The code points Java sees, as U+XXXX joined by spaces. */
    public static String codePoints(String text) {
        StringBuilder out = new StringBuilder();
        text.codePoints().forEach(c -> out.append(out.length() == 0 ? "" : " ").append(String.format("U+%04X", c)));
        return out.toString();
    }

    /** Sends a message the way the SDK's own threads would. */
    public static void sendFromThread(String objectName, String methodName, String text)
            throws InterruptedException {
        Thread thread = new Thread(() -> GameMessages.send(objectName, methodName, text), "sdk-event");
        thread.start();
        thread.join();
    }
}
