/*
 * Adapts engine::DurableFile to save files: paths go in as strings, and error texts come back as
 * CodecResult failures. DecodesTo builds a check for WriteReplacing that accepts text only if it
 * decodes to the JSON it was made from. KeepUnreadable wraps KeepAside and reports to the log
 * instead of returning a result.
 */
#include "game/persistence/SaveFileStore.h"

#include "engine/core/Log.h"
#include "game/persistence/SaveFileCodec.h"

namespace fs = std::filesystem;
using engine::DurableFile;

CodecResult<std::string> SaveFileStore::Read(const fs::path& path) {
    std::string error;
    auto text = DurableFile::ReadText(path.string(), error);
    if (!text) return CodecResult<std::string>::Fail(error);
    return CodecResult<std::string>::Ok(std::move(*text));
}

fs::path SaveFileStore::TempPathOf(const fs::path& path) {
    return DurableFile::TempPathOf(path.string());
}

fs::path SaveFileStore::PreviousPathOf(const fs::path& path) {
    return DurableFile::PreviousPathOf(path.string());
}

CodecResult<bool> SaveFileStore::WriteReplacing(const fs::path& path, std::string_view text,
                                                const DurableFile::Check& check) {
    auto written = DurableFile::Replace(path.string(), std::string(text), check);
    if (!written) return CodecResult<bool>::Fail(written.error);
    // Success alone does not mean a write: Ok(true) stands for the outcome Written, Ok(false) for
    // any other outcome without an error.
    return CodecResult<bool>::Ok(written.outcome == DurableFile::Outcome::Written);
}

DurableFile::Loaded SaveFileStore::Load(const fs::path& path, const DurableFile::Check& check) {
    return DurableFile::Load(path.string(), check);
}

DurableFile::Check SaveFileStore::DecodesTo(SaveFileKind kind, std::string json) {
    // The closure owns its copy of the JSON, so the check can outlive the string it was made from.
    return [kind, json = std::move(json)](const std::string& text, std::string& reason) {
        auto decoded = SaveFileCodec::Decode(kind, text);
        if (!decoded) reason = decoded.error();
        // The comparison is exact text, not meaning: "{}" against "{ }" counts as another record.
        if (decoded && decoded.value() != json) reason = "decodes to another record";
        return decoded && decoded.value() == json;
    };
}

CodecResult<fs::path> SaveFileStore::KeepAside(const fs::path& path) {
    std::string error;
    auto aside = DurableFile::KeepAside(path.string(), error);
    if (!aside) return CodecResult<fs::path>::Fail(error);
    return CodecResult<fs::path>::Ok(fs::path(*aside));
}

void SaveFileStore::KeepUnreadable(const fs::path& path, const std::string& reason) {
    auto aside = KeepAside(path);
    if (aside) {
        engine::Log::Error("Unreadable save file " + path.string() + " (" + reason + ") kept as " +
                           aside.value().string() + "; starting from a fresh record");
    } else {
        // The error text completes the sentence after "and".
        engine::Log::Error("Unreadable save file " + path.string() + " (" + reason + "), and " +
                           aside.error());
    }
}
