/*
 * Checks the rules by which NotificationManager passes calls on to the device, and how the desktop
 * service keeps reminders in a file. The manager is static, so the fixture resets it around each
 * test and gives it a recording service, a cohort check that a test can flip and a virtual clock.
 * A test sets the state through the manager or the stored settings, then reads what the recorder
 * collected. Scheduling works only after a clear or register call has seen the cohort, so most
 * tests clear first.
 */
#include "game/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "game/notifications/DesktopNotificationService.h"
#include "tests/support/FreshDataFolder.h"

namespace {

// Remembers every call the manager makes of the device.
class RecordingNotificationService : public INotificationService {
  public:
    std::vector<int32_t> registered;
    std::vector<LocalNotification> scheduled;
    int cancelled = 0;
    int cleared = 0;
    void RegisterNotificationTypes(int32_t types) override { registered.push_back(types); }
    void ScheduleLocalNotification(const LocalNotification& n) override { scheduled.push_back(n); }
    void CancelAllLocalNotifications() override { ++cancelled; }
    void ClearNotifications() override { ++cleared; }
};

// GoogleTest builds a new fixture for each test, so the recorder, the flag and the asked names
// start over. The manager and the clock are static and outlive it, so SetUp and TearDown reset
// them.
class NotificationManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        // Starts at 10:00 with a local offset of 3600 seconds, so local time reads 11:00 and fire
        // dates can be compared exactly.
        engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2024, 1, 1, 10, 0, 0}), 3600);
        NotificationManager::Reset();
        NotificationManager::SetService(service);
        // Reads inCohort at the moment of the call, so a test can change the answer halfway. The
        // lambda points to this fixture and must not be called once the test is over.
        NotificationManager::SetCohortTest([this](const std::string& name) {
            asked.push_back(name);
            return inCohort;
        });
    }
    void TearDown() override {
        NotificationManager::Reset();
        engine::Clock::UseRealClock();
    }

    FreshDataFolder dir;
    std::shared_ptr<RecordingNotificationService> service = std::make_shared<RecordingNotificationService>();
    bool inCohort = true;
    std::vector<std::string> asked;
};

TEST_F(NotificationManagerTest, ClearingCancelsAndClearsAndRegistersOnceAskedBefore) {
    NotificationManager::ClearActiveNotifications();
    EXPECT_EQ(service->cancelled, 1);
    EXPECT_EQ(service->cleared, 1);
    EXPECT_TRUE(service->registered.empty());
    EXPECT_EQ(asked, std::vector<std::string>{"PushNotifications"});

    NotificationManager::RegisterNotificationTypes();
    EXPECT_EQ(service->registered, std::vector<int32_t>{7});
    EXPECT_EQ(engine::Settings::GetInt("NotificationManager_PermissionAskedSaveKey"), 1);
    // The first clear registered nothing because no permission question was on record. The stored
    // 1 now makes clearing register again with the same types.
    NotificationManager::ClearActiveNotifications();
    EXPECT_EQ(service->registered, (std::vector<int32_t>{7, 7}));
}

TEST_F(NotificationManagerTest, SwitchedOffInThePreferencesClearingDoesNothing) {
    engine::Settings::SetInt("NotificationManager_NotificationsEnabledSaveKey", 0);
    // Would make clearing register if notifications were on, so the off switch is seen to win over
    // it.
    engine::Settings::SetInt("NotificationManager_PermissionAskedSaveKey", 1);
    NotificationManager::ClearActiveNotifications();
    EXPECT_FALSE(NotificationManager::AreNotificationsEnabled());
    EXPECT_EQ(service->cancelled, 0);
    EXPECT_EQ(service->cleared, 0);
    EXPECT_TRUE(service->registered.empty());
    NotificationManager::ScheduleNotification("t", "m", 1000);
    EXPECT_TRUE(service->scheduled.empty());
}

TEST_F(NotificationManagerTest, TheSwitchIsStoredAndCancelsNothing) {
    NotificationManager::SetNotificationsActive(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Settings::GetInt("NotificationManager_NotificationsEnabledSaveKey", -1), 0);
    EXPECT_EQ(service->cancelled, 0);
    NotificationManager::SetNotificationsActive(true);
    EXPECT_EQ(engine::Settings::GetInt("NotificationManager_NotificationsEnabledSaveKey", -1), 1);
}

