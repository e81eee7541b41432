package android.app;

/** Stands in for the phone's activity type, which the SDK's start-up takes. */
public class Activity {}
