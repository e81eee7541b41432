/*
 * Decodes save files to JSON and encodes JSON into save files for a command line tool. Each
 * command returns an exit code, output text and a message rather than printing, and expected
 * failures become exit codes. Decoding trusts the content over the file name and mentions a
 * mismatch in its message. Encoding checks that the input parses before anything is enciphered or
 * written, and needs a kind, either given or taken from the target's name.
 */
#include "game/persistence/SaveInspector.h"

#include <nlohmann/json.hpp>

#include <iterator>

#include "game/persistence/SaveFileCodec.h"
#include "game/persistence/SaveFileStore.h"

namespace {

InspectorResult Failure(int exitCode, std::string message) {
    return {exitCode, {}, std::move(message)};
}

std::string Describe(SaveFileKind kind) {
    switch (kind) {
        case SaveFileKind::GameData:
            return "game data file (JSON, cipher)";
        case SaveFileKind::LevelData:
            return "level data file (JSON, compressor, cipher)";
        case SaveFileKind::ChallengeData:
            return "challenge data file (JSON, cipher)";
    }
    return "save file";
}

// The game cannot read a save it cannot parse, so refuse to make one.
std::optional<std::string> JsonProblem(const std::string& text) {
    // accept gives a plain yes or no; the text is parsed a second time only to obtain the error
    // message with its position.
    if (nlohmann::json::accept(text)) return std::nullopt;
    try {
        const auto parsed = nlohmann::json::parse(text);
        return std::string("unreadable");
    } catch (const nlohmann::json::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace

InspectorResult SaveInspector::DecodeSave(const std::filesystem::path& saveFile, const SaveSecret& secret) {
    auto text = SaveFileStore::Read(saveFile);
    if (!text) return Failure(kExitBadData, text.error());
    return DecodeSaveText(saveFile.string(), text.value(), secret);
}

InspectorResult SaveInspector::DecodeSaveText(std::string_view fileName, std::string_view fileText,
                                              const SaveSecret& secret) {
    const std::string name(fileName);
    const auto named = SaveFileCodec::KindFromFileName(fileName);
    // This comes before deciphering, which a record that was never enciphered would not pass.
    if (SaveFileCodec::LooksLikeJsonObject(fileText)) {
        return {kExitOk, std::string(fileText),
                name + ": plain JSON, not enciphered (a first-run game data file)"};
    }
    // The name is only a hint here, and matters just for telling challenge data from game data.
    auto decoded = SaveFileCodec::DecodeDetectingKind(fileText, named, secret);
    if (!decoded) return Failure(kExitBadData, name + ": " + decoded.error());
    const SaveFileKind kind = decoded.value().kind;
    std::string message = name + ": " + Describe(kind);
    // Only compressed against uncompressed is compared. A file named "LevelData" that holds plain
    // JSON after deciphering comes back as GameData, so true == false and the message gains a
    // note. An unrecognised name also gives false, hence the second test of named below.
    const bool compressedAsNamed =
        named && (*named == SaveFileKind::LevelData) == (kind == SaveFileKind::LevelData);
    if (named && !compressedAsNamed)
        message += "; its name says " + Describe(*named) + ", its content does not";
    // A mismatch with the name is still a success, since the content was decoded.
    return {kExitOk, std::move(decoded).value().json, std::move(message)};
}

InspectorResult SaveInspector::EncodeSave(std::istream& json, SaveFileKind kind, const SaveSecret& secret) {
    const std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    if (json.bad()) return Failure(kExitBadData, "cannot read the JSON input");
    if (auto problem = JsonProblem(text))
        return Failure(kExitBadData, "input is not valid JSON: " + *problem);
    // The JSON is encoded exactly as read; parsing only checks it, so spacing and key order stay.
    return {kExitOk, SaveFileCodec::Encode(kind, text, secret), "encoded as " + Describe(kind)};
}

InspectorResult SaveInspector::EncodeSaveToFile(const std::filesystem::path& jsonFile,
                                                const std::filesystem::path& saveFile,
                                                std::optional<SaveFileKind> kind, const SaveSecret& secret) {
    // A kind given by the caller wins over the file name.
    if (!kind) kind = SaveFileCodec::KindFromFileName(saveFile.string());
    // Settled before any file is touched, so a usage error has no side effects.
    if (!kind) {
        return Failure(kExitUsage, "cannot tell the kind of save file from the name " + saveFile.string() +
                                       "; name the kind (game, level or challenge)");
    }
    auto text = SaveFileStore::Read(jsonFile);
    if (!text) return Failure(kExitBadData, text.error());
    // Checked before the write, so bad input leaves an existing save as it was.
    if (auto problem = JsonProblem(text.value())) {
        return Failure(kExitBadData, jsonFile.string() + " is not valid JSON: " + *problem);
    }
    auto written =
        SaveFileStore::WriteReplacing(saveFile, SaveFileCodec::Encode(*kind, text.value(), secret));
    if (!written) return Failure(kExitBadData, written.error());
    return {kExitOk, {}, "wrote " + saveFile.string() + " as " + Describe(*kind)};
}

std::optional<SaveFileKind> SaveInspector::ParseKind(std::string_view kindOrFileName) {
    // Short names are tried first, then file names: "level" and "LevelData" both give LevelData,
    // and "data1.txt" gives GameData.
    if (auto kind = SaveFileCodec::KindFromName(kindOrFileName)) return kind;
    return SaveFileCodec::KindFromFileName(kindOrFileName);
}