TEST_F(NotificationManagerTest, OnlyDelaysOfThreeMinutesOrMoreAreScheduled) {
    // Lets the manager see the cohort; without this the two delays expected to pass would schedule
    // nothing.
    NotificationManager::ClearActiveNotifications();
    // 179 and 180 lie on either side of the limit, and the limit itself is allowed. Zero and
    // negative delays are dropped like other short ones.
    const std::pair<int64_t, bool> cases[] = {
        {179, false}, {180, true}, {28'800, true}, {0, false}, {-5, false}};
    for (auto [delay, expected] : cases) {
        service->scheduled.clear();
        NotificationManager::ScheduleNotification("Title", "Message", delay);
        EXPECT_EQ(service->scheduled.size(), expected ? 1u : 0u) << delay;
    }
}

TEST_F(NotificationManagerTest, AReminderFiresByThePlainLocalClockWithTitleTickerAndBody) {
    NotificationManager::ClearActiveNotifications();
    NotificationManager::ScheduleNotification("Your earnings are full,", "time to expand!", 28'800);
    ASSERT_EQ(service->scheduled.size(), 1u);
    const LocalNotification& n = service->scheduled[0];
    EXPECT_EQ(n.contentTitle, "Your earnings are full,");
    // The title serves as the ticker text too.
    EXPECT_EQ(n.tickerText, "Your earnings are full,");
    EXPECT_EQ(n.alertBody, "time to expand!");
    EXPECT_EQ(n.repeatInterval, NotificationRepeatInterval::None);
    // The fire date holds local time: 10:00 plus the 3600-second offset plus 28,800 seconds gives
    // 19:00, where a UTC date would read 18:00.
    EXPECT_EQ(n.fireDate.ToCalendar(), (engine::CalendarTime{2024, 1, 1, 19, 0, 0}));  // 11:00 local + 8 h
}

TEST_F(NotificationManagerTest, EqualRemindersGetDifferentTags) {
    NotificationManager::ClearActiveNotifications();
    NotificationManager::ScheduleNotification("Same", "Same", 600);
    NotificationManager::ScheduleNotification("Same", "Same", 600);
    ASSERT_EQ(service->scheduled.size(), 2u);
    EXPECT_NE(service->scheduled[0].tag, service->scheduled[1].tag);
    // regex_match has to cover the whole tag: 36 characters, lower-case hex in groups of 8, 4, 4,
    // 4 and 12, without braces.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(service->scheduled[0].tag, guid)) << service->scheduled[0].tag;
}

TEST_F(NotificationManagerTest, OutsideTheCohortUntilACheckSeesItNothingHappens) {
    NotificationManager::ScheduleNotification("t", "m", 1000);  // no check has run yet
    EXPECT_TRUE(service->scheduled.empty());
    inCohort = false;
    // Outside the cohort, registering does not even store that permission was asked.
    NotificationManager::ClearActiveNotifications();
    NotificationManager::RegisterNotificationTypes();
    NotificationManager::ScheduleNotification("t", "m", 1000);
    EXPECT_EQ(service->cancelled, 0);
    EXPECT_TRUE(service->registered.empty());
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_FALSE(engine::Settings::HasKey("NotificationManager_PermissionAskedSaveKey"));

    inCohort = true;
    // The earlier no was not kept: this call asks again and gets a yes.
    NotificationManager::RegisterNotificationTypes();
    inCohort = false;  // once seen in the cohort, always in it
    NotificationManager::ScheduleNotification("t", "m", 1000);
    EXPECT_EQ(service->scheduled.size(), 1u);
}

TEST_F(NotificationManagerTest, TheDesktopServiceKeepsRemindersInAFileUntilCancelled) {
    auto desktop = std::make_shared<DesktopNotificationService>(dir.path().string());
    NotificationManager::SetService(desktop);
    NotificationManager::ClearActiveNotifications();
    NotificationManager::ScheduleNotification("", "You unlocked a new challenge to complete!", 3600);
    {
        // A second service on the same folder can know the reminder only through the file, so this
        // shows that the schedule, fire date included, survives a restart.
        DesktopNotificationService reread(dir.path().string());
        ASSERT_EQ(reread.Scheduled().size(), 1u);
        EXPECT_EQ(reread.Scheduled()[0].alertBody, "You unlocked a new challenge to complete!");
        EXPECT_EQ(reread.Scheduled()[0].fireDate, desktop->Scheduled()[0].fireDate);
    }
    NotificationManager::ClearActiveNotifications();
    EXPECT_TRUE(DesktopNotificationService(dir.path().string()).Scheduled().empty());
}

TEST_F(NotificationManagerTest, AnUnreadableReminderFileStartsEmpty) {
    // Broken JSON must not make the constructor fail.
    TempFolder::Write(dir / DesktopNotificationService::kFileName, "{not json");
    DesktopNotificationService desktop(dir.path().string());
    EXPECT_TRUE(desktop.Scheduled().empty());
}

// A cancel and a new schedule are one change: the file is written once, so the copy it keeps
// of its previous version is the old schedule, not the empty list between the two.
TEST_F(NotificationManagerTest, TheDesktopServiceWritesABatchOfChangesOnce) {
    auto desktop = std::make_shared<DesktopNotificationService>(dir.path().string());
    NotificationManager::SetService(desktop);
    NotificationManager::ClearActiveNotifications();
    NotificationManager::ScheduleNotification("", "old", 3600);
    {
        // While this object lives, changes stay in the service's memory; its destructor at the
        // closing brace lets them be written.
        const NotificationManager::ChangeBatch batch;
        NotificationManager::ClearActiveNotifications();
        NotificationManager::ScheduleNotification("", "new", 3600);
        NotificationManager::ScheduleNotification("", "newer", 7200);
        EXPECT_EQ(DesktopNotificationService(dir.path().string()).Scheduled().size(), 1u);  // not yet
    }
    EXPECT_EQ(DesktopNotificationService(dir.path().string()).Scheduled().size(), 2u);
    const std::string previous =
        TempFolder::Read(dir / (std::string(DesktopNotificationService::kFileName) + ".previous"));
    // The quotes make the search match the whole JSON string.
    EXPECT_NE(previous.find("\"old\""), std::string::npos);
}

}  // namespace
