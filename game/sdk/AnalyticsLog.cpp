/*
 * Appends events as JSON lines to the file named by one shared path. StreamEvent and DesignEvent
 * shape their parameters and go through Append, which opens and closes the file on every call, so
 * no handle outlives an event.
 */
#include "game/sdk/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

namespace {
std::string& CurrentPath() {
    static std::string path;
    return path;
}
}  // namespace

void AnalyticsLog::SetPath(const std::string& path) {
    CurrentPath() = path;
}

const std::string& AnalyticsLog::Path() {
    return CurrentPath();
}

bool AnalyticsLog::Append(const std::string& kind, const std::string& name,
                          const engine::OrderedJson& parameters) {
    const std::string& path = Path();
    if (path.empty()) return false;
    engine::OrderedJson line;
    line["time"] = engine::Clock::UtcNow().ToIsoString();
    line["kind"] = kind;
    line["name"] = name;
    // Null parameters are written as {}, so a reader finds an object there and not a null.
    line["parameters"] = parameters.is_null() ? engine::OrderedJson::object() : parameters;
    // Binary mode keeps the line end a single byte on Windows too.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file) {
        engine::Log::Warning("Analytics: cannot open " + path + "; event '" + name + "' not recorded");
        return false;
    }
    file << engine::Json::Compact(line) << '\n';
    // Flushing first brings a buffered write error into the stream state, where the next test can
    // see it.
    file.flush();
    if (!file) {
        engine::Log::Warning("Analytics: cannot write " + path + "; event '" + name + "' not recorded");
        return false;
    }
    return true;
}

bool AnalyticsLog::StreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent) {
    engine::OrderedJson parameters;
    parameters["param"] = param;
    parameters["newUserEvent"] = newUserEvent;
    return Append(kStreamKind, eventName, parameters);
}

bool AnalyticsLog::DesignEvent(const std::string& eventName) {
    return Append(kDesignKind, eventName, engine::OrderedJson::object());
}
