/*
 * Converts between JSON and save file text. Every kind is enciphered, and level data is also
 * compressed beforehand, so decoding deciphers first and then decompresses only where needed. When
 * the kind is unknown, the deciphered text itself decides: a leading brace means plain JSON,
 * anything else must decompress. The name helpers supply a kind from a file name or a short word,
 * and none when neither fits.
 */
#include "game/persistence/SaveFileCodec.h"

#include "game/persistence/StringCompressor.h"

namespace {

using CompressString::StringCompressor;

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size check comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string_view BaseName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string SaveFileCodec::Encode(SaveFileKind kind, std::string_view json, const SaveSecret& secret) {
    if (kind == SaveFileKind::LevelData) {
        return EncryptionHelper::Encrypt(StringCompressor::CompressString(json), secret);
    }
    return EncryptionHelper::Encrypt(json, secret);
}

CodecResult<std::string> SaveFileCodec::Decode(SaveFileKind kind, std::string_view fileText,
                                               const SaveSecret& secret) {
    auto clear = EncryptionHelper::Decrypt(fileText, secret);
    // Failures leave here too, unchanged, so the decompressor only sees deciphered level data.
    if (!clear || kind != SaveFileKind::LevelData) return clear;
    return StringCompressor::DecompressString(clear.value());
}

CodecResult<SaveFileCodec::DecodedSave> SaveFileCodec::DecodeDetectingKind(std::string_view fileText,
                                                                           std::optional<SaveFileKind> hint,
                                                                           const SaveSecret& secret) {
    using Result = CodecResult<DecodedSave>;
    auto clear = EncryptionHelper::Decrypt(fileText, secret);
    if (!clear) return clear.FailAs<DecodedSave>("not a save file");
    if (LooksLikeJsonObject(clear.value())) {
        // A LevelData hint is overruled by JSON content and becomes GameData, as does no hint at
        // all.
        const SaveFileKind kind = hint == SaveFileKind::ChallengeData ? *hint : SaveFileKind::GameData;
        return Result::Ok({kind, std::move(clear).value()});
    }
    auto json = StringCompressor::DecompressString(clear.value());
    if (!json) return json.FailAs<DecodedSave>("deciphered text is neither JSON nor compressed level data");
    return Result::Ok({SaveFileKind::LevelData, std::move(json).value()});
}

bool SaveFileCodec::LooksLikeJsonObject(std::string_view text) {
    // Only the first character after white space is checked, not the whole syntax: "  {" passes,
    // while "[1]" and an empty text do not.
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

std::optional<SaveFileKind> SaveFileCodec::KindFromFileName(std::string_view path) {
    std::string_view name = BaseName(path);
    // The five characters of ".temp" go first, so "data1.txt.temp" is judged as "data1.txt".
    if (EndsWith(name, ".temp")) name.remove_suffix(5);
    // This name must match in full; "LevelData2" falls through and gives none.
    if (name == "LevelData") return SaveFileKind::LevelData;
    if (!EndsWith(name, ".txt")) return std::nullopt;
    if (StartsWith(name, "challengedata")) return SaveFileKind::ChallengeData;
    if (StartsWith(name, "data")) return SaveFileKind::GameData;
    return std::nullopt;
}

std::optional<SaveFileKind> SaveFileCodec::KindFromName(std::string_view name) {
    if (name == "game") return SaveFileKind::GameData;
    if (name == "level") return SaveFileKind::LevelData;
    if (name == "challenge") return SaveFileKind::ChallengeData;
    return std::nullopt;
}

const char* SaveFileCodec::NameOf(SaveFileKind kind) {
    switch (kind) {
        case SaveFileKind::GameData:
            return "game";
        case SaveFileKind::LevelData:
            return "level";
        case SaveFileKind::ChallengeData:
            return "challenge";
    }
    return "game";
}
