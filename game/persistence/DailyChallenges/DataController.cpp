/*
 * Keeps the challenge record enciphered on disk, with static state shared by all callers. Save in
 * the header turns a record into JSON and hands it to SaveJson, which enciphers and writes it
 * unless the same text already went to the same path. Load runs the other way: decipher, check,
 * then give out the clear text.
 */
#include "game/persistence/DailyChallenges/DataController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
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

bool DataController::StillSaved() {
    const std::string path = FullPath();
    // filenameSuffix can change between saves, so the path is compared too; of the file itself
    // only readability is tested, not its content.
    return savedPath_ == path && SaveFileStore::Read(path);
}

void DataController::SaveJson(const std::string& json) {
    // Most focus losses change nothing in the challenges: the file is left alone without
    // enciphering the record again.
    const std::string path = FullPath();
    if (json == savedJson_ && StillSaved()) return;
    // A failure is logged once by the store, not on every save after it.
    auto written = SaveFileStore::WriteReplacing(path, Encypt(json),
                                                 SaveFileStore::DecodesTo(SaveFileKind::ChallengeData, json));
    // Forgetting the text after a failed write makes the next save try again, even with the same
    // JSON.
    savedJson_ = written ? json : std::string();
    savedPath_ = path;
}

std::string DataController::Load(const RecordCheck& isRecord) {
    std::string clear;
    SaveFileStore::Load(FullPath(), [&](const std::string& text, std::string& reason) {
        auto deciphered = Decrypt(text);
        if (!deciphered) {
            reason = deciphered.error();
            // A refusal leaves `clear` empty, so text that failed its check never reaches the
            // caller.
            return false;
        }
        if (isRecord && !isRecord(deciphered.value(), reason)) return false;
        clear = std::move(deciphered).value();
        return true;
    });
    return clear;
}

std::string DataController::Encypt(const std::string& data) {
    return EncryptionHelper::Encrypt(data);
}

CodecResult<std::string> DataController::Decrypt(const std::string& data) {
    return EncryptionHelper::Decrypt(data);
}

}  // namespace DailyChallenges
