#pragma once
#include <string>
#include <vector>

namespace engine {

// Messages from native code (the SDK's Java half, the OS) to a named scene object.
// They may arrive at any moment, so they are queued and handed over between
// frames, on the main thread, when the app calls Deliver.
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
    static int Deliver();
    static size_t PendingCount();
    static void Clear();
};

}  // namespace engine
