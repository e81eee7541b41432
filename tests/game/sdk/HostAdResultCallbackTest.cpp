/*
 * Sends native ad messages to named objects and checks the typed results that the receiver
 * component passes on. A message is addressed by object name and method and carries a string,
 * which the receiver parses into an ad type and, for some methods, seconds. Send only queues; the
 * callback runs on Deliver or during a Frame. The later tests cover receivers made by
 * CreateForShow, which remove themselves after answering, and by CreateForFlag, which stay for
 * further messages.
 */
#include "game/sdk/HostAdResultCallback.h"

#include "SdkTestSupport.h"
#include "engine/core/Log.h"
#include "game/sdk/OnStringResult.h"
#include "tests/support/CaseNames.h"

using OrvaneSDKPUSH::AdPlayResultCode;
using OrvaneSDKPUSH::PushType;

namespace {

// Seconds are a float at this level, before the game's callback cuts them to whole numbers. Exact
// equality works because the values used, 12.5 and 7.25, have exact binary forms.
struct Received {
    bool success;
    PushType type;
    AdPlayResultCode code;
    float seconds;
    bool operator==(const Received&) const = default;
};

// One message as the native side would send it, with the result it must produce and a text that
// must turn up in the log.
struct MessageCase {
    const char* method;
    const char* data;
    Received expected;
    const char* logged;
};

void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.method << "(\"" << c.data << "\")";
}

class HostAdResultCallbackTest : public SdkTest, public ::testing::WithParamInterface<MessageCase> {
  protected:
    HostAdResultCallback* MakeReceiver(const std::string& name) {
        auto* receiver = world.Create(name)->AddComponent<HostAdResultCallback>();
        // Results are collected in a list, not a single variable, so a message that is handled
        // twice or not at all shows up in its size.
        receiver->OnResultEvt = [this](bool s, PushType t, AdPlayResultCode c, float sec) {
            results.push_back({s, t, c, sec});
        };
        return receiver;
    }
    std::vector<Received> results;
};

}  // namespace

TEST_P(HostAdResultCallbackTest, MessageBecomesTypedResult) {
    const MessageCase& c = GetParam();
    MakeReceiver("AdCallback_1");
    // Capture has to start before delivery, since the receiver logs while it handles the message.
    engine::LogCapture log;
    engine::NativeMessages::Send("AdCallback_1", c.method, c.data);
    engine::NativeMessages::Deliver();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.expected);
    // Messages are logged at Error level even when they report success.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
}

// The number in the data selects the type: 0 is AD, 1 is Video and 3 is OrvaneWall. OnCD and
// OnOrvaneWallReward add seconds after an underscore, so 3_7.25 becomes OrvaneWall with 7.25.
// OnVIPSkip counts as a success and is logged as OnSuccess, with only its result code telling it
// apart.
INSTANTIATE_TEST_SUITE_P(
    EveryReceiverMethod, HostAdResultCallbackTest,
    ::testing::Values(
        MessageCase{"OnSuccess", "1", {true, PushType::Video, AdPlayResultCode::成功, 0}, "OnSuccess"},
        MessageCase{"OnVIPSkip", "1", {true, PushType::Video, AdPlayResultCode::VIP跳过, 0}, "OnSuccess"},
        MessageCase{"OnFail", "0", {false, PushType::AD, AdPlayResultCode::未知, 0}, "OnFail"},
        MessageCase{"OnSkip", "1", {false, PushType::Video, AdPlayResultCode::跳过, 0}, "OnSkip"},
        MessageCase{"OnNoData", "1", {false, PushType::Video, AdPlayResultCode::无数据, 0}, "OnNoData"},
        MessageCase{
            "OnPlaying", "1", {false, PushType::Video, AdPlayResultCode::其他广告播放中, 0}, "OnPlaying"},
        MessageCase{"OnLimit", "1", {false, PushType::Video, AdPlayResultCode::上限, 0}, "OnLimit"},
        MessageCase{"OnCD", "1_12.5", {false, PushType::Video, AdPlayResultCode::CD, 12.5f}, "OnCD:1_12.5"},
        MessageCase{"OnOrvaneWallReward",
                    "3_7.25",
                    {true, PushType::OrvaneWall, AdPlayResultCode::成功, 7.25f},
                    "OnOrvaneWallReward:3_7.25"}),
    CaseNames::ByField(&MessageCase::method));

