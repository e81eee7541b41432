/*
 * Logs the event, then records it with empty parameters; the log line appears even without an
 * analytics path.
 */
#include "game/sdk/Attribution.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/sdk/AnalyticsLog.h"

void Attribution::TrackCustomEvent(const std::string& eventName) {
    engine::Log::Info("Attribution: custom event " + eventName);
    AnalyticsLog::Append(kKind, eventName, engine::OrderedJson::object());
}
