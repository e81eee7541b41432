#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/notifications/INotificationService.h"
#include "game/notifications/LocalNotification.h"

// The reminder service: schedules and cancels the device's local reminders,
// asks for permission once, and keeps the player's on/off switch. Reminders are
// only for players the publisher's A/B test puts in the cohort "PushNotifications".
//
// Wiring at start-up: SetService (the desktop build passes a
// DesktopNotificationService) and SetCohortTest (the publisher facade's cohort
// question). Without a service nothing is scheduled.
class NotificationManager {
  public:
    static constexpr const char* NotificationsEnabledSaveKey =
        "NotificationManager_NotificationsEnabledSaveKey";
    static constexpr const char* PermissionAskedSaveKey = "NotificationManager_PermissionAskedSaveKey";
    static constexpr const char* kCohort = "PushNotifications";

    inline static bool notificationsEnabled = true;
    inline static bool partOfCohort = false;
    inline static int32_t minNotificationTime = 180;

    static void SetService(std::shared_ptr<INotificationService> service);
    static INotificationService* Service();
    // Whether the player is in a cohort, by name.
    static void SetCohortTest(std::function<bool(const std::string&)> test);
    // The cohort question as the facade answers it; in the cohort when nothing is
    // wired, as the desktop facade places every player in every cohort by default.
    static bool IsInCohort(const std::string& cohort);

    static void ClearActiveNotifications();
    static void RegisterNotificationTypes();
    static bool AreNotificationsEnabled() { return notificationsEnabled; }
    static void SetNotificationsActive(bool value);
    static void ScheduleNotification(const std::string& title, const std::string& message,
                                     int64_t _fireAfterSec);
    static LocalNotification CreateNotification(int64_t _fireAfterSec,
                                                NotificationRepeatInterval _repeatInterval,
                                                const std::string& title, const std::string& message);
    // A fresh random identifier: 32 lower-case hex digits grouped 8-4-4-4-12.
    static std::string NewTag();

    // While one lives, the service's changes are one change (INotificationService::BeginChanges).
    class ChangeBatch {
      public:
        ChangeBatch();
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

      private:
        std::shared_ptr<INotificationService> service_;
    };

    // Back to the initial static state, without a service or cohort test (tests).
    static void Reset();

  private:
    static void CheckCohort();
    inline static std::shared_ptr<INotificationService> service_;
    inline static std::function<bool(const std::string&)> cohortTest_;
};
