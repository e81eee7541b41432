#pragma once
#include <string>

#include "engine/platform/Json.h"

// Analytics on a desktop build: every event becomes one JSON object on its own
// line of a file ({"time", "kind", "name", "parameters"}), so a play session can
// be read back or checked by a script. Without a path nothing is written.
class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kStreamKind = "stream";
    static constexpr const char* kDesignKind = "design";

    // The app points this at <dataDir>/analytics.jsonl; empty turns logging off.
    static void SetPath(const std::string& path);
    static const std::string& Path();

    // False when nothing was written (no path, or the file could not be opened).
    static bool Append(const std::string& kind, const std::string& name,
                       const engine::OrderedJson& parameters);
    // The SDK's stream event: parameters {"param", "newUserEvent"}.
    static bool StreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent);
    // The analytics package's design event by name (e.g. "VideoReward:Doubler:Complete").
    static bool DesignEvent(const std::string& eventName);
};
