#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"

// The notification types a game registers for; the service's flags combine.
enum class NotificationType : int32_t { None = 0, Badge = 1, Sound = 2, Alert = 4 };

// How often a scheduled notification repeats; the game always uses None.
enum class NotificationRepeatInterval : int32_t {
    None = 0,
    Minute = 1,
    Hour = 2,
    Day = 3,
    Week = 4,
    Month = 5,
    Year = 6
};

// One local notification as the notification service schedules it.
struct LocalNotification {
    // Android properties.
    std::string contentTitle;
    std::string tickerText;
    std::string tag;  // unique per reminder, so equal texts still show as two
    // Shared properties.
    std::string alertBody;
    engine::DateTime fireDate;  // device local time
    NotificationRepeatInterval repeatInterval = NotificationRepeatInterval::None;
};
