/*
 * Turns JSON text into the wheel's rings and fall curve, or supplies a fixed table in its place.
 * FromFile hands the text to Parse, which goes through ReadTable to ReadSegment and ReadCurve; the
 * first bad entry throws, so no half-read table is returned. Parse lets std::invalid_argument
 * reach its caller, while FromFile catches it, logs the message and returns BuiltIn().
 */
#include "game/economy/WheelTable.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

using Quarrystone::Module::DoubleSpinner::CumulativeReward;
using Quarrystone::Module::DoubleSpinner::RewardEffect;

namespace {

using nlohmann::json;

// `where` is the segment's zero-based position, such as rings[1].segments[3] for the outer ring's
// fourth, and starts each message thrown here. A label or icon of the wrong JSON type throws the
// library's own exception instead, without that position.
WheelTable::Segment ReadSegment(const json& j, const std::string& where) {
    if (!j.is_object()) throw std::invalid_argument(where + " is not an object");
    WheelTable::Segment segment;
    segment.reward.displayName = j.value("label", std::string());
    segment.icon = j.value("icon", std::string());
    const std::string effect = j.value("effect", std::string("Equals"));
    if (!CumulativeReward::ParseEffect(effect, segment.reward.effect))
        throw std::invalid_argument(where + ": no effect named '" + effect + "'");
    // The contains test has to come first: on a const json, operator[] with an absent key is
    // undefined.
    if (!j.contains("value") || !j["value"].is_number()) throw std::invalid_argument(where + ": no value");
    segment.reward.value = j["value"].get<float>();
    // Checked after the conversion, since 1e39 fits a double but becomes infinite as a float.
    if (!std::isfinite(segment.reward.value)) throw std::invalid_argument(where + ": value is not finite");
    // The float is what is tested, so a divisor like 1e-50, which narrows to 0, is refused too.
    if (segment.reward.effect == RewardEffect::Divide && segment.reward.value == 0)
        throw std::invalid_argument(where + ": a division by 0 makes an endless reward");
    return segment;
}

SpinCurve ReadCurve(const json& j) {
    if (!j.is_array() || j.empty()) throw std::invalid_argument("fallCurve must be a list of [time, value]");
    std::vector<SpinCurve::Key> keys;
    for (const json& key : j) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            throw std::invalid_argument("fallCurve keys must be [time, value]");
        keys.push_back({key[0].get<float>(), key[1].get<float>()});
    }
    SpinCurve curve(std::move(keys));
    // A ring must still move when it slows to its segment, or it never gets there.
    if (!(curve.LastValue() > 0)) throw std::invalid_argument("fallCurve must end above 0");
    return curve;
}

WheelTable ReadTable(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("the wheel table is not a JSON object");
    WheelTable table;
    // A missing key makes at() throw a json exception, which Parse translates.
    const json& rings = j.at("rings");
    // Position alone decides which ring is inner; the name is read but not checked against it.
    if (!rings.is_array() || rings.size() != 2)
        throw std::invalid_argument("rings must list the inner and outer ring");
    for (size_t r = 0; r < rings.size(); ++r) {
        WheelTable::Ring ring;
        ring.name = rings[r].value("name", std::string());
        const std::string where = "rings[" + std::to_string(r) + "]";
        const json& segments = rings[r].at("segments");
        if (!segments.is_array() || segments.empty()) throw std::invalid_argument(where + " has no segments");
        for (size_t s = 0; s < segments.size(); ++s)
            ring.segments.push_back(ReadSegment(segments[s], where + ".segments[" + std::to_string(s) + "]"));
        table.rings.push_back(std::move(ring));
    }
    table.fallCurve = ReadCurve(j.at("fallCurve"));
    return table;
}

}  // namespace

// Copies the rewards in segment order, so index i here and segments[i] mean the same segment.
std::vector<WheelTable::SpinReward> WheelTable::Ring::Rewards() const {
    std::vector<SpinReward> rewards;
    for (const Segment& segment : segments) rewards.push_back(segment.reward);
    return rewards;
}

// Nothing here passes through ReadTable, so edits must keep its rules by hand: two rings, inner
// first, none empty, finite values, no division by 0 and a curve ending above 0 (now 0.12).
WheelTable WheelTable::BuiltIn() {
    WheelTable table;
    Ring inner{"inner", {}};
    // The 30 and 60 minute segments get the chest, the shorter ones coins.
    for (float minutes : {5.0f, 10.0f, 15.0f, 30.0f, 5.0f, 20.0f, 10.0f, 60.0f})
        inner.segments.push_back(
            {{"{0}", RewardEffect::Equals, minutes}, minutes >= 30 ? "wheel/chest" : "wheel/coins"});
    Ring outer{"outer", {}};
    outer.segments = {{{"x{0}", RewardEffect::Multiply, 2}, "wheel/bolt"},
                      {{"+{0}", RewardEffect::Add, 10}, "wheel/coins"},
                      {{"x{0}", RewardEffect::Multiply, 3}, "wheel/bolt"},
                      {{"x{0}", RewardEffect::Multiply, 1.5f}, "wheel/bolt"},
                      {{"x{0}", RewardEffect::Multiply, 5}, "wheel/star"},
                      {{"+{0}", RewardEffect::Add, 30}, "wheel/chest"},
                      {{"x{0}", RewardEffect::Multiply, 2}, "wheel/bolt"},
                      {{"+{0}", RewardEffect::Add, 15}, "wheel/coins"}};
    table.rings = {std::move(inner), std::move(outer)};
    table.fallCurve = SpinCurve({{0, 1}, {0.4f, 0.55f}, {0.8f, 0.22f}, {1, 0.12f}});
    return table;
}

WheelTable WheelTable::Parse(std::string_view jsonText) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    json j = json::parse(jsonText, nullptr, false);
    if (j.is_discarded()) throw std::invalid_argument("not valid JSON");
    // Missing keys and wrong types surface as json::exception, which is no std::invalid_argument;
    // untranslated, it would slip past FromFile's handler.
    try {
        return ReadTable(j);
    } catch (const json::exception& e) {
        throw std::invalid_argument(e.what());
    }
}

WheelTable WheelTable::FromFile(const std::string& path) {
    if (path.empty()) {
        engine::Log::Error(std::string(kFile) + " not found; the built-in wheel is used");
        return BuiltIn();
    }
    // A file that fails to open leaves the text empty, which Parse rejects as invalid JSON, so
    // that case also ends at the built-in wheel.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    try {
        return Parse(text.str());
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string(kFile) + ": " + e.what() + "; the built-in wheel is used");
        return BuiltIn();
    }
}
