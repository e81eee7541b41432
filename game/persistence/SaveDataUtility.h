#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/persistence/CodecResult.h"
#include "game/persistence/RepairLog.h"
#include "game/persistence/SaveFileStore.h"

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
    // None when neither the file nor its last good copy holds a T (each copy that cannot be
    // deciphered, decompressed or parsed is kept aside under a new name, so that the next
    // save starts afresh without losing it), or when neither exists.
    template <class T>
    static std::optional<T> Load(const std::string& savePath) {
        std::optional<T> record;
        LoadJson(savePath, [&record](const std::string& json, std::string& reason) {
            record = SaveFileStore::ParseRecord<T>(json, "not a record of this file: ", reason);
            return record.has_value();
        });
        if (record) RecordChecks::RepairOnLoad(*record);
        return record;
    }

    // Whether the file or its last good copy is there to load.
    static bool HasFile(const std::string& savePath);

    // The JSON is logged, compressed, enciphered and written through a ".temp" file.
    static void SaveJson(const std::string& savePath, const std::string& json);

    // Whether a file's JSON holds the record wanted; `reason` says why not.
    using RecordCheck = std::function<bool(const std::string& json, std::string& reason)>;
    // The JSON text of the file or else of its last good copy that passes `isRecord` (any
    // JSON text when not given); none when neither loads.
    static std::optional<std::string> LoadJson(const std::string& savePath, const RecordCheck& isRecord = {});

    static std::string Encypt(const std::string& data);
    static CodecResult<std::string> Decrypt(const std::string& data);

  private:
    static std::optional<std::string> DecodeJson(const std::string& text, std::string& reason);
};
