#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Quarrystone::Ferrowind {

// Names of the powers of a thousand, from plain numbers up to 10^309. Row i names 10^(3 i).
class Exponent {
  public:
    struct ExponentName {
        const int32_t digits;
        const std::string abbr;
        const std::string name;
    };

    static constexpr int32_t ExponentMax = 309;
    static constexpr std::size_t RowCount = 104;

    // Built on first use and never changed afterwards.
    static const std::array<ExponentName, RowCount>& Exponents();

    // The row naming 10^i; throws std::out_of_range outside 0..ExponentMax.
    static const ExponentName& GetExponent(int64_t i);
};

}  // namespace Quarrystone::Ferrowind
