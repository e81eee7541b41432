/*
 * Converts message text to numbers, accepting a value only when the whole trimmed text is
 * consumed. ParseWhole does the work for both number types, and ParseTypeAndSeconds cuts its text
 * at "_" and uses the two public parsers on the pieces.
 */
#include "game/sdk/ResultText.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus, so "+5" needs it removed; a lone "+" is then
    // empty and refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" stops early and an out-of-range number sets the error, so both are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ResultText::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ResultText::ParseFloat(std::string_view text) {
    std::optional<float> value = ParseWhole<float>(text);
    // from_chars reads "inf" and "nan" as floats, so they are filtered out here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

// "1_12.5_9" gives type 1 and 12.5 seconds; "1_" is refused because its seconds are empty.
std::optional<ResultText::TypeAndSeconds> ResultText::ParseTypeAndSeconds(std::string_view text) {
    size_t split = text.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    std::optional<int> type = ParseInt(text.substr(0, split));
    std::string_view rest = text.substr(split + 1);
    // Anything after a second "_" is ignored, as the Java side may add fields later.
    std::optional<float> seconds = ParseFloat(rest.substr(0, rest.find('_')));
    if (!type || !seconds) return std::nullopt;
    return TypeAndSeconds{*type, *seconds};
}
