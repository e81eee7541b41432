#pragma once
#include <nlohmann/json.hpp>

#include "game/economy/Value.h"

// Pieces of the automation driver's dump that more than one of its sections writes.
class DumpJson {
  public:
    using Json = nlohmann::ordered_json;

    // A big number as its mantissa, exponent and the text the player sees.
    static Json FromValue(const Quarrystone::Ferrowind::Value& value);
};
