#include "tests/support/FreshDataFolder.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/challenges/DailyChallengeManager.h"

FreshDataFolder::FreshDataFolder() : previous_(engine::Application::persistentDataPath()) {
    engine::Settings::Save();
    engine::Application::SetPersistentDataPath(str());
    engine::Settings::Open(str());
    engine::Settings::DeleteAll();
    // The daily challenges of the run belong to the folder their record came from.
    DailyChallenges::DailyChallengeManager::Reset();
}

FreshDataFolder::~FreshDataFolder() {
    engine::Application::SetPersistentDataPath(previous_);
    engine::Settings::Open(previous_);
    DailyChallenges::DailyChallengeManager::Reset();
}
