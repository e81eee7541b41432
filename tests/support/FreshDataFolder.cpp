/*
 * Switches the process-wide data path and settings store to the temporary folder, and back again
 * before the base class deletes that folder.
 */
#include "tests/support/FreshDataFolder.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

FreshDataFolder::FreshDataFolder() : previous_(engine::Application::persistentDataPath()) {
    // Stores pending values in the previous folder before the settings are reopened elsewhere.
    engine::Settings::Save();
    engine::Application::SetPersistentDataPath(str());
    engine::Settings::Open(str());
    engine::Settings::DeleteAll();
}

FreshDataFolder::~FreshDataFolder() {
    engine::Application::SetPersistentDataPath(previous_);
    engine::Settings::Open(previous_);
}
