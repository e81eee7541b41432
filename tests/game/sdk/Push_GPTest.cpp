/*
 * Checks how Push_GP turns each ad and promotion request into a static Java call, and how the
 * answers come back. The fixture plugs in a recording double: a test fills its answer tables, or
 * names a missing class or a refused call, then uses push and reads the recorded calls or callback
 * results. Some answers are returned directly, while readiness answers arrive as messages to a
 * receiver object and need a Frame() first. Failures are expected at once, before a frame has run.
 */
#include "game/sdk/Push_GP.h"

#include <regex>

#include "SdkTestSupport.h"
#include "game/sdk/OnStringResult.h"

using namespace OrvaneSDKPUSH;

namespace {

class Push_GPTest : public SdkTest {
  protected:
    // The base resets the SDK's shared state first, so the double is plugged into a fresh setup.
    void SetUp() override {
        SdkTest::SetUp();
        java = PlugJava();
    }
    // The receiver names carry ticks; compare them by prefix.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        // Only digits between an underscore and a closing quote are replaced, so "AdCallback_123"
        // becomes "AdCallback_#" while plain numeric arguments stay. With two underscores only the
        // last one is part of the match, which is why "isVideoReady__#" keeps both.
        for (const std::string& call : java->calls)
            out.push_back(std::regex_replace(call, std::regex("_[0-9]+\""), "_#\""));
        return out;
    }
    // The bridge uses this same object, so a table changed in the middle of a test applies to the
    // next call.
    std::shared_ptr<RecordingJavaCalls> java;
    Push_GP push;
};

}  // namespace

// Null callbacks are passed on purpose: each request must still reach Java. No answer table is
// filled, because only the call text matters here.
TEST_F(Push_GPTest, EveryOperationMakesItsJavaCallWithArgumentsInOrder) {
    GameShowData entry;
    entry.id = 42;
    push.ShowAdAndVideo(-6, nullptr);
    push.ShowBanner(3, "FF112233", true, nullptr);
    push.HideBanner();
    push.GetBannerHeight();
    push.HasBannerShow();
    push.hasAdType(1);
    push.canPlayToday(-4, 1);
    push.isVideoReady(nullptr);
    push.isAdReady(5, nullptr);
    // The order changes on the way to Java: the leading 7 moves behind the trailing 99, giving 10,
    // 20, 30, 99, 7 and then the receiver name.
    push.ShowNative(7, 10, 20, 30, nullptr, 99);
    push.HideNative();
    push.canShowMoreGame();
    push.startMoreGame();
    push.getVideoPosInfo();
    push.GetGamePromotionData(true, 2, nullptr);
    // The number 1234 must reach Java as the string "1234", unlike the 2 before it.
    push.SendGamePromotionLog(2, 1234);
    // Only the id of the entry, 42, is sent on, not the whole record.
    push.CallPushEvent(entry, 8);
    // The whole list is compared, so an extra, missing or reordered call fails the test as much as
    // a wrong argument does.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "AdSDKApi.ShowWithCallbackName(-6, \"AdCallback_#\")",
                           "AdSDKApi.ShowBanner(3, \"FF112233\", true, \"BannerCallback_#\")",
                           "AdSDKApi.HideBanner()",
                           "AdSDKApi.getBannerHeight()",
                           "AdSDKApi.HasBannerShow()",
                           "AdSDKApi.hasAdType(1)",
                           "AdSDKApi.isLimit(-4, 1)",
                           "AdSDKApi.isVideoReadyT(\"isVideoReady__#\")",
                           "AdSDKApi.isAdReadyT(5, \"isAdReady___#\")",
                           "AdSDKApi.ShowNative(10, 20, 30, 99, 7, \"NativeCallback_#\")",
                           "AdSDKApi.HideNative(false)",
                           "AdSDKApi.canAppWallShow()",
                           "AdSDKApi.showAppWall()",
                           "AdSDKApi.getVideoPosInfo()",
                           "AdSDKApi.GetPushDataJson(true, 2)",
                           "AdSDKApi.SendGamePromotionLog(2, \"1234\")",
                           "AdSDKApi.CallPushEvent(42, 8)",
                       }));
}

// Java reports whether a limit is reached and the game asks whether it may play, so the answer has
// to be negated in both directions.
TEST_F(Push_GPTest, CanPlayTodayIsTheOppositeOfIsLimit) {
    java->bools["AdSDKApi.isLimit"] = true;
    EXPECT_FALSE(push.canPlayToday(-1, 1));
    java->bools["AdSDKApi.isLimit"] = false;
    EXPECT_TRUE(push.canPlayToday(-1, 1));
}

TEST_F(Push_GPTest, AnswersReadBackFromJava) {
    java->ints["AdSDKApi.getBannerHeight"] = 150;
    java->bools["AdSDKApi.HasBannerShow"] = true;
    java->bools["AdSDKApi.hasAdType"] = true;
    java->bools["AdSDKApi.canAppWallShow"] = true;
    java->strings["AdSDKApi.getVideoPosInfo"] = "-1,-6";
    EXPECT_EQ(push.GetBannerHeight(), 150);
    EXPECT_TRUE(push.HasBannerShow());
    EXPECT_TRUE(push.hasAdType(1));
    EXPECT_TRUE(push.canShowMoreGame());
    EXPECT_EQ(push.getVideoPosInfo(), "-1,-6");
    EXPECT_TRUE(push.checkCanVideoShow(-3));
}

