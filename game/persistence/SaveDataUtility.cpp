/*
 * Moves a record's JSON text to and from its save file. Saving compresses, enciphers and then
 * writes; loading undoes those steps in reverse. The two decoding steps report failure as a
 * result, and either one moves the file aside, so the caller sees no record and can start afresh.
 */
#include "game/persistence/SaveDataUtility.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveFileStore.h"
#include "game/persistence/StringCompressor.h"

namespace {

std::string FullPath(const std::string& savePath) {
    return engine::Application::persistentDataPath() + savePath;
}

}  // namespace

void SaveDataUtility::SaveJson(const std::string& savePath, const std::string& json) {
    engine::Log::Info("Save data:" + json);
    // Compression must come first: LoadJson deciphers before it decompresses, and enciphered text
    // would hardly shrink.
    const std::string text = Encypt(CompressString::StringCompressor::CompressString(json));
    auto written = SaveFileStore::WriteReplacing(FullPath(savePath), text);
    // A failed write is only logged; the caller gets no sign of it.
    if (!written) engine::Log::Error("Error writing save file!:" + written.error());
}

std::optional<std::string> SaveDataUtility::LoadJson(const std::string& savePath) {
    const std::string path = FullPath(savePath);
    // A missing file is the normal first run, so nothing is logged.
    if (!engine::FileSystem::Exists(path)) return std::nullopt;
    auto text = SaveFileStore::Read(path);
    if (!text) {
        // The file stays in place here, since a failed read says nothing about its content.
        engine::Log::Error("Error loading save file!:" + text.error());
        return std::nullopt;
    }
    auto compressed = Decrypt(text.value());
    if (!compressed) {
        KeepUnreadable(savePath, compressed.error());
        return std::nullopt;
    }
    auto json = CompressString::StringCompressor::DecompressString(compressed.value());
    if (!json) {
        KeepUnreadable(savePath, json.error());
        return std::nullopt;
    }
    engine::Log::Info("Loaded data:" + json.value());
    return std::move(json).value();
}

std::string SaveDataUtility::Encypt(const std::string& data) {
    return EncryptionHelper::Encrypt(data);
}

CodecResult<std::string> SaveDataUtility::Decrypt(const std::string& data) {
    return EncryptionHelper::Decrypt(data);
}

void SaveDataUtility::KeepUnreadable(const std::string& savePath, const std::string& reason) {
    SaveFileStore::KeepUnreadable(FullPath(savePath), reason);
}
