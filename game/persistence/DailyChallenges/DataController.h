#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "game/persistence/CodecResult.h"
#include "game/persistence/RepairLog.h"
#include "game/persistence/SaveFileStore.h"

namespace DailyChallenges {

// The challenge record's file "/challengedata" + filenameSuffix + ".txt" in the
// persistent data folder: JSON, enciphered, no compression, no first-launch rule.
class DataController {
  public:
    inline static std::string filenameSuffix;

    static std::string GetSavePath();

    template <class T>
    static void Save(const T& saveObject) {
        // Every focus loss saves the record and it has rarely changed: one equal to the last
        // written, while the file is still there, is not even turned into text again.
        if constexpr (std::equality_comparable<T>) {
            const auto& last = savedRecord_<T>;
            if (last && last->record == saveObject && last->json == savedJson_ && StillSaved()) return;
        }
        if (!RecordChecks::SoundToWrite(saveObject, GetSavePath())) return;
        std::string json = engine::Json::Pretty(engine::Json::From(saveObject));
        SaveJson(json);
        if constexpr (std::equality_comparable<T>) {
            auto& last = savedRecord_<T>;
            if (savedJson_ == json && !json.empty())
                last = Saved<T>{saveObject, std::move(json)};
            else
                last.reset();
        }
    }
    // Not written again (nor enciphered) while `json` is what the file already holds.
    static void SaveJson(const std::string& json);

    // Whether a deciphered text holds the record wanted; `reason` says why not.
    using RecordCheck = std::function<bool(const std::string& json, std::string& reason)>;

    // The deciphered text of the file, or else of its last good copy, that passes `isRecord`
    // (any text when not given); empty when neither is there, as on a first start. A copy
    // that fails is kept aside.
    static std::string Load(const RecordCheck& isRecord = {});

    static std::string Encypt(const std::string& data);
    static CodecResult<std::string> Decrypt(const std::string& data);

    // Load() parsed as a T: none without a file (a first start), and none when neither the
    // file nor its last good copy holds a T.
    template <class T>
    static std::optional<T> LoadRecord() {
        std::optional<T> record;
        Load([&record](const std::string& text, std::string& reason) {
            record = SaveFileStore::ParseRecord<T>(text, "not a challenge record: ", reason);
            return record.has_value();
        });
        if (record) RecordChecks::RepairOnLoad(*record);
        return record;
    }

  private:
    // Whether the last save that went through is still the file's: its path and a file there.
    static bool StillSaved();

    // The record and path of the last save that went through.
    inline static std::string savedJson_;
    inline static std::string savedPath_;
    // The last record of each type saved, with the text it was saved as.
    template <class T>
    struct Saved {
        T record;
        std::string json;
    };
    template <class T>
    inline static std::optional<Saved<T>> savedRecord_;
};

}  // namespace DailyChallenges
