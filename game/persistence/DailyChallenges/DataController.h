#pragma once
#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "game/persistence/CodecResult.h"
#include "game/persistence/RepairLog.h"

namespace DailyChallenges {

// The challenge record's file "/challengedata" + filenameSuffix + ".txt" in the
// persistent data folder: JSON, enciphered, no compression, no first-launch rule.
class DataController {
  public:
    inline static std::string filenameSuffix;

    static std::string GetSavePath();

    template <class T>
    static void Save(const T& saveObject) {
        if (!RecordChecks::SoundToWrite(saveObject, GetSavePath())) return;
        SaveJson(engine::Json::Pretty(engine::Json::From(saveObject)));
    }
    static void SaveJson(const std::string& json);

    // The deciphered text; empty when there is no file, as on a first start. A
    // file that cannot be deciphered is kept aside and also reads as empty.
    static std::string Load();

    static std::string Encypt(const std::string& data);
    static CodecResult<std::string> Decrypt(const std::string& data);

    // Load() parsed as a T: none without a file (a first start), and none for a
    // file that does not hold a T, which is then kept aside like an undecipherable one.
    template <class T>
    static std::optional<T> LoadRecord() {
        const std::string text = Load();
        if (text.empty()) return std::nullopt;
        std::string error;
        std::optional<T> record;
        if (auto parsed = engine::Json::Parse(text); parsed.ok()) {
            record = engine::Json::To<T>(*parsed.value, &error);
        } else {
            error = parsed.error;
        }
        if (!record) KeepUnreadable("not a challenge record: " + error);
        if (record) RecordChecks::RepairOnLoad(*record);
        return record;
    }

    static void KeepUnreadable(const std::string& reason);
};

}  // namespace DailyChallenges