TEST_F(SdkTest, UnreadableDataRunsNoCallback) {
    int runs = 0;
    auto* receiver = world.Create("AdCallback_2")->AddComponent<HostAdResultCallback>();
    receiver->OnResultEvt = [&](bool, PushType, AdPlayResultCode, float) { ++runs; };
    engine::LogCapture log;
    // The whole string has to be a number: 1x is refused even though it begins with a valid one.
    for (const char* bad : {"", "Video", "1x"}) receiver->OnSuccess(bad);
    // In turn: no separator, no seconds, no type, a type that is not a number, and seconds that
    // are not a number. The last needs its own check because common float parsers accept nan.
    for (const char* bad : {"1", "1_", "_12.5", "a_1", "1_nan"}) receiver->OnCD(bad);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a number"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not type_seconds"));
}

TEST_F(SdkTest, ReceiverDescribesItself) {
    auto* receiver = world.Create("AdCallback_3")->AddComponent<HostAdResultCallback>();
    EXPECT_EQ(receiver->toString(), "[HostAdResultCallback]");
}

// The game's callback takes whole seconds; the receiver component goes, its object stays.
TEST_F(SdkTest, ShowReceiverTruncatesSecondsAndRemovesItself) {
    std::vector<std::tuple<bool, PushType, AdPlayResultCode, int>> got;
    std::string name = HostAdResultCallback::CreateForShow(
        "AdCallback_",
        [&](bool s, PushType t, AdPlayResultCode c, int sec) { got.emplace_back(s, t, c, sec); });
    // Tests only the prefix, since the rest of the name depends on the clock. The returned name is
    // the address for the message below.
    EXPECT_EQ(name.rfind("AdCallback_", 0), 0u);
    engine::NativeMessages::Send(name, "OnCD", "1_12.5");
    Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::make_tuple(false, PushType::Video, AdPlayResultCode::CD, 12));
    // The object is looked up by name after the answer, which shows that only the component has
    // gone. A further message to that name would find no receiver on it.
    engine::GameObject* object = world.Find(name);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<HostAdResultCallback>(), nullptr);
}

TEST_F(SdkTest, FlagReceiverPassesOnlySuccessAndStays) {
    std::vector<bool> got;
    std::string name =
        HostAdResultCallback::CreateForFlag("BannerCallback_", [&](bool s) { got.push_back(s); });
    // The two messages go out in separate frames, so the second can be received only if the
    // component outlived the first. The callback gets just the success flag; type and code are
    // dropped.
    engine::NativeMessages::Send(name, "OnSuccess", "0");
    Frame();
    engine::NativeMessages::Send(name, "OnFail", "0");
    Frame();
    EXPECT_EQ(got, (std::vector<bool>{true, false}));
    EXPECT_NE(world.Find(name)->GetComponent<HostAdResultCallback>(), nullptr);
}

// A virtual clock does not move within a frame; each request must still get its own receiver.
TEST_F(SdkTest, TwoRequestsInOneTickGetDistinctReceivers) {
    std::vector<int> order;
    std::string first = HostAdResultCallback::CreateForShow(
        "AdCallback_", [&](bool, PushType, AdPlayResultCode, int) { order.push_back(1); });
    std::string second = HostAdResultCallback::CreateForShow(
        "AdCallback_", [&](bool, PushType, AdPlayResultCode, int) { order.push_back(2); });
    EXPECT_NE(first, second);
    // Sent in the reverse order of creation. The result 2, 1 shows both that each message reached
    // its own callback and that delivery follows the order of sending.
    engine::NativeMessages::Send(second, "OnSuccess", "1");
    engine::NativeMessages::Send(first, "OnSkip", "1");
    Frame();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(SdkTest, ReceiverNameIsPrefixAndLocalTicks) {
    // The virtual clock stands still between the two readings, so the ticks in the name can be
    // compared exactly. This is the first receiver at that tick, so its name has nothing after the
    // ticks.
    engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2030, 1, 1, 0, 0, 0}), 3600);
    // The callback may be null here because no message is ever sent to this receiver.
    std::string name = HostAdResultCallback::CreateForShow("AdCallback_", nullptr);
    EXPECT_EQ(name, "AdCallback_" + std::to_string(engine::Clock::LocalNow().ticks));
}

TEST_F(SdkTest, StringResultOnTheLinkObjectRemovesOnlyItself) {
    std::vector<std::string> got;
    engine::GameObject* link = world.Create("SDKLinkUI");
    // The component is added to an object that already belongs to the scene, so after its one
    // answer it must remove itself and leave the object alone.
    link->AddComponent<OnStringResult>()->callback = [&](const std::string& d) { got.push_back(d); };
    engine::NativeMessages::Send("SDKLinkUI", "OnResult", "Rider");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"Rider"}));
    // Compares the pointer and not just the name, so a new object under the same name would fail.
    ASSERT_EQ(world.Find("SDKLinkUI"), link);
    EXPECT_EQ(link->GetComponent<OnStringResult>(), nullptr);
}
