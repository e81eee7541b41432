/*
 * Formats an amount only when its mantissa bits or exponent differ from the previous call's; the
 * returned reference shows the newer text after such a change.
 */
#include "game/economy/ValueTextCache.h"

#include <bit>

namespace Quarrystone::Ferrowind {

const std::string& ValueTextCache::ValueString(const Value& value) {
    const auto bits = std::bit_cast<uint64_t>(value.coreValue);
    // Without valid_, a first amount of 0 would match the zeroed fields and return unformatted
    // text.
    if (!valid_ || bits != mantissaBits_ || value.coreExponent != exponent_) {
        text_ = value.ValueString();
        mantissaBits_ = bits;
        exponent_ = value.coreExponent;
        valid_ = true;
    }
    return text_;
}

}  // namespace Quarrystone::Ferrowind
