/*
 * Checks the queue that carries messages from native code to components. Send, callable from any
 * thread, only stores an object name, a method name and a text; Deliver, or the start of
 * World::Step, looks up the object and calls the handler registered under that method. Whatever is
 * sent during a delivery or an Update waits for the next one. The queue is shared by the whole
 * process, so the fixture empties it around each test.
 */
#include "engine/platform/NativeMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/FrameTime.h"

using namespace engine;

namespace {

// Keeps the arguments it gets in order of arrival. The tests deliver without stepping the world
// first, so they rely on Awake having registered the handler by the time AddComponent returns.
class Receiver : public Component {
  public:
    void Awake() override {
        RegisterMessage("OnSuccess", [this](const std::string& argument) { received.push_back(argument); });
    }
    std::vector<std::string> received;
};

// Reads what the receiver has at its own Update, and answers with a message of its own.
class SendsFromUpdate : public Component {
  public:
    void Update() override {
        // Recorded before sending, so the number shows what had been handed over by the time this
        // Update ran.
        seen.push_back(receiver->received.size());
        NativeMessages::Send("AdReceiver", "OnSuccess", "from update " + std::to_string(seen.size()));
    }
    Receiver* receiver = nullptr;
    std::vector<size_t> seen;
};

// Messages left over from one test could reach an object of the same name in the next, hence the
// clearing on both sides. The world is built anew for each test.
class NativeMessagesTest : public ::testing::Test {
  protected:
    void SetUp() override { NativeMessages::Clear(); }
    void TearDown() override { NativeMessages::Clear(); }
    World world;
};

}  // namespace

TEST_F(NativeMessagesTest, QueuedUntilDeliveredThenReachTheNamedObject) {
    Receiver* receiver = world.Create("AdReceiver_638448111302500000")->AddComponent<Receiver>();
    // Has a handler for the same method, so only the object name keeps the message away from it.
    world.Create("Other")->AddComponent<Receiver>();
    NativeMessages::Send("AdReceiver_638448111302500000", "OnSuccess", "{\"type\":1}");
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_EQ(NativeMessages::PendingCount(), 1u);

    // The result counts the messages that reached a handler; in the next test two messages without
    // one give 0.
    EXPECT_EQ(NativeMessages::Deliver(), 1);
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"{\"type\":1}"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
    EXPECT_TRUE(world.Find("Other")->GetComponent<Receiver>()->received.empty());
}

TEST_F(NativeMessagesTest, UnknownObjectOrMethodIsAWarning) {
    world.Create("AdReceiver")->AddComponent<Receiver>();
    LogCapture log;
    NativeMessages::Send("Nobody", "OnSuccess", "x");
    NativeMessages::Send("AdReceiver", "OnFail", "x");
    // Neither message is put back: each is reported once, naming the part that was not found.
    EXPECT_EQ(NativeMessages::Deliver(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nobody"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OnFail"));
}

TEST_F(NativeMessagesTest, InactiveObjectDoesNotReceive) {
    GameObject* object = world.Create("AdReceiver");
    Receiver* receiver = object->AddComponent<Receiver>();
    // The handler stays registered; being inactive is what keeps the message from it, and the
    // warning names the object.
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
    // The answer goes to the same object while its Ping is still being delivered, the case in
    // which a queue read until empty would pick it up at once.
    receiver->RegisterMessage("Ping",
                              [](const std::string&) { NativeMessages::Send("Echo", "OnSuccess", "pong"); });
    NativeMessages::Send("Echo", "Ping", "");
    NativeMessages::Deliver();
    EXPECT_TRUE(receiver->received.empty());
    NativeMessages::Deliver();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"pong"}));
}

TEST_F(NativeMessagesTest, AThrowingHandlerIsLoggedAndDeliveryGoesOn) {
    Receiver* receiver = world.Create("Target")->AddComponent<Receiver>();
    // The exception has to be caught for each message, so that the one queued behind it still
    // arrives.
    receiver->RegisterMessage("Bad", [](const std::string&) { throw std::runtime_error("broken answer"); });
    LogCapture log;
    NativeMessages::Send("Target", "Bad", "");
    NativeMessages::Send("Target", "OnSuccess", "after");
    NativeMessages::Deliver();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken answer"));
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"after"}));
}

// Native code answers from a thread of its own; nothing but the world's next step hands the
// answers over, in the order sent, on the thread that steps the world, and only once.
TEST_F(NativeMessagesTest, AMessageSentFromAnotherThreadArrivesOnTheNextStep) {
    Receiver* receiver = world.Create("AdReceiver")->AddComponent<Receiver>();
    std::vector<std::thread::id> receivedOn;
    // The vectors need no lock: the handler runs on the thread that steps the world, and the
    // native thread touches only the queue.
    receiver->RegisterMessage("OnFail", [&](const std::string& argument) {
        receiver->received.push_back(argument);
        receivedOn.push_back(std::this_thread::get_id());
    });
    std::thread native([] {
        NativeMessages::Send("AdReceiver", "OnFail", "first");
        NativeMessages::Send("AdReceiver", "OnFail", "second");
    });
    // Once the thread has been joined both messages are surely queued, so an empty receiver means
    // they are waiting, not late.
    native.join();
    EXPECT_TRUE(receiver->received.empty()) << "delivered before the world stepped";

    world.Step(kFrame);
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"first", "second"}));
    // Two copies of this thread's id, one for each message.
    EXPECT_EQ(receivedOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
    world.Step(kFrame);
    EXPECT_EQ(receiver->received.size(), 2u) << "a message was delivered twice";
}

// The answers queued before a frame are in place before its Update reads them; one sent during
// the frame waits for the next.
TEST_F(NativeMessagesTest, EachStepHandsTheQueueOverBeforeItsUpdates) {
    Receiver* receiver = world.Create("AdReceiver")->AddComponent<Receiver>();
    auto* sender = world.Create("Sender")->AddComponent<SendsFromUpdate>();
    sender->receiver = receiver;
    NativeMessages::Send("AdReceiver", "OnSuccess", "before");
    world.Step(kFrame);
    world.Step(kFrame);
    // The first step hands over "before", so Update sees 1 and sends its first answer. The second
    // step delivers that, so Update sees 2. The answer sent then is still queued at the end, which
    // is why it is not among the received texts.
    EXPECT_EQ(sender->seen, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"before", "from update 1"}));
}
