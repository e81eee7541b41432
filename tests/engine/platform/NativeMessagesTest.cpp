/*
 * Follows messages from native code to game objects. Send puts an object name, a method name and a
 * text argument in a queue; Deliver later looks up the object and runs the handler registered
 * under that method name. Deliver returns how many messages reached a handler, and problems become
 * log entries instead of stopping the rest. The queue is static, so the fixture empties it before
 * and after each test.
 */
#include "engine/platform/NativeMessages.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Keeps the arguments it was given in order of arrival, so tests can check both content and
// sequence.
class Receiver : public Component {
  public:
    void Awake() override {
        RegisterMessage("OnSuccess", [this](const std::string& argument) { received.push_back(argument); });
    }
    std::vector<std::string> received;
};

class NativeMessagesTest : public ::testing::Test {
  protected:
    void SetUp() override { NativeMessages::Clear(); }
    void TearDown() override { NativeMessages::Clear(); }
    World world;
};

}  // namespace

TEST_F(NativeMessagesTest, QueuedUntilDeliveredThenReachTheNamedObject) {
    Receiver* receiver = world.Create("AdReceiver_638448111302500000")->AddComponent<Receiver>();
    // A second object with the same handler shows that the name alone selects the target.
    world.Create("Other")->AddComponent<Receiver>();
    NativeMessages::Send("AdReceiver_638448111302500000", "OnSuccess", "{\"type\":1}");
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_EQ(NativeMessages::PendingCount(), 1u);

    EXPECT_EQ(NativeMessages::Deliver(), 1);
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"{\"type\":1}"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
    EXPECT_TRUE(world.Find("Other")->GetComponent<Receiver>()->received.empty());
}

TEST_F(NativeMessagesTest, UnknownObjectOrMethodIsAWarning) {
    world.Create("AdReceiver")->AddComponent<Receiver>();
    // The capture has to exist before the messages are sent and delivered, or their warnings would
    // be missed.
    LogCapture log;
    NativeMessages::Send("Nobody", "OnSuccess", "x");
    // Here the object exists but has no handler of that name; neither this message nor the
    // previous one counts as delivered.
    NativeMessages::Send("AdReceiver", "OnFail", "x");
    EXPECT_EQ(NativeMessages::Deliver(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nobody"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OnFail"));
}

TEST_F(NativeMessagesTest, InactiveObjectDoesNotReceive) {
    GameObject* object = world.Create("AdReceiver");
    Receiver* receiver = object->AddComponent<Receiver>();
    // The handler stays registered, so it is the inactive state that blocks the message and causes
    // the warning.
    object->SetActive(false);
    LogCapture log;
    NativeMessages::Send("AdReceiver", "OnSuccess", "x");
    NativeMessages::Deliver();
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AdReceiver"));
}

// A handler that answers with another message must not loop inside one delivery.
TEST_F(NativeMessagesTest, MessagesSentWhileDeliveringWaitForTheNextDelivery) {
    Receiver* receiver = world.Create("Echo")->AddComponent<Receiver>();
    receiver->RegisterMessage("Ping",
                              [](const std::string&) { NativeMessages::Send("Echo", "OnSuccess", "pong"); });
    NativeMessages::Send("Echo", "Ping", "");
    // Runs Ping, whose handler queues the pong. That reply is left for the second Deliver, so two
    // objects answering each other cannot keep one call busy forever.
    NativeMessages::Deliver();
    EXPECT_TRUE(receiver->received.empty());
    NativeMessages::Deliver();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"pong"}));
}

TEST_F(NativeMessagesTest, AThrowingHandlerIsLoggedAndDeliveryGoesOn) {
    Receiver* receiver = world.Create("Target")->AddComponent<Receiver>();
    receiver->RegisterMessage("Bad", [](const std::string&) { throw std::runtime_error("broken answer"); });
    LogCapture log;
    NativeMessages::Send("Target", "Bad", "");
    // Queued behind the throwing message, so it arrives only if the exception is caught for each
    // message separately.
    NativeMessages::Send("Target", "OnSuccess", "after");
    NativeMessages::Deliver();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken answer"));
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"after"}));
}
