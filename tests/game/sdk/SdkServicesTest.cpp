/*
 * Checks the SDK services for analytics, play logs and user data, and the way back from Java into
 * the game. Outgoing calls end in the recording double, where their text is compared. Incoming
 * ones are messages to the object "JavaCallback11", which exists once OrvaneSDK::Init has run and
 * passes them on to the callback given to Init. They are handled on the next frame, so a test
 * sends first, steps the world and then reads the events.
 */
#include <regex>

#include "SdkTestSupport.h"
#include "engine/core/Log.h"
#include "game/sdk/Analy_GP.h"
#include "game/sdk/IPush.h"
#include "game/sdk/LogSender.h"
#include "game/sdk/Log_GP.h"
#include "game/sdk/Push_GP.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/SDKCallbackSub.h"
#include "game/sdk/SDKGetter.h"
#include "game/sdk/User.h"
#include "game/sdk/User_Editor.h"
#include "game/sdk/User_GP.h"

namespace {

// Records what the SDK tells the game.
class RecordingCallback : public SDKCallbackSub {
  public:
    void OnMailCountChanged(int count) override { events.push_back("mail " + std::to_string(count)); }
    void UseUIMode(int modeId) override { events.push_back("mode " + std::to_string(modeId)); }
    void JumpPage(const std::string& data) override { events.push_back("jump " + data); }
    // The first argument isn't recorded, so tests see only the items. Each item becomes an event
    // of its own, for example "item 5x2 type 1" for two of item 5.
    void OnGotServerData(const std::string&, const std::vector<OrvaneSDKUSER::GRewardItem>& items) override {
        for (const auto& item : items)
            events.push_back("item " + std::to_string(item.itemId) + "x" + std::to_string(item.count) +
                             " type " + std::to_string(static_cast<int>(item.type)));
    }
    // Events are kept in order of arrival, so tests can check the sequence as well as the content.
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SdkTest, AnalyticsCallsTheirJavaMethods) {
    auto java = PlugJava();
    OrvaneSDKANALY::Analy_GP analy;
    // Init must make no Java call of its own, as the expected list starts with Send.
    analy.Init();
    analy.SendLog("shop", "open", "first");
    analy.SendStreamEvent("player_Current_Level", "12", true);
    analy.SendStreamEventJson("level", "{\"n\":1}", false);
    // The bool flags arrive in Java as the integers 1 and 0. The recorded text doesn't escape
    // quotes inside an argument, so the JSON shows up with its bare inner quotes.
    EXPECT_EQ(java->calls, (std::vector<std::string>{
                               "Analystics.Send(\"shop\", \"open\", \"first\")",
                               "Analystics.sendStreamEvent(\"player_Current_Level\", \"12\", 1)",
                               "Analystics.SendStreamEventJson(\"level\", \"{\"n\":1}\", 0)",
                           }));
}

TEST_F(SdkTest, AnalyticsWithoutItsClassSendsNothing) {
    auto java = PlugJava();
    // Only the ad class exists now, so the analytics class is absent and both Init and the event
    // must stay silent.
    java->classes = {"AdSDKApi"};
    OrvaneSDKANALY::Analy_GP analy;
    analy.Init();
    analy.SendStreamEvent("x", "", false);
    EXPECT_TRUE(java->calls.empty());
}

TEST_F(SdkTest, PlayLogCallsTheirJavaMethods) {
    auto java = PlugJava();
    // LogSender has only static calls here and is never handed a service, so the one to use is set
    // in OrvaneControl before the first call.
    OrvaneControl::mLog = std::make_shared<OrvaneSDKLOG::Log_GP>();
    OrvaneSDKLOG::LogSender::Init();
    OrvaneSDKLOG::LogSender::InitLog(2);
    OrvaneSDKLOG::LogSender::setDeathScore(950);
    OrvaneSDKLOG::LogSender::setDeathRoadName("Paddock");
    OrvaneSDKLOG::LogSender::setPageRemark("shop");
    OrvaneSDKLOG::LogSender::SendLog(2);
    // LogSender::Init leaves no trace in the list; it is InitLog that makes the initLogT call.
    EXPECT_EQ(java->calls, (std::vector<std::string>{
                               "LogAPI.initLogT(2)",
                               "LogAPI.setDeathScore(950)",
                               "LogAPI.setDeathRoadName(\"Paddock\")",
                               "LogAPI.setPageRemark(\"shop\")",
                               "LogAPI.sendLog(2)",
                           }));
}

TEST_F(SdkTest, EditorUserGivesFixedAnswers) {
    EXPECT_EQ(OrvaneSDKUSER::User::getUid(), "123456789");
    EXPECT_EQ(OrvaneSDKUSER::User::getChannelId(), "9999999");
    EXPECT_EQ(OrvaneSDKUSER::User::getNickName(), "pc");
    EXPECT_EQ(OrvaneSDKUSER::User::getHelp(), "help_pc");
    EXPECT_EQ(OrvaneSDKUSER::User::getAbout(), "about_pc");
    EXPECT_EQ(OrvaneSDKUSER::User::getCountry(), "CN");
    // There is no remote value on the desktop, so the caller's own default of 17 comes back.
    EXPECT_EQ(OrvaneSDKUSER::User::getRemoteLongParam("k", 17), 17);
}

TEST_F(SdkTest, AndroidUserStartsTheSdkAndReadsBack) {
    auto java = PlugJava();
    // Nine billion doesn't fit in 32 bits, so the value survives only if it stays 64 bits wide all
    // the way.
    java->longs["GPSDK.getRemoteLongParam"] = 9000000000LL;
    java->strings["GPSDK.getNickName"] = "Rider";
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());  // the desktop user service
    OrvaneSDKUSER::User_GP user;
    // The capture has to exist before doInit, which writes the line checked below.
    engine::LogCapture log;
    user.doInit(world.Find("JavaCallback11")->GetComponent<SDKCallbackInf>());
    // This line is logged at Error level during an ordinary start, so it doesn't mean that the
    // start failed.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "isHorizontal=False"));
    EXPECT_EQ(user.getNickName(), "Rider");
    EXPECT_EQ(user.getRemoteLongParam("bonus", 1), 9000000000LL);
    user.getMailList(nullptr);
    // This request uses a fixed receiver name, while the mail list request gets a new name with a
    // number at the end.
    user.uploadRankScore(77, nullptr);
    std::vector<std::string> calls;
    // Only digits after an underscore are replaced, so the 11 in "JavaCallback11" stays as it is.
    for (const std::string& call : java->calls)
        calls.push_back(std::regex_replace(call, std::regex("_[0-9]+\""), "_#\""));
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "GPSDK.initAPI(<activity>, false, <SDKGetterInf>, \"JavaCallback11\")",
                         "GPSDK.getNickName()",
                         "GPSDK.getRemoteLongParam(\"bonus\", 1L)",
                         "GPSDK.getAllMailListT(\"getMailList_Callback_#\")",
                         "GPSDK.uploadRankScoreT(77, \"OnUploadRankScoreResultReceiver\")",
                     }));
}

