/*
 * Stores the daily challenge record as one enciphered text file. Saving enciphers the JSON and
 * hands it to SaveFileStore; loading reads the file and deciphers it. Failures stop here: they are
 * logged or the file is kept aside, and a caller of Load sees only an empty string. The path is
 * built on every call from the static filenameSuffix, so changing the suffix between calls
 * switches files.
 */
#include "game/persistence/DailyChallenges/DataController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveFileStore.h"

namespace DailyChallenges {

namespace {

std::string FullPath() {
    return engine::Application::persistentDataPath() + DataController::GetSavePath();
}

}  // namespace

std::string DataController::GetSavePath() {
    return "/challengedata" + filenameSuffix + ".txt";
}

void DataController::SaveJson(const std::string& json) {
    auto written = SaveFileStore::WriteReplacing(FullPath(), Encypt(json));
    if (!written) engine::Log::Error("Error writing save file!:" + written.error());
}

std::string DataController::Load() {
    const std::string path = FullPath();
    // A missing file is an ordinary first start and is not logged.
    if (!engine::FileSystem::Exists(path)) return "";
    auto text = SaveFileStore::Read(path);
    // A failed read is only logged; KeepUnreadable is for content that was read but could not be
    // deciphered.
    if (!text) {
        engine::Log::Error("Error loading save file!:" + text.error());
        return "";
    }
    auto clear = Decrypt(text.value());
    if (!clear) {
        SaveFileStore::KeepUnreadable(path, clear.error());
        return "";
    }
    return std::move(clear).value();
}

std::string DataController::Encypt(const std::string& data) {
    return EncryptionHelper::Encrypt(data);
}

void DataController::KeepUnreadable(const std::string& reason) {
    SaveFileStore::KeepUnreadable(FullPath(), reason);
}

CodecResult<std::string> DataController::Decrypt(const std::string& data) {
    return EncryptionHelper::Decrypt(data);
}

}  // namespace DailyChallenges
