#pragma once
#include <string>
#include <vector>

#include "game/notifications/INotificationService.h"

// A desktop has no notification tray: the scheduled reminders are kept in a JSON
// file in the data folder (so a tester can see what a phone would show, and when)
// and every call is logged. The file is written once per change, only when what it
// holds changed, and keeps its last good version beside it (engine/platform/DurableFile.h).
class DesktopNotificationService : public INotificationService {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // The file lives in `dataFolder`; an existing file is read back.
    explicit DesktopNotificationService(std::string dataFolder);

    void RegisterNotificationTypes(int32_t types) override;
    void ScheduleLocalNotification(const LocalNotification& notification) override;
    void CancelAllLocalNotifications() override;
    void ClearNotifications() override;
    void BeginChanges() override;
    void EndChanges() override;

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    int32_t RegisteredTypes() const { return registeredTypes_; }
    std::string FilePath() const;

  private:
    void ReadFile();
    void WriteFile();
    static bool ReadRows(const std::string& text, std::vector<LocalNotification>& rows, std::string& reason);

    std::string dataFolder_;
    std::vector<LocalNotification> scheduled_;
    int32_t registeredTypes_ = 0;
    int changeDepth_ = 0;
    bool unwritten_ = false;
};
