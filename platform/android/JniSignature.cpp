/*
 * Builds the JNI signature of a Java method by appending one type descriptor per argument, in call
 * order, and then the return type. A string and an int32 answered by a bool give
 * "(Ljava/lang/String;I)Z". Object arguments take their descriptor from the caller's map, and an
 * unknown role ends the build without a signature.
 */
#include "platform/android/JniSignature.h"

#include <iterator>

namespace platform::android {

std::optional<std::string> JniSignature::For(const engine::JavaArgs& args, JavaReturn answer,
                                             const ObjectTypes& objectTypes) {
    std::string signature = "(";
    for (const engine::JavaArg& arg : args) {
        if (const auto* object = std::get_if<engine::JavaObject>(&arg)) {
            auto it = objectTypes.find(object->role);
            if (it == objectTypes.end()) return std::nullopt;
            signature += it->second;
            continue;
        }
        // In the order of the alternatives of JavaArg.
        static constexpr const char* kDescriptors[] = {"Ljava/lang/String;", "I", "J", "F", "D", "Z"};
        // Checks the count only. The extra alternative is JavaObject, which must stay last because
        // index() picks the entry directly: 0 for a string, 5 for a bool.
        static_assert(std::variant_size_v<engine::JavaArg> == std::size(kDescriptors) + 1);
        signature += kDescriptors[arg.index()];
    }
    return signature + ")" + ReturnDescriptor(answer);
}

const char* JniSignature::ReturnDescriptor(JavaReturn answer) {
    switch (answer) {
        case JavaReturn::Void:
            return "V";
        case JavaReturn::String:
            return "Ljava/lang/String;";
        case JavaReturn::Bool:
            return "Z";
        case JavaReturn::Int:
            return "I";
        case JavaReturn::Long:
            return "J";
        case JavaReturn::Double:
            return "D";
    }
    return "V";
}

}  // namespace platform::android
