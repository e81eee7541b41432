#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Json.h"
#include "game/persistence/CodecResult.h"
#include "game/persistence/SaveFileKind.h"

// Whole-file reading and the replacing, last-good-copy writing every save file uses
// (engine/platform/DurableFile.h has the order of the steps and why it is safe).
class SaveFileStore {
  public:
    // The whole file; a missing file, a folder or an I/O error is a failure, never a throw.
    static CodecResult<std::string> Read(const std::filesystem::path& path);

    // Writes path + ".temp", reads it back and checks it with `check` (when given), keeps the
    // current file as path + ".previous" and renames the new one over path. Text equal to the
    // file's is not written at all. The text is written byte for byte (UTF-8, no byte-order mark).
    static CodecResult<bool> WriteReplacing(const std::filesystem::path& path, std::string_view text,
                                            const engine::DurableFile::Check& check = {});

    // The text of the newest copy that passes `check`: path, else path + ".previous"
    // (logged); each copy that fails is kept aside. Empty with Source::None when neither loads.
    static engine::DurableFile::Loaded Load(const std::filesystem::path& path,
                                            const engine::DurableFile::Check& check);

    // A check for WriteReplacing: the file's text deciphers (and decompresses, for the
    // level data) to exactly `json`.
    static engine::DurableFile::Check DecodesTo(SaveFileKind kind, std::string json);

    // `json` read as a T; none with `reason` (after `what`) when it is not JSON or not a T.
    template <class T>
    static std::optional<T> ParseRecord(const std::string& json, const std::string& what,
                                        std::string& reason) {
        std::optional<T> record;
        if (auto parsed = engine::Json::Parse(json); parsed.ok()) {
            record = engine::Json::To<T>(*parsed.value, &reason);
        } else {
            reason = parsed.error;
        }
        if (!record) reason = what + reason;
        return record;
    }

    static std::filesystem::path TempPathOf(const std::filesystem::path& path);
    static std::filesystem::path PreviousPathOf(const std::filesystem::path& path);

    // Renames a file that could not be read to path + ".unreadable-<n>" (the first
    // n not yet taken) so that a fresh save cannot overwrite it. Returns the new
    // path, or the failure.
    static CodecResult<std::filesystem::path> KeepAside(const std::filesystem::path& path);

    // KeepAside for a file that could not be deciphered, decompressed or parsed,
    // logged as an error with `reason`; the caller goes on as if there were no file.
    static void KeepUnreadable(const std::filesystem::path& path, const std::string& reason);
};
