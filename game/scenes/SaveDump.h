#pragma once
#include <nlohmann/json.hpp>

// Driver dump sections for what survives a run: the save files, the time away and what it
// paid, the levels with their unlock flags and focus records, the reminders waiting to fire,
// and the stored settings with the language. Each is safe to call in any scene.
class SaveDump {
  public:
    using Json = nlohmann::ordered_json;

    // "DoneLoading", and for each file its path and whether it exists.
    static Json SaveState();
    // Seconds between the last save and the last time-away check, and the earnings handed to
    // the idle earnings popup.
    static Json TimeAway();
    // The level manager's levels: unlock flags and focus records.
    static Json Levels();
    // Reminders scheduled with the desktop notification service.
    static Json Reminders();
    // Stored settings, the sound and reminder switches and the language.
    static Json SettingsAndLanguage();
};
