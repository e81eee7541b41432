/*
 * Forwards clock reads and writes to the TimeState of the current world, so a world must exist on
 * the calling thread; otherwise World::Current throws std::logic_error.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace engine {

static TimeState& T() {
    return World::Current().time();
}

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::timeScale(float value) {
    // Negative values become 0, so game time can stop but not run backwards; deltaTime follows
    // only at the next World::Step.
    T().timeScale = value < 0 ? 0 : value;
}
double Time::time() {
    return T().time;
}
double Time::unscaledTime() {
    return T().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return T().realtimeSinceStartup;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
long long Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::targetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

namespace detail {
// Stands still while timeScale is 0, unlike RealTimeNow.
double GameTimeNow() {
    return T().time;
}
double RealTimeNow() {
    return T().realtimeSinceStartup;
}
long long FrameNow() {
    return T().frameCount;
}
}  // namespace detail

}  // namespace engine
