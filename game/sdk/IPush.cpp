/*
 * Turns the SDK's promotion JSON into GameShowData entries and supplies IPush's shared defaults.
 * Parse checks the array, ReadEntry maps an object's keys to fields, and TextOf reads each value
 * as text, so that numbers may come quoted or bare.
 */
#include "game/sdk/IPush.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/sdk/OrvaneControl.h"
#include "game/sdk/ResultText.h"
#include "game/sdk/UPlatType.h"

namespace OrvaneSDKPUSH {

namespace {

std::string TextOf(const engine::OrderedJson& entry, const char* key, const char* fallback) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();  // a number where text was expected still reads as its digits
}

// The id is the one required field; a title or link that is absent just becomes empty.
std::optional<GameShowData> ReadEntry(const engine::OrderedJson& entry) {
    std::optional<int> id = ResultText::ParseInt(TextOf(entry, "id", ""));
    if (!id) return std::nullopt;
    GameShowData data;
    data.id = *id;
    data.title = TextOf(entry, "title", "");
    data.icon = TextOf(entry, "icon", "");
    data.description = TextOf(entry, "description", "");
    data.downloadUrl = TextOf(entry, "download_link", "");
    data.img = TextOf(entry, "img", "");
    data.banner = TextOf(entry, "banner", "");
    data.packageName = TextOf(entry, "url_scheme", "");
    // An optional without a number never equals 1, so unparsable text means false.
    data.isHorizontal = ResultText::ParseInt(TextOf(entry, "screen", "0")) == 1;
    return data;
}

}  // namespace

// Inherited by platforms that don't override it: nothing is shown and the callback isn't called.
void IPush::ShowNative2(int, int, int, int, int, BoolCallback, int) {}

GameShowDataList IPush::Parse(const std::string& data) {
    if (data.empty()) return std::nullopt;
    engine::JsonParseResult parsed = engine::Json::Parse(data);
    if (!parsed.ok() || !parsed.value->is_array()) return std::nullopt;
    std::vector<GameShowData> list;
    for (const engine::OrderedJson& entry : *parsed.value) {
        if (!entry.is_object()) continue;
        if (std::optional<GameShowData> read = ReadEntry(entry)) list.push_back(std::move(*read));
    }
    // May be empty, as for [], which differs from nullopt.
    return list;
}

void IPush::printNotImpl(const std::string& method) const {
    engine::Log::Error(method + "方法在平台(" + ToString(OrvaneControl::mPlat) + ")没有实现");
}

}  // namespace OrvaneSDKPUSH
