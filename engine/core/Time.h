#pragma once

namespace engine {

// The frame clock. Game code reads time only from here, never from the OS,
// which is what makes pause, time away and headless tests deterministic.
struct TimeState {
    float deltaTime = 0;          // scaled
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    double time = 0;                  // scaled seconds since start
    double unscaledTime = 0;          // real seconds of frames since start
    double realtimeSinceStartup = 0;  // real seconds since start
    float fixedDeltaTime = 0.02f;
    long long frameCount = 0;
    int targetFrameRate = 30;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall does not become one giant step
};

// Static view of the current world's clock.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void timeScale(float value);
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static long long frameCount();
    static int targetFrameRate();
    static void targetFrameRate(int fps);
};

}  // namespace engine
