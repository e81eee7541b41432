/*
 * Packs each analytics call into named parameters and hands it to AnalyticsLog, which decides
 * whether anything is written. Init has nothing to prepare, so calls need no set order.
 */
#include "game/sdk/Analy_Editor.h"

#include "game/sdk/AnalyticsLog.h"

namespace OrvaneSDKANALY {

void Analy_Editor::Init() {}

void Analy_Editor::SendLog(const std::string& category, const std::string& action, const std::string& label) {
    engine::OrderedJson parameters;
    parameters["action"] = action;
    parameters["label"] = label;
    AnalyticsLog::Append("log", category, parameters);
}

void Analy_Editor::SendStreamEvent(const std::string& eventName, const std::string& param,
                                   bool newUserEvent) {
    AnalyticsLog::StreamEvent(eventName, param, newUserEvent);
}

void Analy_Editor::SendStreamEventJson(const std::string& eventName, const std::string& json,
                                       bool newUserEvent) {
    engine::OrderedJson parameters;
    // Parsed JSON is nested as a value, so {"a":1} can be read back as an object with a field, not
    // as a string full of escaped quotes.
    engine::JsonParseResult parsed = engine::Json::Parse(json);
    // Text that is not JSON is kept as text rather than lost.
    parameters["json"] = parsed.ok() ? *parsed.value : engine::OrderedJson(json);
    parameters["newUserEvent"] = newUserEvent;
    AnalyticsLog::Append(AnalyticsLog::kStreamKind, eventName, parameters);
}

}  // namespace OrvaneSDKANALY
