#pragma once
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/persistence/CodecResult.h"
#include "game/persistence/RepairLog.h"

// Writes and reads records that are compressed before they are enciphered (the
// level data file "/LevelData"). Paths are below the persistent data folder and
// bring their own leading "/".
class SaveDataUtility {
  public:
    template <class T>
    static void Save(const std::string& savePath, const T& data) {
        if (!RecordChecks::SoundToWrite(data, savePath)) return;
        SaveJson(savePath, engine::Json::Pretty(engine::Json::From(data)));
    }

    // Records with range checks are refused by Save when they fail them, and repaired by Load.
    // None when the file does not exist, cannot be read, or does not hold a T;
    // a file that cannot be deciphered, decompressed or parsed is kept aside
    // under a new name so that the next save starts afresh without losing it.
    template <class T>
    static std::optional<T> Load(const std::string& savePath) {
        auto json = LoadJson(savePath);
        if (!json) return std::nullopt;
        std::string error;
        std::optional<T> record;
        if (auto parsed = engine::Json::Parse(*json); parsed.ok()) {
            record = engine::Json::To<T>(*parsed.value, &error);
        } else {
            error = parsed.error;
        }
        if (!record) KeepUnreadable(savePath, "not a record of this file: " + error);
        if (record) RecordChecks::RepairOnLoad(*record);
        return record;
    }

    // The JSON is logged, compressed, enciphered and written through a ".temp" file.
    static void SaveJson(const std::string& savePath, const std::string& json);
    // The file's JSON text; none when it is missing or unreadable (then kept aside).
    static std::optional<std::string> LoadJson(const std::string& savePath);

    static std::string Encypt(const std::string& data);
    static CodecResult<std::string> Decrypt(const std::string& data);

  private:
    static void KeepUnreadable(const std::string& savePath, const std::string& reason);
};
