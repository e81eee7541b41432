#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveFileKind.h"

// What one inspector command produced: `output` is for standard output (the
// JSON, or the save file text), `message` for standard error (what was read or
// why it failed).
struct InspectorResult {
    int exitCode = 0;
    std::string output;
    std::string message;
};

// The developer's window into save files: decode any save file to its JSON, or
// turn edited JSON back into a save file the game will read.
class SaveInspector {
  public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitBadData = 1;  // unreadable file, damaged save, input that is not JSON
    static constexpr int kExitUsage = 2;    // the kind of file cannot be told

    // The kind comes from the file name where it says one, and compressed or not
    // is always told from the content. A file that is plain JSON (a first-run
    // game data file) is shown as it stands.
    static InspectorResult DecodeSave(const std::filesystem::path& saveFile,
                                      const SaveSecret& secret = SaveSecret::FromBuildSettings());
    static InspectorResult DecodeSaveText(std::string_view fileName, std::string_view fileText,
                                          const SaveSecret& secret = SaveSecret::FromBuildSettings());

    // `output` is the save file text for `kind`.
    static InspectorResult EncodeSave(std::istream& json, SaveFileKind kind,
                                      const SaveSecret& secret = SaveSecret::FromBuildSettings());

    // Reads `jsonFile` and writes `saveFile` the way the game does (through a
    // ".temp" file). Without `kind` it comes from the save file's name.
    static InspectorResult EncodeSaveToFile(const std::filesystem::path& jsonFile,
                                            const std::filesystem::path& saveFile,
                                            std::optional<SaveFileKind> kind = std::nullopt,
                                            const SaveSecret& secret = SaveSecret::FromBuildSettings());

    // "game", "level", "challenge" or a save file name; none when it is neither.
    static std::optional<SaveFileKind> ParseKind(std::string_view kindOrFileName);
};
