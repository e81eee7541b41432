#pragma once
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class World;

// Messages from native code (the SDK's Java half, the OS) to a named scene object.
// They may arrive at any moment, from any thread, so they are queued and handed over
// between frames by the world's own step (NativeMessageDelivery), on the thread that
// steps it.
class NativeMessages {
  public:
    struct Message {
        std::string objectName;
        std::string methodName;
        std::string argument;
    };

    static void Send(const std::string& objectName, const std::string& methodName,
                     const std::string& argument);
    // Hands every message queued so far to the active object of that name, to each
    // component that registered the method (Component::RegisterMessage). An unknown
    // object or method is logged as a warning and the message dropped. Messages sent
    // while delivering wait for the next call. Returns how many were delivered.
    static int Deliver(World& world);
    // The same for the current world; with none, the queue waits for the first one.
    static int Deliver();
    static size_t PendingCount();
    static void Clear();
};

// Every world has one, made with it and first in its frame: the answers queued since the
// last frame reach their objects before any Update of this one reads them, once a frame.
class NativeMessageDelivery : public Subsystem {
  public:
    static constexpr int kOrder = -10000;
    int Order() const override { return kOrder; }
    void PreUpdate(World& world) override { NativeMessages::Deliver(world); }
};

}  // namespace engine
