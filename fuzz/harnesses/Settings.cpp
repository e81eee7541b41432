// settings.json, opened from its data folder, then every key the file holds read as each type
// a caller may ask for, and written back.
#include "engine/platform/Settings.h"
#include "engine/platform/Json.h"
#include "fuzz/support/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::Settings;
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    const std::string_view text = FuzzScratch::Text(data, size);
    FuzzScratch::Write(scratch.dataDir(), Settings::kFileName, text);
    Settings::Open(scratch.dataDir().string());
    if (auto parsed = engine::Json::Parse(text); parsed.ok() && parsed.value->is_object()) {
        for (const auto& [key, value] : parsed.value->items()) {
            Settings::GetInt(key);
            Settings::GetFloat(key);
            Settings::GetString(key);
        }
    }
    Settings::DumpJson();
    Settings::SetInt("fuzzed", 1);
    Settings::Save();
    return 0;
}
