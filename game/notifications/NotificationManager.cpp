/*
 * Puts two gates, the cohort answer and the player's switch, in front of a reminder service that
 * may be absent. ClearActiveNotifications and RegisterNotificationTypes ask the cohort question
 * again, while ScheduleNotification only reads the flags. So partOfCohort, which starts false,
 * keeps reminders from being scheduled until one of those two has run. The switch and the
 * permission marker are saved in Settings; the rest is static state shared by all callers.
 */
#include "game/notifications/NotificationManager.h"

#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"

void NotificationManager::SetService(std::shared_ptr<INotificationService> service) {
    service_ = std::move(service);
}

INotificationService* NotificationManager::Service() {
    return service_.get();
}

void NotificationManager::SetCohortTest(std::function<bool(const std::string&)> test) {
    cohortTest_ = std::move(test);
}

bool NotificationManager::IsInCohort(const std::string& cohort) {
    return cohortTest_ ? cohortTest_(cohort) : true;
}

void NotificationManager::CheckCohort() {
    // Only ever raises the flag: once a player has counted as in the cohort, a later "no" from the
    // test does not take them out. Reset lowers it again.
    if (IsInCohort(kCohort)) partOfCohort = true;
}

void NotificationManager::ClearActiveNotifications() {
    CheckCohort();
    // A missing key reads as 1, so reminders are on until the player turns them off. This is read
    // before the gate below, which needs the saved value.
    notificationsEnabled = engine::Settings::GetInt(NotificationsEnabledSaveKey, 1) == 1;
    if (!partOfCohort || !notificationsEnabled) return;
    if (service_) {
        service_->CancelAllLocalNotifications();
        service_->ClearNotifications();
    }
    // Registers again only if an earlier call left the marker, so a player who was never asked is
    // not asked from here.
    if (engine::Settings::HasKey(PermissionAskedSaveKey)) RegisterNotificationTypes();
}

void NotificationManager::RegisterNotificationTypes() {
    CheckCohort();
    if (!partOfCohort || !notificationsEnabled) return;
    const int32_t types = static_cast<int32_t>(NotificationType::Alert) |
                          static_cast<int32_t>(NotificationType::Badge) |
                          static_cast<int32_t>(NotificationType::Sound);
    if (service_) service_->RegisterNotificationTypes(types);
    engine::Settings::SetInt(PermissionAskedSaveKey, 1);
}

void NotificationManager::SetNotificationsActive(bool value) {
    notificationsEnabled = value;
    engine::Settings::SetInt(NotificationsEnabledSaveKey, value ? 1 : 0);
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& message,
                                               int64_t _fireAfterSec) {
    // Too short a delay drops the reminder rather than postponing it: with the minimum at 180, 179
    // is dropped and 180 goes through.
    if (!partOfCohort || !notificationsEnabled || _fireAfterSec < minNotificationTime) return;
    if (service_)
        service_->ScheduleLocalNotification(
            CreateNotification(_fireAfterSec, NotificationRepeatInterval::None, title, message));
}

LocalNotification NotificationManager::CreateNotification(int64_t _fireAfterSec,
                                                          NotificationRepeatInterval _repeatInterval,
                                                          const std::string& title,
                                                          const std::string& message) {
    LocalNotification notification;
    notification.contentTitle = title;
    notification.tickerText = title;
    notification.tag = NewTag();
    notification.alertBody = message;
    // The plain device clock: the reminder fires by the clock the phone shows.
    notification.fireDate = engine::Clock::LocalNow().AddSeconds(static_cast<double>(_fireAfterSec));
    notification.repeatInterval = _repeatInterval;
    return notification;
}

std::string NotificationManager::NewTag() {
    auto& random = engine::Random::Generator();
    const uint64_t high = random();
    const uint64_t low = random();
    char text[40];
    // The first draw fills the groups of 8, 4 and 4 digits, the second those of 4 and 12. With
    // four hyphens that is 36 characters, which fit the buffer with their terminator.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xffff),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}

// The batch holds its own reference, so EndChanges reaches the same service that got BeginChanges,
// even if SetService or Reset replaces the manager's in between.
NotificationManager::ChangeBatch::ChangeBatch() : service_(NotificationManager::service_) {
    if (service_) service_->BeginChanges();
}

NotificationManager::ChangeBatch::~ChangeBatch() {
    if (service_) service_->EndChanges();
}

void NotificationManager::Reset() {
    // Only the static members go back; the values saved in Settings stay.
    notificationsEnabled = true;
    partOfCohort = false;
    minNotificationTime = 180;
    service_.reset();
    cohortTest_ = nullptr;
}
