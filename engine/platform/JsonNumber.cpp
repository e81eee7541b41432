/*
 * Logs the clamping of an out-of-range JSON number.
 */
#include "engine/platform/JsonNumber.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void JsonNumber::Report(std::string_view key, double found, double used) {
    // A %.17g double takes at most 24 characters, so both values fit.
    char text[96];
    std::snprintf(text, sizeof text, "%.17g does not fit; read as %.17g", found, used);
    Log::Warning("JSON: \"" + std::string(key) + "\": " + text);
}

}  // namespace engine
