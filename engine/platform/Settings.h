#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The game's stored settings: small flags and counters by key, kept as JSON in
// <dataDir>/settings.json. Reads and writes go to memory; Save writes the file
// (atomically, so a crash leaves the old file or the new one). The app calls
// Save on quit; game code calls it where it must not lose a value.
//
// A value has the type it was stored with: GetInt of a key holding a float or a
// string gives the default, as does a missing key.
//
// Each Save keeps the version before it as "settings.json.previous"
// (engine/platform/DurableFile.h). A missing file starts from that copy, or empty.
// An unreadable or corrupt file is logged as a warning and moved aside to
// "settings.json.corrupt" (or ".corrupt.N") so nothing in it is lost, and the
// settings start from that copy, or empty.
//
// The store belongs to the current world (engine/core/WorldOwnedState.h): a world starts from
// the file and from what was set before it; what it saves is read after it, what it leaves
// unsaved ends with it. With no world the store outside any world is used.
class Settings {
  public:
    // Points the store at a data folder and loads its file; unsaved values of
    // the previous folder are dropped. Before any Open the store lives in memory only.
    static void Open(const std::string& dataDir);
    static std::string FilePath();  // empty before Open

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file when something changed since the last save; false on an I/O error.
    static bool Save();

    // Every stored value as JSON, for the driver's dump.
    static std::string DumpJson();

    static constexpr const char* kFileName = "settings.json";
};

}  // namespace engine
