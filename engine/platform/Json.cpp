#include "engine/platform/Json.h"

namespace engine {

std::string Json::Pretty(const OrderedJson& value) {
    return value.dump(4, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string Json::Compact(const OrderedJson& value) {
    // An indent of -1 selects the single-line form.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

JsonParseResult Json::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    JsonParseResult result;
    // The parser stops at a NUL byte as if the text ended there, so whatever follows one would be
    // dropped unseen. No JSON text holds one (a string writes it as \u0000): the text is damaged.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        result.error = "a NUL byte at offset " + std::to_string(nul) + ": not JSON text";
        return result;
    }
    try {
        result.value = OrderedJson::parse(text.begin(), text.end());
    } catch (const OrderedJson::exception& e) {
        // Not only syntax: a number beyond what a double holds (1e309) is refused here too, so a
        // file holding one is treated as damaged instead of escaping every loader.
        result.error = e.what();
    }
    return result;
}

}  // namespace engine
