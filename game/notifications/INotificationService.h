#pragma once
#include <cstdint>

#include "game/notifications/LocalNotification.h"

// The device's local notifications: what the notification manager asks of the
// platform. The desktop build keeps them in a file; tests record the calls.
class INotificationService {
  public:
    virtual ~INotificationService() = default;
    // Asks the user for permission where the platform needs it; `types` is a
    // combination of NotificationType flags.
    virtual void RegisterNotificationTypes(int32_t types) = 0;
    virtual void ScheduleLocalNotification(const LocalNotification& notification) = 0;
    // Every notification of the application still waiting to fire.
    virtual void CancelAllLocalNotifications() = 0;
    // Notifications already delivered to the notification tray.
    virtual void ClearNotifications() = 0;

    // The calls between these two form one change (a cancel and a new schedule, say): a
    // platform that stores the schedule may store it once, at the end. Pairs may nest.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
};