TEST_F(SdkTest, SdkCallsReachTheGameCallback) {
    auto game = std::make_shared<RecordingCallback>();
    OrvaneSDK::Init(game);
    const std::string receiver = "JavaCallback11";
    engine::NativeMessages::Send(receiver, "onMailCountChanged", "3");
    engine::NativeMessages::Send(receiver, "UseUIMode", "2");
    engine::NativeMessages::Send(receiver, "jumpPage", "shop");
    engine::NativeMessages::Send(receiver, "giveUserReward",
                                 R"([{"itemId":5,"count":2,"typeId":0,"type":1}])");
    // The last two messages carry text that can't be read as a number or as a list. Each must be
    // logged and dropped without an event and without disturbing the good messages before it.
    engine::NativeMessages::Send(receiver, "onMailCountChanged", "three");
    engine::NativeMessages::Send(receiver, "reduceUserItems", "not json");
    // Creating the capture after the sends is early enough, because the messages are parsed only
    // during Frame().
    engine::LogCapture log;
    Frame();
    EXPECT_EQ(game->events, (std::vector<std::string>{"mail 3", "mode 2", "jump shop", "item 5x2 type 1"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "three"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a list of reward items"));
}

TEST_F(SdkTest, GetterAnswersFromTheGameCallback) {
    SDKGetter getter;
    // Before Init there is no game callback to ask, so the getter must answer with empty text.
    EXPECT_EQ(getter.getUserData(), "");
    OrvaneSDK::Init(std::make_shared<SDKCallbackSub>());
    // The text is compared as a whole, so the order of the keys matters too.
    EXPECT_EQ(getter.GetActivityNeedDataJson(), R"({"score":1,"dropCount":"","level":1})");
}

TEST_F(SdkTest, NotImplementedNamesMethodAndPlatform) {
    // The subclass adds nothing, so the platform tag GP in the message comes from Push_GP. The
    // method name in the message is simply the text passed in.
    class Stub : public OrvaneSDKPUSH::Push_GP {};
    engine::LogCapture log;
    Stub().printNotImpl("ShowNative2");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShowNative2方法在平台(GP)没有实现"));
}
