/*
 * Makes uniquely named objects that receive the Java half's answers.
 */
#include "game/sdk/ReceiverObjects.h"

#include "engine/core/World.h"
#include "engine/platform/Clock.h"

namespace {
int64_t lastTicks = 0;
}

std::string ReceiverObjects::NextName(const std::string& prefix) {
    int64_t ticks = engine::Clock::LocalNow().ticks;
    // With 500 used last, a clock still at 500 yields 501. The counter is shared by all prefixes,
    // so numbers keep rising whatever the prefix.
    if (ticks <= lastTicks) ticks = lastTicks + 1;
    lastTicks = ticks;
    return prefix + std::to_string(ticks);
}

engine::GameObject* ReceiverObjects::Create(const std::string& prefix) {
    engine::World& world = engine::World::Current();
    engine::GameObject* object = world.Create(NextName(prefix));
    world.DontDestroyOnLoad(object);
    return object;
}
