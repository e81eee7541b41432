#include "engine/platform/NativeMessages.h"

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Native code may call Send from its own thread; delivery is on the main thread only.
std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<NativeMessages::Message>& Queue() {
    static std::vector<NativeMessages::Message> queue;
    return queue;
}

bool DeliverOne(World& world, const NativeMessages::Message& message) {
    GameObject* target = world.Find(message.objectName);
    if (!target) {
        Log::Warning("NativeMessages: no active object named '" + message.objectName + "' for " +
                     message.methodName + "; message dropped");
        return false;
    }
    bool received = false;
    // Copy first: a handler may add or remove components of its own object.
    std::vector<Ref<Component>> components;
    for (const auto& component : target->components()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components)
        if (component && component->ReceiveMessage(message.methodName, message.argument)) received = true;
    if (!received)
        Log::Warning("NativeMessages: object '" + message.objectName + "' has no method " +
                     message.methodName + "; message dropped");
    return received;
}

}  // namespace

void NativeMessages::Send(const std::string& objectName, const std::string& methodName,
                          const std::string& argument) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(Message{objectName, methodName, argument});
}

int NativeMessages::Deliver() {
    World* world = World::CurrentOrNull();
    return world ? Deliver(*world) : 0;  // nothing to deliver to yet; keep them for the first world
}

int NativeMessages::Deliver(World& world) {
    std::vector<Message> batch;
    {
        std::lock_guard lock(QueueMutex());
        batch.swap(Queue());
    }
    int delivered = 0;
    for (const Message& message : batch)
        if (DeliverOne(world, message)) ++delivered;
    return delivered;
}

size_t NativeMessages::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void NativeMessages::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

}  // namespace engine
