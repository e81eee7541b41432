/*
 * Copies the state of the live save, level, reminder and settings objects into ordered JSON for a
 * driver. Each section looks up its own source objects on every call, so sections share no state
 * here and can be asked for in any order. Where the source is absent, a section either returns
 * null as a whole or keeps its keys with fallback values, so a reader has to accept both shapes.
 * Save file entries go through one helper that joins a relative save path to the persistent data
 * folder and checks the disk.
 */
#include "game/scenes/SaveDump.h"

#include "game/scenes/DumpJson.h"

#include <string>

#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"
#include "game/economy/Value.h"
#include "game/level/LevelManager.h"
#include "game/level/LiveGameDataHost.h"
#include "game/notifications/DesktopNotificationService.h"
#include "game/notifications/NotificationManager.h"
#include "game/persistence/DailyChallenges/DataController.h"
#include "game/persistence/DataController.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PackedDateTime.h"
#include "game/ui/FoldoutMenu.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

namespace {

using Json = SaveDump::Json;

// The two strings are joined without a separator, so `savePath` must bring its own leading slash,
// as "/LevelData" does.
Json FileEntry(const std::string& savePath) {
    const std::string full = engine::Application::persistentDataPath() + savePath;
    return {{"path", full}, {"exists", engine::FileSystem::Exists(full)}};
}

// The fallback path lets SaveState report the level file even in a scene without a level manager.
std::string LevelDataPath() {
    LevelManager* levels = LevelManager::Instance();
    return levels ? levels->savePath : "/LevelData";
}

}  // namespace

Json SaveDump::SaveState() {
    DataController* saves = DataController::Instance();
    Json out;
    out["DoneLoading"] = saves ? saves->DoneLoading() : false;
    // This path comes from the controller instance, so without one the entry is null; the two
    // entries below need no DataController and are filled in regardless.
    out["gameData"] = saves ? FileEntry(saves->GetSavePath()) : Json(nullptr);
    out["levelData"] = FileEntry(LevelDataPath());
    out["challengeData"] = FileEntry(DailyChallenges::DataController::GetSavePath());
    // The settings path is used as it stands, not joined to the data folder. An empty path gives
    // "exists" false without touching the disk.
    out["settings"] = {{"path", engine::Settings::FilePath()},
                       {"exists", !engine::Settings::FilePath().empty() &&
                                      engine::FileSystem::Exists(engine::Settings::FilePath())}};
    return out;
}

Json SaveDump::TimeAway() {
    DataController* saves = DataController::Instance();
    if (!saves) return nullptr;
    const GameData& record = saves->data;
    const engine::DateTime previous = GameData::PreviousSaveTime(record.timeString, record.time);
    Json out;
    // With no stored time string there is no save to date, so the key is null; "secondsAway" is
    // still computed from the value PreviousSaveTime returned.
    out["lastSave"] = record.timeString.empty() ? Json(nullptr) : Json(previous.ToIsoString());
    out["checkedAt"] = record.time.ToIsoString();
    out["secondsAway"] = GameData::SecondsBetween(previous, record.time);
    // The cast gives null both for a missing host and for a host of another type; either way the
    // earnings read null and the count 0.
    auto* live = dynamic_cast<LiveGameDataHost*>(saves->host.get());
    out["earningsShown"] = live ? DumpJson::FromValue(live->lastEarningsShown) : Json(nullptr);
    out["earningsShownCount"] = live ? live->earningsShownCount : 0;
    return out;
}

Json SaveDump::Levels() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return nullptr;
    Json out;
    out["currentLevel"] = levels->currentLevel;
    out["ExtraLevelsEnabled"] = levels->ExtraLevelsEnabled;
    out["isLoading"] = levels->isLoading;
    out["lastFocus"] = levels->lastFocus;
    Json list = Json::array();
    for (const LevelSetting& setting : levels->levelSettings) {
        Json level = {{"sceneName", setting.sceneName},
                      {"buildIndex", setting.buildIndex},
                      {"saveFileSuffix", setting.saveFileSuffix},
                      {"unlocked", setting.unlocked},
                      {"hasBeenClicked", setting.hasBeenClicked}};
        Json records = Json::array();
        // Declared outside the lookup so that a level with no saved data still gets both keys: 0
        // here and an empty "focusRecords" array.
        float hyperModeLeft = 0;
        // Saved data is found by scene name, not by build index or file suffix.
        if (const LevelDataCollection* data = levels->levelSaveData.levelData.Find(setting.sceneName)) {
            hyperModeLeft = data->hyperModeLeft;
            for (const LevelData& record : data->list)
                records.push_back(
                    {{"dateTimeString", record.dateTimeString},
                     {"time", PackedDateTime::Format(PackedDateTime::Unpack(record.dateTimeString))},
                     {"focus", record.focus}});
        }
        level["focusRecords"] = std::move(records);
        level["hyperModeLeft"] = hyperModeLeft;
        list.push_back(std::move(level));
    }
    out["levels"] = std::move(list);
    return out;
}

Json SaveDump::Reminders() {
    Json out;
    // This is the raw static flag; SettingsAndLanguage puts the result of
    // AreNotificationsEnabled() under the same key.
    out["notificationsEnabled"] = NotificationManager::notificationsEnabled;
    out["partOfCohort"] = NotificationManager::partOfCohort;
    Json list = Json::array();
    // Any other service, or none, fails the cast and leaves "scheduled" an empty array, so an
    // empty list does not prove that nothing is scheduled.
    if (auto* desktop = dynamic_cast<DesktopNotificationService*>(NotificationManager::Service()))
        for (const LocalNotification& reminder : desktop->Scheduled())
            list.push_back({{"title", reminder.contentTitle},
                            {"message", reminder.alertBody},
                            {"fireDate", reminder.fireDate.ToIsoString()},
                            {"tag", reminder.tag}});
    out["scheduled"] = std::move(list);
    return out;
}

Json SaveDump::SettingsAndLanguage() {
    Json out;
    // The settings arrive as text and are parsed again; if parsing yields no value, "stored" is an
    // empty object rather than null.
    auto stored = engine::Json::Parse(engine::Settings::DumpJson());
    out["stored"] = stored.value ? *stored.value : Json::object();
    // A sound switch that was never stored reads as 1.
    out["SFX"] = engine::Settings::GetInt(FoldoutMenu::SfxKey, 1);
    out["notificationsEnabled"] = NotificationManager::AreNotificationsEnabled();
    FoldoutMenu* menu = FoldoutMenu::Instance();
    // The menu's own id wins; without a menu the id is worked out from the current language code.
    out["laguaID"] =
        menu ? menu->laguaID : FoldoutMenu::GetLanguageId(engine::Localization::CurrentLanguageCode());
    out["languageCode"] = engine::Localization::CurrentLanguageCode();
    out["language"] = engine::Localization::CurrentLanguage();
    return out;
}
