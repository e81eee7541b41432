#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/persistence/CodecResult.h"

// Whole-file reading and the replace-through-".temp" writing every save file uses.
class SaveFileStore {
  public:
    static CodecResult<std::string> Read(const std::filesystem::path& path);

    // Writes path + ".temp", flushes it to disk, then renames it over path. The
    // rename replaces the old file in one step, so at every moment path holds
    // either the old text or the new one: a crash or a failure part-way never
    // leaves the data only in the ".temp" file, which no loader reads. The folder
    // is not flushed after the rename: that would double the cost of a save, and
    // a power cut just after it brings back the previous save, still complete.
    // The text is written byte for byte (UTF-8, no byte-order mark).
    static CodecResult<bool> WriteReplacing(const std::filesystem::path& path, std::string_view text);

    static std::filesystem::path TempPathOf(const std::filesystem::path& path);

    // Renames a file that could not be read to path + ".unreadable-<n>" (the first
    // n not yet taken) so that a fresh save cannot overwrite it. Returns the new
    // path, or the failure.
    static CodecResult<std::filesystem::path> KeepAside(const std::filesystem::path& path);

    // KeepAside for a file that could not be deciphered, decompressed or parsed,
    // logged as an error with `reason`; the caller goes on as if there were no file.
    static void KeepUnreadable(const std::filesystem::path& path, const std::string& reason);
};
