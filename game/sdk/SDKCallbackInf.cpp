/*
 * Takes text messages from the SDK's Java half, converts them and hands the result to the game's
 * callback. The constructor ties message names to methods. Each of these logs the raw text first,
 * so even a refused message leaves a trace, and then parses and forwards it. Counts, modes, pages
 * and reward lists reach the game, while commonMethod and onGotPackListData end in the log. With
 * no callback set, a readable message goes no further.
 */
#include "game/sdk/SDKCallbackInf.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/sdk/ResultText.h"

using OrvaneSDKUSER::GRewardItem;
using OrvaneSDKUSER::GRewardType;

namespace {

void LogCall(const std::string& method, const std::string& data) {
    engine::Log::Info(method + ":" + data);
}

// Accepts a number as an integer or as text, so 5 and "5" both give 5. A missing key, unreadable
// text or a fraction such as 2.5 gives 0, so one bad field does not discard the entry.
int32_t IntOf(const engine::OrderedJson& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return 0;
    if (it->is_number_integer()) return it->get<int32_t>();
    if (it->is_string()) return ResultText::ParseInt(it->get<std::string>()).value_or(0);
    return 0;
}

}  // namespace

// The strings are the names messages arrive under, so renaming a method here must leave its string
// alone. The lambdas hold `this` and must not outlive the component.
SDKCallbackInf::SDKCallbackInf() {
    RegisterMessage("onMailCountChanged", [this](const std::string& d) { onMailCountChanged(d); });
    RegisterMessage("UseUIMode", [this](const std::string& d) { UseUIMode(d); });
    RegisterMessage("jumpPage", [this](const std::string& d) { jumpPage(d); });
    RegisterMessage("giveUserReward", [this](const std::string& d) { giveUserReward(d); });
    RegisterMessage("reduceUserItems", [this](const std::string& d) { reduceUserItems(d); });
    RegisterMessage("commonMethod", [this](const std::string& d) { commonMethod(d); });
    RegisterMessage("onGotPackListData", [this](const std::string& d) { onGotPackListData(d); });
}

void SDKCallbackInf::onMailCountChanged(const std::string& data) {
    LogCall("onMailCountChanged", data);
    std::optional<int> count = ResultText::ParseInt(data);
    if (!count) {
        engine::Log::Error("onMailCountChanged: '" + data + "' is not a number");
        return;
    }
    if (callback) callback->OnMailCountChanged(*count);
}

void SDKCallbackInf::UseUIMode(const std::string& data) {
    LogCall("UseUIMode", data);
    std::optional<int> mode = ResultText::ParseInt(data);
    if (!mode) {
        engine::Log::Error("UseUIMode: '" + data + "' is not a number");
        return;
    }
    if (callback) callback->UseUIMode(*mode);
}

void SDKCallbackInf::jumpPage(const std::string& data) {
    LogCall("jumpPage", data);
    if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::giveUserReward(const std::string& data) {
    PassRewardItems("giveUserReward", data);
}

void SDKCallbackInf::reduceUserItems(const std::string& items) {
    PassRewardItems("reduceUserItems", items);
}

// Rewards and reductions share this path and the same game call; the method name serves only the
// log.
void SDKCallbackInf::PassRewardItems(const std::string& method, const std::string& data) {
    LogCall(method, data);
    std::optional<std::vector<GRewardItem>> items = ParseRewardItems(data);
    if (!items) {
        engine::Log::Error(method + ": '" + data + "' is not a list of reward items");
        return;
    }
    // An empty array is a valid list, so the game is still called, with no items.
    if (callback) callback->OnGotServerData(data, *items);
}

void SDKCallbackInf::commonMethod(const std::string& data) {
    LogCall("commonMethod", data);
    engine::JsonParseResult parsed = engine::Json::Parse(data);
    if (!parsed.ok() || !parsed.value->is_object()) {
        engine::Log::Error("commonMethod: '" + data + "' is not a JSON object");
        return;
    }
    const engine::OrderedJson& call = *parsed.value;
    // The contains test must come first: the object is const, so [] cannot add a missing key. An
    // absent field is logged as empty text.
    std::string method = call.contains("method") ? engine::Json::Compact(call["method"]) : "";
    std::string param = call.contains("param") ? engine::Json::Compact(call["param"]) : "";
    engine::Log::Info("commonMethod:" + method + "," + param);
}

void SDKCallbackInf::onGotPackListData(const std::string& data) {
    LogCall("onGotPackListData", data);
    engine::JsonParseResult parsed = engine::Json::Parse(data);
    if (!parsed.ok() || !parsed.value->is_object()) {
        engine::Log::Error("onGotPackListData: '" + data + "' is not a JSON object");
        return;
    }
    auto param = parsed.value->find("param");
    // An object without "param" is accepted and adds nothing to the log beyond the raw text.
    if (param == parsed.value->end()) return;
    for (const auto& entry : param->items())
        engine::Log::Info("onGotPackListData:" + entry.key() + "=" + engine::Json::Compact(entry.value()));
}

std::optional<std::vector<GRewardItem>> SDKCallbackInf::ParseRewardItems(const std::string& data) {
    engine::JsonParseResult parsed = engine::Json::Parse(data);
    if (!parsed.ok() || !parsed.value->is_array()) return std::nullopt;
    std::vector<GRewardItem> items;
    for (const engine::OrderedJson& entry : *parsed.value) {
        // Entries that are not objects are skipped and the rest kept: [5, {"itemId": 7}] gives one
        // item with id 7 and count 0.
        if (!entry.is_object()) continue;
        GRewardItem item;
        item.itemId = IntOf(entry, "itemId");
        item.count = IntOf(entry, "count");
        item.typeId = IntOf(entry, "typeId");
        int32_t type = IntOf(entry, "type");
        // The range check comes before the cast, so 6 is kept while 7 or -1 becomes 类型未知. A new
        // reward type needs this upper bound raised too.
        item.type = (type >= 0 && type <= 6) ? static_cast<GRewardType>(type) : GRewardType::类型未知;
        items.push_back(item);
    }
    return items;
}
