#pragma once
#include <cstdint>
#include <string>

#include "game/economy/Value.h"

namespace Quarrystone::Ferrowind {

// The text of the last amount a label was given, kept so that a label refreshed every frame
// formats only when its amount changed. Amounts are matched by their bits, not compared as
// numbers: the same bits always make the same text, while 0 and -0 (or two forms of one million)
// may not.
class ValueTextCache {
  public:
    // Exactly value.ValueString().
    const std::string& ValueString(const Value& value);

  private:
    bool valid_ = false;
    uint64_t mantissaBits_ = 0;
    int64_t exponent_ = 0;
    std::string text_;
};

}  // namespace Quarrystone::Ferrowind
