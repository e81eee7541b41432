#include "engine/platform/Settings.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldOwnedState.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"

namespace engine {

namespace {

OrderedJson LoadFile(const std::string& path);

bool IsSettingsObject(const std::string& text, std::string& reason) {
    JsonParseResult parsed = Json::Parse(text);
    if (!parsed.ok() || !parsed.value->is_object()) reason = parsed.ok() ? "not an object" : parsed.error;
    return parsed.ok() && parsed.value->is_object();
}

struct Store {
    std::string path;
    OrderedJson values = OrderedJson::object();
    bool dirty = false;
    std::optional<OrderedJson> savedInWorld;  // what this world last wrote to the file

    // A world starts like the game does, from what the file holds; values set outside
    // any world and not yet saved come along.
    void BeginInWorld() {
        savedInWorld.reset();
        if (!path.empty() && !dirty) values = LoadFile(path);
    }
    // What a world saved to the file, the store outside it reads too, as if it read the file
    // again; what the world did not save ends with it.
    void HandBack(Store& fallback) const {
        if (!savedInWorld || path != fallback.path) return;
        fallback.values = *savedInWorld;
        fallback.dirty = false;
    }
};

Store& TheStore() {
    static Store fallback;
    return WorldOwnedState<Store>::Of(fallback);
}

// Finds a free name so that earlier kept files are not replaced: if "s.json.corrupt" exists, it
// tries "s.json.corrupt.1", then "s.json.corrupt.2".
std::string FreeCorruptPath(const std::string& path) {
    std::string candidate = path + ".corrupt";
    for (int n = 1; FileSystem::Exists(candidate); ++n) candidate = path + ".corrupt." + std::to_string(n);
    return candidate;
}

void KeepAside(const std::string& path, const std::string& reason) {
    const std::string aside = FreeCorruptPath(path);
    if (FileSystem::Move(path, aside))
        Log::Warning("Settings: " + reason + "; starting with empty settings, the old file is kept as '" +
                     aside + "'");
    else
        Log::Warning("Settings: " + reason +
                     "; starting with empty settings, the old file could not be moved");
}

// The last good copy Save left beside the file, when the file itself could not be used.
OrderedJson LoadPrevious(const std::string& path) {
    std::string error;
    auto text = DurableFile::ReadText(DurableFile::PreviousPathOf(path), error);
    JsonParseResult parsed = text ? Json::Parse(*text) : JsonParseResult{};
    if (!text || !parsed.ok() || !parsed.value->is_object()) return OrderedJson::object();
    Log::Warning("Settings: loading '" + DurableFile::PreviousPathOf(path) + "', the last good copy");
    return std::move(*parsed.value);
}

OrderedJson LoadFile(const std::string& path) {
    if (!FileSystem::Exists(path)) return LoadPrevious(path);
    std::optional<std::string> text = FileSystem::ReadAllText(path);
    if (!text) {
        KeepAside(path, "'" + path + "' cannot be read");
        return LoadPrevious(path);
    }
    JsonParseResult parsed = Json::Parse(*text);
    if (!parsed.ok() || !parsed.value->is_object()) {
        KeepAside(path, "'" + path + "' is corrupt (" + (parsed.ok() ? "not an object" : parsed.error) + ")");
        return LoadPrevious(path);
    }
    return std::move(*parsed.value);
}

const OrderedJson* Find(const std::string& key) {
    const OrderedJson& values = TheStore().values;
    auto it = values.find(key);
    // The pointer refers into the store, so use it before the next change to the values.
    return it == values.end() ? nullptr : &*it;
}

void Put(const std::string& key, OrderedJson value) {
    Store& store = TheStore();
    // Setting a value it already holds leaves the file as it is: no write at the next Save.
    if (auto it = store.values.find(key); it != store.values.end() && *it == value) return;
    store.values[key] = std::move(value);
    store.dirty = true;
}

}  // namespace

void Settings::Open(const std::string& dataDir) {
    Store& store = TheStore();
    store.path = dataDir + "/" + kFileName;
    store.values = LoadFile(store.path);
    // What was just loaded matches the file, so Save has nothing to do until a setter or a delete
    // runs.
    store.dirty = false;
}

std::string Settings::FilePath() {
    return TheStore().path;
}

int32_t Settings::GetInt(const std::string& key, int32_t defaultValue) {
    const OrderedJson* value = Find(key);
    if (!value || !value->is_number_integer()) return defaultValue;
    const int64_t wide = value->get<int64_t>();
    // JSON integers can be wider than 32 bits. A stored 3000000000 gives the default instead of a
    // wrapped number.
    return wide >= INT32_MIN && wide <= INT32_MAX ? static_cast<int32_t>(wide) : defaultValue;
}

void Settings::SetInt(const std::string& key, int32_t value) {
    Put(key, value);
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    const OrderedJson* value = Find(key);
    if (!value || !value->is_number_float()) return defaultValue;
    // A number no float holds (a hand-edited or damaged file) reads like a value of another type.
    const double wide = value->get<double>();
    return std::fabs(wide) <= std::numeric_limits<float>::max() ? static_cast<float>(wide) : defaultValue;
}

void Settings::SetFloat(const std::string& key, float value) {
    // Widening to double is exact, so GetFloat gets the same float back. A whole value such as 2
    // is written as 2.0 and therefore still loads as a float.
    Put(key, static_cast<double>(value));
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    const OrderedJson* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Settings::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool Settings::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void Settings::DeleteKey(const std::string& key) {
    // Erasing an absent key changes nothing and causes no write.
    if (TheStore().values.erase(key) > 0) TheStore().dirty = true;
}

void Settings::DeleteAll() {
    TheStore().values = OrderedJson::object();
    TheStore().dirty = true;
}

bool Settings::Save() {
    Store& store = TheStore();
    if (store.path.empty() || !store.dirty) return true;
    FileSystem::CreateDirectories(std::filesystem::path(store.path).parent_path().string());
    // Replaced like a save file: the old version stays beside it and the flush to disk runs
    // on a worker, so a focus loss does not wait for the disk here.
    if (!DurableFile::Replace(store.path, Json::Pretty(store.values), IsSettingsObject)) return false;
    store.dirty = false;
    if (World::CurrentOrNull()) store.savedInWorld = store.values;
    return true;
}

std::string Settings::DumpJson() {
    return Json::Compact(TheStore().values);
}

}  // namespace engine