TEST_F(Push_GPTest, WithoutTheJavaClassNothingIsCalledAndAnswersAreEmpty) {
    // A set that isn't empty acts as the full list of existing classes, so AdSDKApi now counts as
    // absent.
    java->classes = {"SomethingElse"};
    // Both results start as the opposite of what is expected: ready as true and list as a present
    // but empty vector. A callback that never ran, or one that gave an empty list instead of no
    // list, would therefore be noticed.
    bool ready = true;
    bool gotList = false;
    GameShowDataList list = std::vector<GameShowData>{};
    push.isVideoReady([&](bool r) { ready = r; });
    push.GetGamePromotionData(false, 1, [&](GameShowDataList l) {
        gotList = true;
        list = std::move(l);
    });
    EXPECT_FALSE(ready);
    EXPECT_TRUE(gotList);
    EXPECT_FALSE(list.has_value());
    EXPECT_EQ(push.GetBannerHeight(), 0);
    // Negating a default of false would give true here. A missing class has to be handled before
    // the negation so that the answer is no.
    EXPECT_FALSE(push.canPlayToday(-1, 1));
    EXPECT_FALSE(push.HasBannerShow());
    EXPECT_EQ(push.getVideoPosInfo(), "");
    push.HideBanner();
    // HasClass isn't recorded, so looking for the class is allowed, but no method may be called on
    // it.
    EXPECT_TRUE(java->calls.empty());
}

// The ad path closes the game's audio; a request nothing can answer must not leave it closed.
TEST_F(Push_GPTest, ShowWithoutTheJavaClassFailsAtOnce) {
    java->classes = {"SomethingElse"};
    // The optional tells a callback that never came from one that reported failure.
    std::optional<std::tuple<bool, PushType, AdPlayResultCode>> got;
    push.ShowAdAndVideo(-6,
                        [&](bool s, PushType t, AdPlayResultCode c, int) { got = std::make_tuple(s, t, c); });
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, std::make_tuple(false, PushType::Video, AdPlayResultCode::未知));
}

TEST_F(Push_GPTest, ReadyAnswersComeToTheirReceiver) {
    std::vector<bool> answers;
    push.isVideoReady([&](bool r) { answers.push_back(r); });
    push.isAdReady(-2, [&](bool r) { answers.push_back(r); });
    // The receiver names contain ticks and can't be predicted, so the receivers are found by their
    // component.
    std::vector<std::string> names;
    for (engine::GameObject* object : world.objects())
        if (object->GetComponent<OnStringResult>()) names.push_back(object->name());
    ASSERT_EQ(names.size(), 2u);
    engine::NativeMessages::Send(names[0], "OnResult", "1");
    engine::NativeMessages::Send(names[1], "OnResult", "0");
    // Sent messages wait in a queue, and the callbacks run only when the world steps.
    Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(world.Find(names[0]), nullptr);  // the whole receiver object went
}

// A refused call counts as ready, whereas a missing class counts as not ready. The answer must
// come without a frame, since Java will never send one.
TEST_F(Push_GPTest, ReadyCallThatCannotBeMadeCountsAsReady) {
    java->failing = {"AdSDKApi.isVideoReadyT"};
    std::optional<bool> ready;
    push.isVideoReady([&](bool r) { ready = r; });
    EXPECT_EQ(ready, true);
}

// No answer can come to a show request Java refused, so it fails at once and leaves no receiver.
TEST_F(Push_GPTest, ShowCallThatCannotBeMadeFailsAtOnce) {
    java->failing = {"AdSDKApi.ShowWithCallbackName"};
    std::vector<std::string> results;
    push.ShowAdAndVideo(-6, [&](bool ok, PushType type, AdPlayResultCode code, int seconds) {
        results.push_back(std::to_string(ok) + " " + std::to_string(int(type)) + " " +
                          std::to_string(int(code)) + " " + std::to_string(seconds));
    });
    // Exactly one result is expected, read as success 0, type 1, code 7 and seconds 0.
    EXPECT_EQ(results, std::vector<std::string>{"0 1 7 0"});
    Frame();
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    for (engine::GameObject* object : world.objects())
        EXPECT_EQ(object->name().rfind("AdCallback_", 0), std::string::npos);
}

TEST_F(Push_GPTest, PromotionDataIsParsed) {
    // Of the four elements, the bare 5 isn't an object and "bad" isn't a numeric id. Both are
    // skipped without losing the entries around them, which leaves ids 7 and 9.
    java->strings["AdSDKApi.GetPushDataJson"] =
        R"([{"id":"7","title":"Pond","download_link":"https://x","url_scheme":"com.x","screen":"1"},)"
        R"( 5, {"id":"bad"}, {"id":"9"}])";
    GameShowDataList list;
    push.GetGamePromotionData(false, 1, [&](GameShowDataList l) { list = std::move(l); });
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].id, 7);
    EXPECT_EQ((*list)[0].title, "Pond");
    EXPECT_EQ((*list)[0].downloadUrl, "https://x");
    EXPECT_EQ((*list)[0].packageName, "com.x");
    EXPECT_TRUE((*list)[0].isHorizontal);
    // The second entry has nothing but an id, so its other fields must fall back to false and
    // empty text.
    EXPECT_EQ((*list)[1].id, 9);
    EXPECT_FALSE((*list)[1].isHorizontal);
    EXPECT_EQ((*list)[1].icon, "");
}

TEST(IPushParse, TextThatIsNotAnArrayGivesNoList) {
    for (const char* text : {"", "{}", "[", "null", "\"x\""})
        EXPECT_FALSE(IPush::Parse(text).has_value()) << text;
    // An empty array is a valid list with no entries, which callers can tell from text that
    // couldn't be parsed.
    EXPECT_TRUE(IPush::Parse("[]").has_value());
}
