// The game's SDK bridge and services over the real Java layer: what Java receives
// for every call, and how Java's answers come back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeMessages.h"
#include "game/sdk/Analy_GP.h"
#include "game/sdk/LogSender.h"
#include "game/sdk/Log_GP.h"
#include "game/sdk/OrvaneControl.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/sdk/Push_GP.h"
#include "game/sdk/SDKCallbackSub.h"
#include "game/sdk/User_GP.h"
#include "platform/android/VmEnvSource.h"
#include "tests/jvm/support/TestJvm.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

using engine::JavaArgs;
using OrvaneSDKPUSH::AdPlayResultCode;
using OrvaneSDKPUSH::PushType;

namespace {

// Looks the bridge up again on each use and never keeps the reference. SetUp() installs a new
// object per test and one test swaps in another, so a stored reference could outlive its object.
engine::JavaStaticCalls& Java() {
    return engine::JavaBridge::Current();
}

// Drives the recorder class on the Java side through the same bridge the services use, so a bridge
// has to be installed before the first call.
void Script(const std::string& method, const JavaArgs& args) {
    // A fatal assertion in a helper returns from the helper alone. The test body carries on after
    // a failed Script(), so later expectations may fail as a consequence of this one.
    ASSERT_TRUE(Java().CallStatic(TestJvm::kRecorder, method, args)) << method;
}

// The calls Java received since the last look, receiver ticks replaced by '#'.
std::vector<std::string> Received() {
    // No answer is treated as empty text, and empty text gives an empty list, because getline then
    // reads no line at all.
    std::string text = Java().CallStaticString(TestJvm::kRecorder, "take", {}).value_or("");
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Receiver names end in a number that changes from call to call, so AdCallback_123" becomes
    // AdCallback_#" and can be compared with a fixed text. The pattern needs an underscore, digits
    // and the closing quote together: String "917" and int -6 stay as they are, and
    // isVideoReady__5" keeps its first underscore.
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::regex_replace(line, std::regex("_[0-9]+\""), "_#\""));
    return lines;
}

// Needed after a reply scripted with "thread" and before PendingCount() or Frame(): without the
// wait, the test would race the Java thread that queues the answer.
void JoinJavaThreads() {
    Script("joinRepliers", {});
}

// The bridge, the message queue, OrvaneControl and OrvaneSDK are reached through static functions,
// so their state would pass from one test to the next. They are therefore reset both before and
// after each test, which also covers whatever ran earlier in the same process.
class SdkOverJni : public ::testing::Test {
  protected:
    // The order matters at the end: Script() goes through the current bridge, so SetCurrent() has
    // to come before the recorder is reset.
    void SetUp() override {
        engine::NativeMessages::Clear();
        OrvaneControl::Reset();
        OrvaneSDK::Reset();
        engine::JavaBridge::SetCurrent(TestJvm::NewCalls());
        Script("reset", {});
    }
    // googletest destroys the fixture's members after this runs, so data, world and log still
    // exist while the static state is dropped. That matters for callbacks that captured a test's
    // locals or services a test stored, such as OrvaneControl::mPush.
    void TearDown() override {
        engine::JavaBridge::SetCurrent(nullptr);
        engine::NativeMessages::Clear();
        OrvaneControl::Reset();
        OrvaneSDK::Reset();
    }
    // Java's answers are handed over by the world's own step.
    void Frame() { world.Step(kFrame); }

    // Members are built in this order and destroyed in reverse: the data folder is there before
    // the world and goes away after it. Keep it first.
    FreshDataFolder data;
    engine::World world;
    engine::LogCapture log;
};

// The scene object that receives the answers of calls that name no receiver of their own.
constexpr const char* kLinkObject = "SDKLinkUI";

// The services as the phone's start-up creates them, their Java classes looked up.
OrvaneSDKUSER::User_GP& UserService() {
    // One object serves the whole process while the bridge is new for each test, so doInit() is
    // repeated on every use. Draining the recorder afterwards also discards whatever was recorded
    // before: a test that wants to see earlier calls has to read Received() before asking for this
    // service.
    static OrvaneSDKUSER::User_GP user;
    user.doInit(nullptr);
    Received();  // the start-up's own call is checked on its own
    return user;
}

