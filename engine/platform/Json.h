#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/JsonNumber.h"

namespace engine {

// Records keep their keys in declaration order, as the game's files expect.
using OrderedJson = nlohmann::ordered_json;

struct JsonParseResult {
    std::optional<OrderedJson> value;
    std::string error;  // empty on success
    bool ok() const { return value.has_value(); }
};

// The engine's JSON serialiser for plain records.
//
// A record declares its fields once, inside the struct, in the order they are
// written:
//
//     struct Row {
//         int level = 1;
//         std::string name = "none";
//         MD_JSON_RECORD(Row, level, name)
//     };
//
// Writing gives {"level": 1, "name": "none"} in that order; reading takes every
// key that is present and leaves the member's default where a key is missing.
// Works with both nlohmann::json and OrderedJson.
class Json {
  public:
    // Four-space indents; text that is not valid UTF-8 is replaced rather than thrown on.
    static std::string Pretty(const OrderedJson& value);
    static std::string Compact(const OrderedJson& value);
    // Accepts any JSON whitespace around and between tokens and a leading UTF-8 byte order mark;
    // a syntax error comes back as `error`, never as an exception.
    static JsonParseResult Parse(std::string_view text);

    // Converts to a record; a value of the wrong shape gives nullopt and `error`.
    template <class T>
    static std::optional<T> To(const OrderedJson& value, std::string* error = nullptr) {
        try {
            return value.get<T>();
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return std::nullopt;
        }
    }
    template <class T>
    static OrderedJson From(const T& record) {
        return OrderedJson(record);
    }
};

}  // namespace engine

// Field helpers for MD_JSON_RECORD (one per field).
#define MD_JSON_TO_FIELD(field) md_json_out[#field] = md_json_record.field;
#define MD_JSON_FROM_FIELD(field)                                                  \
    if (auto md_json_it = md_json_in.find(#field); md_json_it != md_json_in.end()) \
        ::engine::JsonNumber::ReadInto(*md_json_it, md_json_record.field, #field);

// The writing and reading halves of a record; `Declared` is `friend` inside the
// record and empty outside it.
#define MD_JSON_WRITER(Declared, Type, ...)                                                     \
    template <class BasicJsonType,                                                              \
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    Declared void to_json(BasicJsonType& md_json_out, const Type& md_json_record) {             \
        md_json_out = BasicJsonType::object();                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MD_JSON_TO_FIELD, __VA_ARGS__))                \
    }
#define MD_JSON_READER(Declared, Type, ...)                                                     \
    template <class BasicJsonType,                                                              \
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    Declared void from_json(const BasicJsonType& md_json_in, Type& md_json_record) {            \
        if (!md_json_in.is_object())                                                            \
            throw std::invalid_argument(std::string(#Type " expects a JSON object, got ") +     \
                                        md_json_in.type_name());                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MD_JSON_FROM_FIELD, __VA_ARGS__))              \
    }

// Declares to_json/from_json for a record, for any nlohmann JSON type; see engine::Json.
// A missing key keeps the member's default; a key of the wrong type throws nlohmann's
// type_error, which Json::To turns into an error result.
#define MD_JSON_RECORD(Type, ...)             \
    MD_JSON_WRITER(friend, Type, __VA_ARGS__) \
    MD_JSON_READER(friend, Type, __VA_ARGS__)

// The same for a type declared elsewhere (with public fields); place it in the
// type's namespace so that lookup finds it.
#define MD_JSON_RECORD_OUTSIDE(Type, ...) \
    MD_JSON_WRITER(, Type, __VA_ARGS__)   \
    MD_JSON_READER(, Type, __VA_ARGS__)

// A record that files carry but readers never use: it is written like
// MD_JSON_RECORD, and reading leaves it as it is whatever its key holds.
#define MD_JSON_WRITE_ONLY_RECORD(Type, ...)                                                    \
    MD_JSON_WRITER(friend, Type, __VA_ARGS__)                                                   \
    template <class BasicJsonType,                                                              \
              std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    friend void from_json(const BasicJsonType&, Type&) {}
