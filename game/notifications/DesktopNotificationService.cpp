/*
 * Keeps the list of scheduled reminders in memory and mirrors it to a JSON file. The constructor
 * loads the file; scheduling and cancelling change the list and then ask for a write. Between
 * BeginChanges and EndChanges such writes are held back and merged into one. ReadRows serves both
 * loading and checking what was written.
 */
#include "game/notifications/DesktopNotificationService.h"

#include "engine/core/Log.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/Json.h"

namespace {

using Json = engine::OrderedJson;

// The date is stored twice: the ISO text is for people, while FromJson restores the date from the
// ticks alone. Editing only the text in the file has no effect.
Json ToJson(const LocalNotification& n) {
    return Json{{"contentTitle", n.contentTitle},
                {"tickerText", n.tickerText},
                {"tag", n.tag},
                {"alertBody", n.alertBody},
                {"fireDate", n.fireDate.ToIsoString()},
                {"fireDateTicks", n.fireDate.ticks},
                {"repeatInterval", static_cast<int32_t>(n.repeatInterval)}};
}

LocalNotification FromJson(const Json& j) {
    LocalNotification n;
    // A missing key yields the default given here, so a row lacking some fields still loads.
    n.contentTitle = j.value("contentTitle", "");
    n.tickerText = j.value("tickerText", "");
    n.tag = j.value("tag", "");
    n.alertBody = j.value("alertBody", "");
    n.fireDate = engine::DateTime{j.value("fireDateTicks", int64_t{0}), engine::DateTimeKind::Local};
    n.repeatInterval = static_cast<NotificationRepeatInterval>(j.value("repeatInterval", 0));
    return n;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)) {
    ReadFile();
}

std::string DesktopNotificationService::FilePath() const {
    return dataFolder_ + "/" + kFileName;
}

void DesktopNotificationService::RegisterNotificationTypes(int32_t types) {
    registeredTypes_ = types;
    engine::Log::Info("Notifications: registered types " + std::to_string(types));
}

void DesktopNotificationService::ScheduleLocalNotification(const LocalNotification& notification) {
    scheduled_.push_back(notification);
    engine::Log::Info("Notifications: scheduled \"" + notification.contentTitle + "\" \"" +
                      notification.alertBody + "\" at " + notification.fireDate.ToIsoString());
    WriteFile();
}

void DesktopNotificationService::CancelAllLocalNotifications() {
    engine::Log::Info("Notifications: cancelled " + std::to_string(scheduled_.size()) + " scheduled");
    scheduled_.clear();
    WriteFile();
}

// Leaves the schedule and the file alone; only waiting reminders are tracked here.
void DesktopNotificationService::ClearNotifications() {
    engine::Log::Info("Notifications: cleared the shown ones");
}

void DesktopNotificationService::BeginChanges() {
    ++changeDepth_;
}

void DesktopNotificationService::EndChanges() {
    // Only the outermost end writes: with two nested pairs the depth goes 2, 1, 0 and the file is
    // saved at 0. An end without a begin is ignored, and a pair that changed nothing writes
    // nothing.
    if (changeDepth_ > 0 && --changeDepth_ == 0 && unwritten_) WriteFile();
}

bool DesktopNotificationService::ReadRows(const std::string& text, std::vector<LocalNotification>& rows,
                                          std::string& reason) {
    auto parsed = engine::Json::Parse(text);
    if (!parsed.ok() || !parsed.value->is_array()) {
        reason = parsed.ok() ? "not a list of reminders" : parsed.error;
        return false;
    }
    try {
        rows.clear();
        for (const Json& row : *parsed.value) rows.push_back(FromJson(row));
        return true;
    } catch (const std::exception& e) {
        // Rows read before the failure are dropped, so a list is taken whole or not at all.
        rows.clear();
        reason = e.what();
        return false;
    }
}

void DesktopNotificationService::ReadFile() {
    engine::DurableFile::Load(FilePath(), [this](const std::string& text, std::string& reason) {
        return ReadRows(text, scheduled_, reason);
    });
}

void DesktopNotificationService::WriteFile() {
    if (changeDepth_ > 0) {
        // Remembers that the file is behind the list; EndChanges checks this flag.
        unwritten_ = true;
        return;
    }
    unwritten_ = false;
    Json rows = Json::array();
    for (const LocalNotification& n : scheduled_) rows.push_back(ToJson(n));
    engine::DurableFile::Replace(FilePath(), engine::Json::Pretty(rows),
                                 [](const std::string& text, std::string& reason) {
                                     // Parses into a throwaway list, so the check cannot disturb
                                     // scheduled_.
                                     std::vector<LocalNotification> back;
                                     return ReadRows(text, back, reason);
                                 });
}
