/*
 * Chooses which JavaStaticCalls object answers the engine's Java calls and renders call arguments
 * as log text; Current and SetCurrent share the one slot that Plugged holds.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/DesktopJavaStaticCalls.h"

namespace engine {

namespace {

// Built on first use, so it works even during another file's static initialisation.
std::shared_ptr<JavaStaticCalls>& Plugged() {
    static std::shared_ptr<JavaStaticCalls> plugged;
    return plugged;
}

// The suffix tells apart numbers that would print alike: an int32_t 5 gives 5, an int64_t 5 gives
// 5L.
std::string DescribeOne(const JavaArg& arg) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v) + "L"; }
        std::string operator()(float v) const { return std::to_string(v) + "f"; }
        std::string operator()(double v) const { return std::to_string(v); }
        std::string operator()(const JavaObject& o) const { return "<" + o.role + ">"; }
    };
    return std::visit(Visitor{}, arg);
}

}  // namespace

JavaStaticCalls& JavaBridge::Current() {
    static DesktopJavaStaticCalls desktop;
    // Don't keep this reference across SetCurrent, which may destroy the plugged object.
    return Plugged() ? *Plugged() : desktop;
}

void JavaBridge::SetCurrent(std::shared_ptr<JavaStaticCalls> calls) {
    Plugged() = std::move(calls);
}

std::string JavaBridge::Describe(const JavaArgs& args) {
    std::string text = "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + DescribeOne(args[i]);
    return text + ")";
}

}  // namespace engine
