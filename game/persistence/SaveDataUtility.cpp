/*
 * Carries the JSON text of a record to its file and back. SaveJson passes the store the encoded
 * text with a check that decodes it again, and LoadJson passes a callback that judges the text of
 * a copy. The templates Save and Load convert between record and JSON around these two.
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
    // Compression comes first because enciphered text has no patterns left to shrink; DecodeJson
    // must undo the steps in the reverse order.
    const std::string text = Encypt(CompressString::StringCompressor::CompressString(json));
    // A failure is logged once by the store, not on every save after it.
    SaveFileStore::WriteReplacing(FullPath(savePath), text,
                                  SaveFileStore::DecodesTo(SaveFileKind::LevelData, json));
}

std::optional<std::string> SaveDataUtility::LoadJson(const std::string& savePath,
                                                     const RecordCheck& isRecord) {
    std::optional<std::string> json;
    SaveFileStore::Load(FullPath(savePath), [&](const std::string& text, std::string& reason) {
        json = DecodeJson(text, reason);
        // A copy that decodes but is turned down by the caller is cleared, so the store sees it as
        // unusable and its text cannot be returned. `reason` then comes from the caller's check
        // instead of DecodeJson.
        if (json && isRecord && !isRecord(*json, reason)) json.reset();
        return json.has_value();
    });
    if (json) engine::Log::Info("Loaded data:" + *json);
    return json;
}

std::optional<std::string> SaveDataUtility::DecodeJson(const std::string& text, std::string& reason) {
    auto compressed = Decrypt(text);
    if (!compressed) {
        reason = compressed.error();
        return std::nullopt;
    }
    auto json = CompressString::StringCompressor::DecompressString(compressed.value());
    if (!json) {
        reason = json.error();
        return std::nullopt;
    }
    return std::move(json).value();
}

// Looks only at existence: true does not promise that Load finds a readable record.
bool SaveDataUtility::HasFile(const std::string& savePath) {
    const std::string path = FullPath(savePath);
    return engine::FileSystem::Exists(path) ||
           engine::FileSystem::Exists(SaveFileStore::PreviousPathOf(path));
}

std::string SaveDataUtility::Encypt(const std::string& data) {
    return EncryptionHelper::Encrypt(data);
}

CodecResult<std::string> SaveDataUtility::Decrypt(const std::string& data) {
    return EncryptionHelper::Decrypt(data);
}
