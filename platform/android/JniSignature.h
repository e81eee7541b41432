#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/platform/JavaBridge.h"

namespace platform::android {

// What a static call reads back, which fixes the return part of its signature.
enum class JavaReturn { Void, String, Bool, Int, Long, Double };

// JNI method signatures from the kinds of the arguments: a string is
// java.lang.String, int32 int, int64 long, float, double and bool boolean; an
// object argument takes the type of the object provided for its role.
class JniSignature {
  public:
    using ObjectTypes = std::map<std::string, std::string>;  // role -> type descriptor

    // Null when an object argument has a role nobody provided.
    static std::optional<std::string> For(const engine::JavaArgs& args, JavaReturn answer,
                                          const ObjectTypes& objectTypes);
    static const char* ReturnDescriptor(JavaReturn answer);
};

}  // namespace platform::android
