#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/persistence/CodecResult.h"

// Whole-file reading and the replace-through-".temp" writing every save file uses.
class SaveFileStore {
  public:
    static CodecResult<std::string> Read(const std::filesystem::path& path);

    // Writes path + ".temp", deletes path, then moves the ".temp" file into place.
    // A failure before the delete leaves the old file untouched. The text is
    // written byte for byte (UTF-8, no byte-order mark).
    static CodecResult<bool> WriteReplacing(const std::filesystem::path& path, std::string_view text);

    static std::filesystem::path TempPathOf(const std::filesystem::path& path);
};
