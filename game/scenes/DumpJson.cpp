/*
 * Writes a big number as JSON, with its keys in the order assigned.
 */
#include "game/scenes/DumpJson.h"

DumpJson::Json DumpJson::FromValue(const Quarrystone::Ferrowind::Value& value) {
    Json j;
    j["mantissa"] = value.coreValue;
    j["exponent"] = value.coreExponent;
    j["text"] = value.ValueString();
    return j;
}
