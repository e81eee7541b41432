/*
 * Runs the load and save cycle of one level's record. Waking reads the file into `data` and
 * replays it into the host; Save captures the host into `data`, checks it, enciphers it and writes
 * it; LoadOnlyTime settles just the time away. The first-launch flag links the two directions: it
 * lets Decrypt accept plain JSON until Encypt clears it.
 */
#include "game/persistence/DataController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/SaveFileCodec.h"
#include "game/persistence/SaveFileStore.h"

namespace {

engine::Ref<DataController>& LiveInstance() {
    static engine::Ref<DataController> instance;
    return instance;
}

}  // namespace

DataController* DataController::Instance() {
    return LiveInstance().get();
}

bool DataController::DebugPanelPresent() {
    engine::World* world = engine::World::CurrentOrNull();
    return world && world->Find(kDebugPanelName) != nullptr;
}

void DataController::Awake() {
    // A later controller still loads its own level's data below; it just isn't the one Instance()
    // returns.
    if (!LiveInstance()) LiveInstance() = this;
    // Comes before Load() so that, with an empty filenameSuffix, the text just imported is what
    // gets read.
    if (debug) ImportDevelopmentSave();
    if (DebugPanelPresent()) {
        // Load() returns before setting this while the panel is there, so it has to be set here
        // for DoneLoading() to turn true.
        doneLoading = true;
        return;
    }
    data = GameData();
    Load();
}

void DataController::ImportDevelopmentSave() {
    auto text = engine::FileSystem::ReadAllText(applicationDataPath + saveFilePath);
    if (!text) return;
    engine::Log::Info("contents+++++++++++++" + *text);
    engine::FileSystem::WriteAllText(engine::Application::persistentDataPath() + "/data.txt", *text);
}

std::string DataController::GetSavePath() const {
    return "/data" + filenameSuffix + ".txt";
}

std::string DataController::FullSavePath() const {
    return engine::Application::persistentDataPath() + GetSavePath();
}

std::optional<GameData> DataController::ReadRecord() {
    std::optional<GameData> record;
    SaveFileStore::Load(FullSavePath(), [&](const std::string& text, std::string& reason) {
        auto json = Decrypt(text);
        if (!json) {
            reason = json.error();
            return false;
        }
        std::string parseError;
        // Assigned inside the check, so a text that does not parse leaves `record` empty and its
        // reason goes to the store.
        record = GameData::FromJson(json.value(), &parseError);
        if (!record) reason = "not a game record: " + parseError;
        return record.has_value();
    });
    return record;
}

void DataController::Load() {
    if (DebugPanelPresent()) return;
    auto record = ReadRecord();
    if (record) {
        data = std::move(*record);
        if (host) {
            data.LoadAllData(*host, racerIDs);
        } else {
            engine::Log::Error("DataController: no game is wired to restore " + GetSavePath() + " into");
        }
    }
    // Set even when no record was found: a first start goes on with the fresh GameData from Awake.
    doneLoading = true;
}

void DataController::Save() {
    if (DebugPanelPresent()) return;
    if (!host) {
        // Writing an uncaptured record would replace the real save with defaults.
        engine::Log::Error("DataController: no game is wired to capture; " + GetSavePath() +
                           " left as it is");
        return;
    }
    data.SetAllData(*host);
    const auto json = data.ToCheckedJson(host->RecordLimits());
    // The failed checks are already logged by ToCheckedJson; the file and savedText_ both stay as
    // they were.
    if (!json) return;
    const std::string text = Encypt(*json);
    // A failure is logged once by the store, not on every save after it.
    auto written = SaveFileStore::WriteReplacing(FullSavePath(), text,
                                                 SaveFileStore::DecodesTo(SaveFileKind::GameData, *json));
    // The enciphered text is kept, not the JSON, so FileHoldsTheLastSave can compare without
    // deciphering. After a failed write it is empty, which makes LoadOnlyTime read the file again.
    savedText_ = written ? text : std::string();
}

void DataController::LoadOnlyTime() {
    if (DebugPanelPresent()) return;
    // Called here as well as in Decrypt, because the shortcut below may skip Decrypt altogether.
    FirstLaunchCheck();
    // Back from a focus loss, the file still holds what this controller saved and `data` is
    // that record: deciphering and parsing it again would give the same.
    if (!FileHoldsTheLastSave()) {
        auto record = ReadRecord();
        if (!record) return;
        data = std::move(*record);
    }
    if (host) data.LoadOnlyTime(*host, racerIDs);
}

bool DataController::FileHoldsTheLastSave() const {
    if (savedText_.empty()) return false;
    auto text = SaveFileStore::Read(FullSavePath());
    return text && text.value() == savedText_;
}

void DataController::PrestigeEarningsCheck() {
    if (host) data.PrestigeEarningsCheck(*host);
}

std::string DataController::Encypt(const std::string& text) {
    // From the first save on, this controller's reads expect enciphered text again.
    firstLauch = false;
    return EncryptionHelper::Encrypt(text);
}

void DataController::FirstLaunchCheck() {
    // Only the key's presence counts, not its value. Since it is written straight after, a second
    // call finds it and leaves the flag as it stands.
    if (!engine::Settings::HasKey(FirstLaunchKey)) firstLauch = true;
    engine::Settings::SetInt(FirstLaunchKey, 0);
}

CodecResult<std::string> DataController::Decrypt(const std::string& text) {
    FirstLaunchCheck();
    // A first run takes the file as plain JSON. One that is not (the settings were
    // lost while the save was kept) is still the player's enciphered save.
    if (firstLauch && SaveFileCodec::LooksLikeJsonObject(text)) return CodecResult<std::string>::Ok(text);
    return EncryptionHelper::Decrypt(text);
}
