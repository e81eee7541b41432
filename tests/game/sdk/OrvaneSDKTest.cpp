/*
 * Checks how the SDK starts and what it records. Init stores the first day of use, creates the
 * link and the Java receiver objects and keeps the game's callback; later calls in the same run
 * change none of these. The event tests point AnalyticsLog at a file in the test's data folder,
 * send events and read the file back as one JSON object per line. Dates and times are predictable
 * because SdkTest fixes the clock.
 */
#include "game/sdk/OrvaneSDK.h"

#include <fstream>

#include "SdkTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "game/sdk/InitOrvaneSDK.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/SDKCallbackSub.h"
#include "game/sdk/SDKLink.h"

namespace {

// Parses each line as a JSON document of its own, so every line must be valid JSON. A file that
// cannot be opened gives an empty list, which the callers catch with their size assertion.
std::vector<engine::OrderedJson> ReadLines(const std::string& path) {
    std::vector<engine::OrderedJson> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(*engine::Json::Parse(line).value);
    return lines;
}

class OrvaneSDKTest : public SdkTest {};

}  // namespace

TEST_F(OrvaneSDKTest, FirstRunStoresTheDayWithoutLeadingZeros) {
    // Adding the component is enough to start the SDK. The clock stands at 7 March 2026, so the
    // stored text is 2026_3_7 and not 2026_03_07.
    world.Create("Sdk")->AddComponent<InitOrvaneSDK>();
    EXPECT_EQ(engine::Settings::GetString("first_open_day_"), "2026_3_7");
}

TEST_F(OrvaneSDKTest, LaterRunLeavesTheFirstDay) {
    // Stored before Init, so that start-up finds a day already there. Had it been replaced, the
    // clock would have given 2026_3_7.
    engine::Settings::SetString("first_open_day_", "2025_12_24");
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    EXPECT_EQ(engine::Settings::GetString("first_open_day_"), "2025_12_24");
}

TEST_F(OrvaneSDKTest, FirstDayIsSavedAtOnce) {
    OrvaneSDK::Init(nullptr);
    // Reads the settings file itself, since Settings::GetString could also answer from a value
    // that has not reached the disk.
    auto text = engine::FileSystem::ReadAllText(engine::Settings::FilePath());
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("2026_3_7"), std::string::npos);
}

TEST_F(OrvaneSDKTest, InitRunsOncePerRun) {
    engine::LogCapture log;
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    std::shared_ptr<SDKCallback> first = OrvaneSDK::Callback();
    // Moves the clock on by 86400 seconds, one full day, so the second Init differs from the first
    // in both date and callback. The first callback must still be the one in use, with one link
    // and one receiver in the world.
    engine::Clock::Advance(86400);
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    EXPECT_EQ(OrvaneSDK::Callback(), first);
    EXPECT_EQ(world.FindObjectsOfType<SDKLink>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<SDKCallbackInf>().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Init OrvaneSDK"));
}

TEST_F(OrvaneSDKTest, StartUpCreatesTheLinkAndTheCallbackReceiver) {
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    engine::GameObject* link = world.Find("SDKLinkUI");
    ASSERT_NE(link, nullptr);
    EXPECT_NE(link->GetComponent<SDKLink>(), nullptr);
    engine::GameObject* receiver = world.Find("JavaCallback11");
    ASSERT_NE(receiver, nullptr);
    // The receiver must hold the very object given to Init, because Java messages reach the game
    // through it.
    EXPECT_EQ(receiver->GetComponent<SDKCallbackInf>()->callback, OrvaneSDK::Callback());
}

TEST_F(OrvaneSDKTest, ExistingLinkIsKept) {
    // The object has a different name on purpose: Init has to recognise an existing link by its
    // component, not by looking for SDKLinkUI.
    world.Create("SceneLink")->AddComponent<SDKLink>();
    OrvaneSDK::Init(nullptr);
    EXPECT_EQ(world.Find("SDKLinkUI"), nullptr);
}

TEST_F(OrvaneSDKTest, ShowWorksBeforeInit) {
    bool shown = false;
    // The editor answer comes before the call returns, so the local flag can be read without a
    // frame.
    OrvaneSDK::ShowAdAndVideo(
        -6, [&](bool ok, OrvaneSDKPUSH::PushType, OrvaneSDKPUSH::AdPlayResultCode, int) { shown = ok; });
    EXPECT_TRUE(shown);
}

TEST_F(OrvaneSDKTest, StreamEventIsLoggedAndRecorded) {
    std::string path = (data / "analytics.jsonl").string();
    // SetUp clears the path, so a test that wants a file has to name one before it sends events.
    AnalyticsLog::SetPath(path);
    engine::LogCapture log;
    OrvaneSDK::SendStreamEvent("player_Current_Level", "5", false);
    OrvaneSDK::SendStreamEvent("shop_open");
    // The log line spells the flag as False, while the file keeps a real JSON boolean.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SendStreamEvent:player_Current_Level, 5, False"));
    std::vector<engine::OrderedJson> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "stream");
    EXPECT_EQ(lines[0]["name"], "player_Current_Level");
    EXPECT_EQ(lines[0]["parameters"]["param"], "5");
    EXPECT_EQ(lines[0]["parameters"]["newUserEvent"], false);
    EXPECT_EQ(lines[0]["time"], "2026-03-07T10:00:00.000Z");
    EXPECT_EQ(lines[1]["name"], "shop_open");
}

TEST_F(OrvaneSDKTest, AnalyticsFileTakesDesignEventsAndNeverThrows) {
    std::string path = (data / "analytics.jsonl").string();
    AnalyticsLog::SetPath(path);
    EXPECT_TRUE(AnalyticsLog::DesignEvent("VideoReward:Doubler:Complete"));
    std::vector<engine::OrderedJson> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "design");
    // An event sent without parameters still gets a JSON object in this field, so readers need no
    // special case for it.
    EXPECT_TRUE(lines[0]["parameters"].is_object());
    // The parent folders do not exist, so the file cannot be opened. The event is then lost with a
    // warning that names it and a false result, and the game goes on.
    AnalyticsLog::SetPath((data / "missing" / "deeper" / "analytics.jsonl").string());
    engine::LogCapture log;
    EXPECT_FALSE(AnalyticsLog::DesignEvent("AdShown:Interstitial:ShopOpen"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AdShown:Interstitial:ShopOpen"));
    AnalyticsLog::SetPath("");
    EXPECT_FALSE(AnalyticsLog::DesignEvent("nothing"));
}
