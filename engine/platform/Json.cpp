#include "engine/platform/Json.h"

namespace engine {

std::string Json::Pretty(const OrderedJson& value) {
    return value.dump(4, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string Json::Compact(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

JsonParseResult Json::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    JsonParseResult result;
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
