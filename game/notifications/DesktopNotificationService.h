#pragma once
#include <string>
#include <vector>

#include "game/notifications/INotificationService.h"

// A desktop has no notification tray: the scheduled reminders are kept in a JSON
// file in the data folder (so a tester can see what a phone would show, and when)
// and every call is logged.
class DesktopNotificationService : public INotificationService {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // The file lives in `dataFolder`; an existing file is read back.
    explicit DesktopNotificationService(std::string dataFolder);

    void RegisterNotificationTypes(int32_t types) override;
    void ScheduleLocalNotification(const LocalNotification& notification) override;
    void CancelAllLocalNotifications() override;
    void ClearNotifications() override;

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    int32_t RegisteredTypes() const { return registeredTypes_; }
    std::string FilePath() const;

  private:
    void ReadFile();
    void WriteFile() const;

    std::string dataFolder_;
    std::vector<LocalNotification> scheduled_;
    int32_t registeredTypes_ = 0;
};