// The tables are built before any SetUp() has run, when no bridge is installed yet. The call is
// therefore kept as a function, and the services are created inside it. The received list is
// compared whole, so an empty one means that nothing may reach Java.
struct CallCase {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> received;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CallCase. Without it, a failing case would be shown as raw bytes.
void PrintTo(const CallCase& c, std::ostream* out) {
    *out << c.name;
}

// Four tables below instantiate this one suite. Their prefixes keep test names apart, which is why
// both Analytics and PlayLog may have a case named SendLog; within one table the names must be
// unique and valid as identifiers.
class SdkCallOverJni : public SdkOverJni, public ::testing::WithParamInterface<CallCase> {};

// Return values are dropped here, since the table is about the outgoing direction; answers are
// checked in the tests further down.
TEST_P(SdkCallOverJni, JavaReceivesTheClassMethodAndTypedArgumentsInOrder) {
    GetParam().call();
    EXPECT_EQ(Received(), GetParam().received);
    // A call that cannot be made comes back as an absent answer and not as a crash, so the error
    // log is looked at as well as the recorder.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "JavaBridge"));
}

using OrvaneSDKPUSH::Push_GP;

// Argument order and types may change on the way. ShowNative(7, 10, 20, 90, nullptr, 0x334455)
// reaches Java as 10, 20, 90, then the colour-like last number in decimal, 3359829, then the 7,
// then the receiver. SendGamePromotionLog's 917 travels as a string. Methods that take a callback
// name a receiver even when the callback is null.
INSTANTIATE_TEST_SUITE_P(
    Push, SdkCallOverJni,
    ::testing::Values(
        CallCase{"GetGamePromotionData",
                 [] { Push_GP().GetGamePromotionData(true, 4, nullptr); },
                 {"AdSDKApi.GetPushDataJson(boolean true, int 4)"}},
        CallCase{"SendGamePromotionLog",
                 [] { Push_GP().SendGamePromotionLog(2, 917); },
                 {"AdSDKApi.SendGamePromotionLog(int 2, String \"917\")"}},
        CallCase{"CallPushEvent",
                 [] {
                     // Of this structure just the id is set, and just the id travels: Java gets 31
                     // and the separate second argument 5.
                     OrvaneSDKPUSH::GameShowData data;
                     data.id = 31;
                     Push_GP().CallPushEvent(data, 5);
                 },
                 {"AdSDKApi.CallPushEvent(int 31, int 5)"}},
        CallCase{"ShowAdAndVideo",
                 [] { Push_GP().ShowAdAndVideo(-6, nullptr); },
                 {"AdSDKApi.ShowWithCallbackName(int -6, String \"AdCallback_#\")"}},
        CallCase{
            "ShowBanner",
            [] { Push_GP().ShowBanner(1, "#FF102030", true, nullptr); },
            {"AdSDKApi.ShowBanner(int 1, String \"#FF102030\", boolean true, String \"BannerCallback_#\")"}},
        CallCase{"HideBanner", [] { Push_GP().HideBanner(); }, {"AdSDKApi.HideBanner()"}},
        CallCase{"GetBannerHeight", [] { Push_GP().GetBannerHeight(); }, {"AdSDKApi.getBannerHeight()"}},
        CallCase{"HasBannerShow", [] { Push_GP().HasBannerShow(); }, {"AdSDKApi.HasBannerShow()"}},
        CallCase{"hasAdType", [] { Push_GP().hasAdType(1); }, {"AdSDKApi.hasAdType(int 1)"}},
        CallCase{"canPlayToday", [] { Push_GP().canPlayToday(-4, 1); }, {"AdSDKApi.isLimit(int -4, int 1)"}},
        CallCase{"isVideoReady",
                 [] { Push_GP().isVideoReady(nullptr); },
                 {"AdSDKApi.isVideoReadyT(String \"isVideoReady__#\")"}},
        CallCase{"isAdReady",
                 [] { Push_GP().isAdReady(3, nullptr); },
                 {"AdSDKApi.isAdReadyT(int 3, String \"isAdReady___#\")"}},
        CallCase{
            "ShowNative",
            [] { Push_GP().ShowNative(7, 10, 20, 90, nullptr, 0x334455); },
            {"AdSDKApi.ShowNative(int 10, int 20, int 90, int 3359829, int 7, String \"NativeCallback_#\")"}},
        CallCase{"HideNative", [] { Push_GP().HideNative(); }, {"AdSDKApi.HideNative(boolean false)"}},
        CallCase{"canShowMoreGame", [] { Push_GP().canShowMoreGame(); }, {"AdSDKApi.canAppWallShow()"}},
        CallCase{"startMoreGame", [] { Push_GP().startMoreGame(); }, {"AdSDKApi.showAppWall()"}},
        CallCase{"checkCanVideoShowAsksNobody", [] { Push_GP().checkCanVideoShow(-1); }, {}},
        CallCase{"getVideoPosInfo", [] { Push_GP().getVideoPosInfo(); }, {"AdSDKApi.getVideoPosInfo()"}}),
    [](const auto& info) { return std::string(info.param.name); });

// UserService() has already drained the start-up call, so the lists hold the call under test
// alone. Java names often differ from the C++ ones: getHelp asks gethelpstr, and the sendFBEvent
// overload with a number goes to sendFBValueEvent. The rank calls use fixed receiver names without
// a number, so no '#' appears there. The bonus of 9000000000 does not fit in 32 bits and so shows
// that a Java long is used.
INSTANTIATE_TEST_SUITE_P(
    User, SdkCallOverJni,
    ::testing::Values(
        CallCase{"getNickName", [] { UserService().getNickName(); }, {"GPSDK.getNickName()"}},
        CallCase{"getChannelId", [] { UserService().getChannelId(); }, {"GPSDK.getChannelId()"}},
        CallCase{"getUid", [] { UserService().getUid(); }, {"GPSDK.getUid()"}},
        CallCase{
            "updateUserInfo",
            [] {
                // updateUserInfo() sends nothing unless this object exists. The table's function
                // cannot see the fixture's members, so it reaches the world through
                // World::Current().
                engine::World::Current().Create(kLinkObject);
                UserService().updateUserInfo("Ryū 🐉", "+44 20 7946 0000", nullptr);
            },
            {"GPSDK.updateUserInfo(String \"Ryū 🐉\", String \"+44 20 7946 0000\", String \"SDKLinkUI\")"}},
        CallCase{"getAdPage", [] { UserService().getAdPage(); }, {"GPSDK.getAdPage()"}},
        CallCase{"showMailDialog", [] { UserService().showMailDialog(); }, {"GPSDK.showMailDialog()"}},
        CallCase{"getNeverReadMailNum",
                 [] { UserService().getNeverReadMailNum(); },
                 {"GPSDK.getNeverReadMailNum()"}},
        CallCase{"getMailList",
                 [] { UserService().getMailList(nullptr); },
                 {"GPSDK.getAllMailListT(String \"getMailList_Callback_#\")"}},
        CallCase{"getHelp", [] { UserService().getHelp(); }, {"GPSDK.gethelpstr()"}},
        CallCase{"getAbout", [] { UserService().getAbout(); }, {"GPSDK.getaboutstr()"}},
        CallCase{"jumpToFBPage",
                 [] { UserService().jumpToFBPage("https://example.org/p"); },
                 {"GPSDK.jumpToFBPage(String \"https://example.org/p\")"}},
        CallCase{"sendGameRequest",
                 [] { UserService().sendGameRequest("Race me!", nullptr); },
                 {"GPSDK.sendGameRequest(String \"Race me!\", String \"App_Request_Facebook_Callback_#\")"}},
        CallCase{
            "shareFackbook",
            [] { UserService().shareFackbook(nullptr, "/tmp/shot.png"); },
            {"GPSDK.shareFBWithCallback(String \"/tmp/shot.png\", String \"Share_Facebook_Callback_#\")"}},
        CallCase{
            "showActivityDialog", [] { UserService().showActivityDialog(); }, {"GPSDK.showActivityDialog()"}},
        CallCase{"jumpToGP", [] { UserService().jumpToGP(); }, {"GPSDK.jumpToGP()"}},
        CallCase{"sendJoinGroupPageShow",
                 [] { UserService().sendJoinGroupPageShow(); },
                 {"GPSDK.sendJoinGroupPageShow()"}},
        CallCase{"isInstallFB", [] { UserService().isInstallFB(); }, {"GPSDK.isInstallFB()"}},
        CallCase{"exitGame", [] { UserService().exitGame(); }, {"GPSDK.exitGame()"}},
        CallCase{"uploadRankScore",
                 [] { UserService().uploadRankScore(1200, nullptr); },
                 {"GPSDK.uploadRankScoreT(int 1200, String \"OnUploadRankScoreResultReceiver\")"}},
        CallCase{"getRankData",
                 [] { UserService().getRankData(nullptr); },
                 {"GPSDK.getRanksDataT(String \"OnGetRankDataResultReceiver\")"}},
        CallCase{"getRemoteStringParam",
                 [] { UserService().getRemoteStringParam("skin", "red"); },
                 {"GPSDK.getRemoteStringParam(String \"skin\", String \"red\")"}},
        CallCase{"getRemoteBooleanParam",
                 [] { UserService().getRemoteBooleanParam("night", true); },
                 {"GPSDK.getRemoteBooleanParam(String \"night\", boolean true)"}},
        CallCase{"getRemoteLongParam",
                 [] { UserService().getRemoteLongParam("bonus", 9000000000LL); },
                 {"GPSDK.getRemoteLongParam(String \"bonus\", long 9000000000)"}},
        CallCase{"getRemoteDoubleParam",
                 [] { UserService().getRemoteDoubleParam("rate", 0.25); },
                 {"GPSDK.getRemoteDoubleParam(String \"rate\", double 0.25)"}},
        CallCase{"sendFBEvent",
                 [] { UserService().sendFBEvent("level_up"); },
                 {"GPSDK.sendFBEvent(String \"level_up\")"}},
        CallCase{"sendFBValueEvent",
                 [] { UserService().sendFBEvent("spend", 1.5); },
                 {"GPSDK.sendFBValueEvent(String \"spend\", double 1.5)"}},
        CallCase{"getCountry", [] { UserService().getCountry(); }, {"GPSDK.getCountryCode()"}},
        CallCase{"showToast",
                 [] { UserService().showToast("Gespeichert ✓"); },
                 {"GPSDK.showToastT(String \"Gespeichert ✓\")"}},
        CallCase{
            "showTestToast", [] { UserService().showTestToast("t"); }, {"GPSDK.showTestToast(String \"t\")"}},
        CallCase{"showTipsDialog",
                 [] { UserService().showTipsDialog("提示", "Sorry, Ad is not available"); },
                 {"GPSDK.showDialog(String \"提示\", String \"Sorry, Ad is not available\")"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike UserService(), this does not drain the recorder. The expected lists name one call each,
// so Init() must stay free of recorded Java calls or every case of the table fails.
OrvaneSDKANALY::Analy_GP& Analytics() {
    static OrvaneSDKANALY::Analy_GP analytics;
    analytics.Init();
    return analytics;
}

// The flag in the two stream calls reaches Java as an int, true as 1 and false as 0. The recorder
// prints string contents without escaping, so the JSON's own quotes appear bare inside the outer
// pair.
INSTANTIATE_TEST_SUITE_P(
    Analytics, SdkCallOverJni,
    ::testing::Values(
        CallCase{"SendLog",
                 [] { Analytics().SendLog("shop", "buy", "dragon-3"); },
                 {"Analystics.Send(String \"shop\", String \"buy\", String \"dragon-3\")"}},
        CallCase{"SendStreamEvent",
                 [] { Analytics().SendStreamEvent("player_Current_Level", "7", true); },
                 {"Analystics.sendStreamEvent(String \"player_Current_Level\", String \"7\", int 1)"}},
        CallCase{"SendStreamEventJson",
                 [] { Analytics().SendStreamEventJson("ad", R"({"pos":-6})", false); },
                 {"Analystics.SendStreamEventJson(String \"ad\", String \"{\"pos\":-6}\", int 0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// LogSender's functions are static and take no service, so one is placed in OrvaneControl::mLog
// before the call. It stays there afterwards; the fixture's Reset() calls deal with it. As with
// Analytics(), Init() must add no line to the recorder.
void WithPlayLog(const std::function<void()>& call) {
    OrvaneControl::mLog = std::make_shared<OrvaneSDKLOG::Log_GP>();
    OrvaneControl::mLog->Init();
    call();
}

using OrvaneSDKLOG::LogSender;

// The nested functions delay creating the service until the test runs, when the bridge is in
// place.
INSTANTIATE_TEST_SUITE_P(
    PlayLog, SdkCallOverJni,
    ::testing::Values(
        CallCase{"InitLog", [] { WithPlayLog([] { LogSender::InitLog(2); }); }, {"LogAPI.initLogT(int 2)"}},
        CallCase{"SendLog", [] { WithPlayLog([] { LogSender::SendLog(2); }); }, {"LogAPI.sendLog(int 2)"}},
        CallCase{"EveryField",
                 [] {
                     // The numbers run from 1 to 15 and the texts all differ, so a setter wired to
                     // another setter's Java method, or two values swapped, shows up as a wrong
                     // line. The expected list follows the same order as the calls.
                     WithPlayLog([] {
                         LogSender::setDeathScore(1);
                         LogSender::setDeathDistance(2);
                         LogSender::setDeathRoadName("Paddock");
                         // Java spells this method setDeathRevieveCount. JNI looks methods up by
                         // exact name, so the spelling in the expected line is part of the
                         // contract and must not be tidied on one side alone.
                         LogSender::setDeathReviveCount(3);
                         LogSender::setDeathItemCosts("a");
                         LogSender::setDeathDiamondNum(4);
                         LogSender::setDeathResult("b");
                         LogSender::setDeathItems("c");
                         LogSender::setDeathGameStar(5);
                         LogSender::setDeathCoinCollection(6);
                         LogSender::setDeathGameTime(7);
                         LogSender::setDeathPath("d");
                         LogSender::setDeathHeroId(8);
                         // Several consume setters share an ending with a death setter, such as
                         // DiamondNum, Distance, Path and HeroId. Their different values keep the
                         // pairs apart: 4 for the death diamonds, 13 for these.
                         LogSender::setConsumeItemId(9);
                         LogSender::setConsumeDistance(10);
                         LogSender::setConsumeMaxLevel(11);
                         LogSender::setConsumeCardNum(12);
                         LogSender::setConsumeDiamondNum(13);
                         LogSender::setConsumePath("e");
                         LogSender::setConsumeHeroId(14);
                         LogSender::setPageType(15);
                         LogSender::setPageFrom("f");
                         LogSender::setPageTo("g");
                         LogSender::setPageRemark("h");
                     });
                 },
                 {"LogAPI.setDeathScore(int 1)",
                  "LogAPI.setDeathDistance(int 2)",
                  "LogAPI.setDeathRoadName(String \"Paddock\")",
                  "LogAPI.setDeathRevieveCount(int 3)",
                  "LogAPI.setDeathItemCosts(String \"a\")",
                  "LogAPI.setDeathDiamondNum(int 4)",
                  "LogAPI.setDeathResult(String \"b\")",
                  "LogAPI.setDeathItems(String \"c\")",
                  "LogAPI.setDeathGameStar(int 5)",
                  "LogAPI.setDeathCoinCollection(int 6)",
                  "LogAPI.setDeathGameTime(int 7)",
                  "LogAPI.setDeathPath(String \"d\")",
                  "LogAPI.setDeathHeroId(int 8)",
                  "LogAPI.setConsumeItemId(int 9)",
                  "LogAPI.setConsumeDistance(int 10)",
                  "LogAPI.setConsumeMaxLevel(int 11)",
                  "LogAPI.setConsumeCardNum(int 12)",
                  "LogAPI.setConsumeDiamondNum(int 13)",
                  "LogAPI.setConsumePath(String \"e\")",
                  "LogAPI.setConsumeHeroId(int 14)",
                  "LogAPI.setPageType(int 15)",
                  "LogAPI.setPageFrom(String \"f\")",
                  "LogAPI.setPageTo(String \"g\")",
                  "LogAPI.setPageRemark(String \"h\")"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdkOverJni, StartUpHandsJavaTheActivityTheGettersAnswersAndTheReceiverName) {
    // The callback has to be in place before doInit(), because Java may ask the getter for its
    // answers while initAPI is still running.
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    // A local service is used because UserService() would drain the very call this test is about.
    OrvaneSDKUSER::User_GP user;
    user.doInit(nullptr);
    // The double asks the getter at once; the game's callback answers "" and score and level 1.
    EXPECT_EQ(Received(),
              (std::vector<std::string>{
                  "GPSDK.initAPI(Activity, boolean false, getter{String \"\", String "
                  "\"{\"score\":1,\"dropCount\":\"\",\"level\":1}\"}, String \"JavaCallback11\")"}));
}

// Answers are scripted as text and turned into the method's return type on the Java side, so each
// expectation covers the Java type as well as the way back.
TEST_F(SdkOverJni, AnswersReadBackWithTheirJavaTypes) {
    Script("setAnswer", JavaArgs{std::string("AdSDKApi.isLimit"), std::string("true")});
    Script("setAnswer", JavaArgs{std::string("AdSDKApi.getBannerHeight"), std::string("96")});
    // Larger than 32 bits on purpose: cut down to an int, 9000000001 would come back as 410065409.
    Script("setAnswer", JavaArgs{std::string("GPSDK.getRemoteLongParam"), std::string("9000000001")});
    // The dragon lies outside the basic plane: four bytes in UTF-8, a surrogate pair in a Java
    // string. It checks the conversion on the way back to C++.
    Script("setAnswer", JavaArgs{std::string("GPSDK.getNickName"), std::string("Ryū 🐉")});
    Push_GP push;
    // The question is turned round on the way: Java's isLimit says true, so canPlayToday() says
    // false.
    EXPECT_FALSE(push.canPlayToday(-4, 1));  // limited
    EXPECT_EQ(push.GetBannerHeight(), 96);
    EXPECT_EQ(push.getVideoPosInfo(), "");  // Java answered null
    OrvaneSDKUSER::User_GP& user = UserService();
    EXPECT_EQ(user.getRemoteLongParam("bonus", 1), 9000000001LL);
    EXPECT_EQ(user.getRemoteStringParam("skin", "red"), "red");  // Java kept the default
    EXPECT_EQ(user.getNickName(), "Ryū 🐉");
}

TEST_F(SdkOverJni, AShowAnswerWaitsForTheNextFrameAndReachesItsReceiver) {
    // The double answers while the call is still running, on the game's own thread.
    Script("setReply", JavaArgs{std::string("AdSDKApi.ShowWithCallbackName"), std::string("OnCD"),
                                std::string("1_12.5"), std::string("now")});
    std::vector<std::string> results;
    // The returned callback runs later, inside Frame(), when this function's own parameter is
    // gone. It therefore copies who, and refers to results, which lives until the end of the test.
    auto record = [&](const char* who) {
        return [&results, who](bool ok, PushType type, AdPlayResultCode code, int seconds) {
            results.push_back(std::string(who) + (ok ? " ok " : " failed ") + std::to_string(int(type)) +
                              " " + std::to_string(int(code)) + " " + std::to_string(seconds));
        };
    };
    // The static OrvaneSDK::ShowAdAndVideo() takes no service argument, so the push service is put
    // in place first.
    OrvaneControl::mPush = std::make_shared<Push_GP>();
    // "OnCD" with "1_12.5" is read as push type 1 and 12.5 seconds; the callback's int receives
    // 12, and the result code is 2. That gives "first failed 1 2 12".
    OrvaneSDK::ShowAdAndVideo(-1, record("first"));
    // Replaces the scripted reply for the second request. The first answer was already given
    // during its own call, so it keeps the old text.
    Script("setReply", JavaArgs{std::string("AdSDKApi.ShowWithCallbackName"), std::string("OnSuccess"),
                                std::string("1"), std::string("now")});
    OrvaneSDK::ShowAdAndVideo(-2, record("second"));
    // Both answers have been given by now, yet no callback has run: game code is never called back
    // from inside its own show request.
    EXPECT_TRUE(results.empty());
    Frame();
    // Each answer reached the receiver its request named.
    EXPECT_EQ(results, (std::vector<std::string>{"first failed 1 2 12", "second ok 1 0 0"}));
}

TEST_F(SdkOverJni, AnAnswerFromAJavaThreadWithForeignTextArrivesOnTheMainThread) {
    Script("setReply", JavaArgs{std::string("GPSDK.getAllMailListT"), std::string("OnResult"),
                                std::string("[\"邮件 📬\", \"Grüße\"]"), std::string("thread")});
    Script("setReply", JavaArgs{std::string("AdSDKApi.isVideoReadyT"), std::string("OnResult"),
                                std::string("1"), std::string("thread")});
    std::string mail;
    // An optional tells "not answered yet" apart from an answer of false.
    std::optional<bool> ready;
    std::thread::id answeredOn;
    UserService().getMailList([&](const std::string& text) {
        mail = text;
        answeredOn = std::this_thread::get_id();
    });
    Push_GP().isVideoReady([&](bool yes) { ready = yes; });
    // Both Java threads must have finished, or the count of two below would depend on timing.
    JoinJavaThreads();
    EXPECT_EQ(engine::NativeMessages::PendingCount(), 2u);
    // Queued but not handed over: the Java thread must not run the callback itself.
    EXPECT_TRUE(mail.empty());
    Frame();
    EXPECT_EQ(mail, "[\"邮件 📬\", \"Grüße\"]");
    // A default thread id names no thread, so this also fails if the callback never ran.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(ready, true);
}

TEST_F(SdkOverJni, AnUpdatedProfileIsAnsweredOnTheLinkObjectAndTheNextFrame) {
    Script("setReply", JavaArgs{std::string("GPSDK.updateUserInfo"), std::string("OnResult"),
                                std::string("{\"nickname\":\"Ryū\"}"), std::string("thread")});
    // This answer comes back to a named scene object and not to a numbered receiver, so the object
    // has to exist before the request is sent.
    world.Create(kLinkObject);
    std::optional<std::string> answer;
    UserService().updateUserInfo("Ryū", "", [&](const std::string& text) { answer = text; });
    JoinJavaThreads();
    EXPECT_FALSE(answer);
    Frame();
    EXPECT_EQ(answer, "{\"nickname\":\"Ryū\"}");
}

TEST_F(SdkOverJni, WithoutTheLinkObjectAProfileUpdateIsNotSentAndSaysWhy) {
    UserService().updateUserInfo("Ryū", "", [](const std::string&) {});
    // UserService() has emptied the recorder of its start-up call, so an empty list proves that
    // the update itself was held back.
    EXPECT_EQ(Received(), std::vector<std::string>{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no SDKLinkUI object to receive the answer"));
}

// The level is part of the expectation: lines at another level are left out of the comparison, so
// an error case says nothing about what was logged at Info.
struct SdkMessageCase {
    const char* name;
    const char* method;
    std::string data;
    engine::LogLevel level;
    std::vector<std::string> logged;
};

void PrintTo(const SdkMessageCase& c, std::ostream* out) {
    *out << c.name;
}

class SdkMessageFromJava : public SdkOverJni, public ::testing::WithParamInterface<SdkMessageCase> {};

// What the game does with these two is its log: each line must arrive whole, in order, on the
// main thread, foreign text intact.
TEST_P(SdkMessageFromJava, IsReadOnTheMainThreadAndLogged) {
    const SdkMessageCase& c = GetParam();
    // Init() alone makes the JavaCallback11 receiver that the message is addressed to; no service
    // has to be started for it.
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    Script("sendFromThread", JavaArgs{std::string("JavaCallback11"), std::string(c.method), c.data});
    // Read without joining threads, so sendFromThread must return after the message is queued.
    EXPECT_EQ(engine::NativeMessages::PendingCount(), 1u);
    Frame();
    std::vector<std::string> lines;
    // rfind(text, 0) == 0 is a starts-with test. It keeps unrelated log lines out, while the order
    // of the remaining ones still counts.
    for (const engine::LogLine& line : log.Lines())
        if (line.level == c.level && line.text.rfind(c.method, 0) == 0) lines.push_back(line.text);
    EXPECT_EQ(lines, c.logged);
}

// A good message is logged raw first and then as read: commonMethod adds one line with the method
// and its parameters, onGotPackListData adds one per entry of param, so two entries make three
// lines. "[1,2]" is valid JSON but no object, and the cut-off text is no JSON at all; both end in
// the same kind of error line.
INSTANTIATE_TEST_SUITE_P(
    Messages, SdkMessageFromJava,
    ::testing::Values(SdkMessageCase{"commonMethod",
                                     "commonMethod",
                                     R"({"method":"openShop","param":{"tab":"車","count":2}})",
                                     engine::LogLevel::Info,
                                     {R"(commonMethod:{"method":"openShop","param":{"tab":"車","count":2}})",
                                      R"(commonMethod:"openShop",{"tab":"車","count":2})"}},
                      SdkMessageCase{"commonMethodNotAnObject",
                                     "commonMethod",
                                     "[1,2]",
                                     engine::LogLevel::Error,
                                     {"commonMethod: '[1,2]' is not a JSON object"}},
                      SdkMessageCase{
                          "onGotPackListData",
                          "onGotPackListData",
                          R"({"param":{"starter":{"price":"0,99 €"},"vip":[1,2]}})",
                          engine::LogLevel::Info,
                          {R"(onGotPackListData:{"param":{"starter":{"price":"0,99 €"},"vip":[1,2]}})",
                           R"(onGotPackListData:starter={"price":"0,99 €"})", "onGotPackListData:vip=[1,2]"}},
                      SdkMessageCase{"onGotPackListDataBroken",
                                     "onGotPackListData",
                                     "{\"param\":",
                                     engine::LogLevel::Error,
                                     {"onGotPackListData: '{\"param\":' is not a JSON object"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stores what arrives so that the test can look afterwards. The test keeps its own shared pointer,
// since OrvaneSDK is handed the game as a shared object.
class RecordingGame : public SDKCallbackSub {
  public:
    void JumpPage(const std::string& data) override { pages.push_back(data); }
    void OnMailCountChanged(int count) override { mailCounts.push_back(count); }
    std::vector<std::string> pages;
    std::vector<int> mailCounts;
};

TEST_F(SdkOverJni, SdkEventsSentFromJavaThreadsReachTheGameCallback) {
    auto game = std::make_shared<RecordingGame>();
    OrvaneSDK::Init(game);
    Script("sendFromThread",
           JavaArgs{std::string("JavaCallback11"), std::string("jumpPage"), std::string("商店")});
    Script("sendFromThread",
           JavaArgs{std::string("JavaCallback11"), std::string("onMailCountChanged"), std::string("3")});
    // Sent last and addressed to nobody. It must end as a warning in the same frame, without
    // disturbing the two messages before it.
    Script("sendFromThread",
           JavaArgs{std::string("NoSuchObject"), std::string("OnResult"), std::string("x")});
    Frame();
    EXPECT_EQ(game->pages, std::vector<std::string>{"商店"});
    // Java sent the text "3"; the game receives it as a number.
    EXPECT_EQ(game->mailCounts, std::vector<int>{3});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no active object named 'NoSuchObject'"));
}

TEST_F(SdkOverJni, AThrowingJavaSideIsLoggedAndAnsweredAsTheBridgeSays) {
    // The three scripted exceptions stand side by side; a later setThrowing does not replace an
    // earlier one.
    Script("setThrowing", JavaArgs{std::string("AdSDKApi.isVideoReadyT")});
    Script("setThrowing", JavaArgs{std::string("AdSDKApi.getVideoPosInfo")});
    Script("setThrowing", JavaArgs{std::string("AdSDKApi.hasAdType")});
    std::optional<bool> ready;
    Push_GP push;
    push.isVideoReady([&](bool yes) { ready = yes; });
    EXPECT_EQ(ready, true);  // a call that throws takes the SDK as ready
    EXPECT_EQ(push.getVideoPosInfo(), "");
    EXPECT_FALSE(push.hasAdType(1));
    // The text stops before the receiver's number, which differs from run to run.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdSDKApi.isVideoReadyT(\"isVideoReady__"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "threw java.lang.IllegalStateException"));
    // With an exception still pending, most further JNI calls on this thread would not be allowed.
    EXPECT_FALSE(TestJvm::Env()->ExceptionCheck());
    Frame();  // the dropped receiver gets nothing later
    EXPECT_EQ(engine::NativeMessages::PendingCount(), 0u);
}

TEST_F(SdkOverJni, WithoutTheSdkClassesEveryCallAnswersAbsent) {
    // Same virtual machine, other package: the bridge works, but no SDK class can be found under
    // com/nowhere. The fixture's TearDown() removes this bridge like the usual one.
    engine::JavaBridge::SetCurrent(std::make_shared<platform::android::JniJavaStaticCalls>(
        std::make_shared<platform::android::VmEnvSource>(TestJvm::Vm()), "com/nowhere"));
    Push_GP push;
    std::vector<std::string> results;
    push.ShowAdAndVideo(-1, [&](bool ok, PushType, AdPlayResultCode code, int) {
        results.push_back(std::string(ok ? "ok " : "failed ") + std::to_string(int(code)));
    });
    // Checked without a Frame(): when the request cannot reach Java, the failure is reported
    // during the call, with result code 7.
    EXPECT_EQ(results, std::vector<std::string>{"failed 7"});
    EXPECT_FALSE(push.hasAdType(1));
    EXPECT_EQ(push.GetBannerHeight(), 0);
    // A service of its own, so that the shared one behind UserService() is not started on this
    // bridge.
    OrvaneSDKUSER::User_GP user;
    user.doInit(nullptr);
    // The caller's default of 17 comes back when Java cannot be asked.
    EXPECT_EQ(user.getRemoteLongParam("bonus", 17), 17);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no Java class com/nowhere/AdSDKApi"));
}

}  // namespace
