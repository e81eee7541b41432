#pragma once
#include <optional>
#include <string>

namespace engine {

// Whole-file text access for the game's records. Every call reports failure by
// its result and one logged line; nothing here throws to the caller.
class FileSystem {
  public:
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Plain write: truncates and writes in place (a crash mid-write may leave a short file).
    static bool WriteAllText(const std::string& path, const std::string& text);
    // Durable replacement: the file afterwards holds either its old text or the new
    // one, never a mix, even if the process or the machine dies half-way
    // (temporary file, fsync, rename over the old one, fsync of the folder).
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text);
    static bool Exists(const std::string& path);
    // Deleting a file that is not there succeeds.
    static bool Delete(const std::string& path);
    // Renames `from` to `to`, replacing `to` if it exists.
    static bool Move(const std::string& from, const std::string& to);
    static bool CreateDirectories(const std::string& folder);
    // The temporary file WriteAllTextAtomic writes before renaming it into place.
    static std::string TemporaryPathFor(const std::string& path);
};

}  // namespace engine
