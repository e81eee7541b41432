#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/CodecResult.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveFileKind.h"

// Turns a record's JSON text into the text of its save file and back, with the
// steps each kind of file takes.
class SaveFileCodec {
  public:
    static std::string Encode(SaveFileKind kind, std::string_view json,
                              const SaveSecret& secret = SaveSecret::FromBuildSettings());
    static CodecResult<std::string> Decode(SaveFileKind kind, std::string_view fileText,
                                           const SaveSecret& secret = SaveSecret::FromBuildSettings());

    struct DecodedSave {
        SaveFileKind kind;
        std::string json;
    };

    // Only the level data file is compressed, so after deciphering its text is
    // Base64 instead of JSON; that tells the two apart without knowing the name.
    // Game data and challenge data read alike: `hint` (from the file name, say)
    // picks between them and is GameData otherwise.
    static CodecResult<DecodedSave> DecodeDetectingKind(
        std::string_view fileText, std::optional<SaveFileKind> hint = std::nullopt,
        const SaveSecret& secret = SaveSecret::FromBuildSettings());

    // A record that was never enciphered (the game data file of a first run).
    static bool LooksLikeJsonObject(std::string_view text);

    // By file name: "LevelData", "challengedata*.txt", "data*.txt", each also
    // with a trailing ".temp". Any folder in front is ignored.
    static std::optional<SaveFileKind> KindFromFileName(std::string_view path);

    // "game", "level" or "challenge" (what a command line would say).
    static std::optional<SaveFileKind> KindFromName(std::string_view name);
    static const char* NameOf(SaveFileKind kind);
};
