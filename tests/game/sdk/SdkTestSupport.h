#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/Settings.h"
#include "game/sdk/AnalyticsLog.h"
#include "game/sdk/DesktopAds.h"
#include "game/sdk/OrvaneControl.h"
#include "game/sdk/OrvaneSDK.h"
#include "tests/support/FrameTime.h"
#include "tests/support/FreshDataFolder.h"

// Stands in for the SDK's Java half: records every static call as
// Class.method(args) and answers from tables keyed by "Class.method".
class RecordingJavaCalls : public engine::JavaStaticCalls {
  public:
    // A query for a class isn't added to calls, so a test can expect an empty list even when the
    // SDK has looked for its class.
    bool HasClass(const std::string& className) override {
        return classes.empty() || classes.count(className);
    }
    bool CallStatic(const std::string& c, const std::string& m, const engine::JavaArgs& a) override {
        // The call is recorded before the failure check, so a refused call still appears in the
        // list.
        calls.push_back(c + "." + m + engine::JavaBridge::Describe(a));
        return !failing.count(c + "." + m);
    }
    std::optional<std::string> CallStaticString(const std::string& c, const std::string& m,
                                                const engine::JavaArgs& a) override {
        // This is called only to record; its result is dropped. An entry in failing therefore has
        // no effect on the methods that return a value. They report failure by having no table
        // entry, which gives an empty optional.
        CallStatic(c, m, a);
        auto it = strings.find(c + "." + m);
        return it == strings.end() ? std::optional<std::string>() : it->second;
    }
    std::optional<bool> CallStaticBool(const std::string& c, const std::string& m,
                                       const engine::JavaArgs& a) override {
        CallStatic(c, m, a);
        auto it = bools.find(c + "." + m);
        return it == bools.end() ? std::optional<bool>() : it->second;
    }
    std::optional<int32_t> CallStaticInt(const std::string& c, const std::string& m,
                                         const engine::JavaArgs& a) override {
        CallStatic(c, m, a);
        auto it = ints.find(c + "." + m);
        return it == ints.end() ? std::optional<int32_t>() : it->second;
    }
    std::optional<int64_t> CallStaticLong(const std::string& c, const std::string& m,
                                          const engine::JavaArgs& a) override {
        CallStatic(c, m, a);
        auto it = longs.find(c + "." + m);
        return it == longs.end() ? std::optional<int64_t>() : it->second;
    }

    std::set<std::string> classes;  // empty: every class exists
    std::set<std::string> failing;  // "Class.method" whose call cannot be made
    std::map<std::string, std::string> strings;
    std::map<std::string, bool> bools;
    std::map<std::string, int32_t> ints;
    std::map<std::string, int64_t> longs;
    std::vector<std::string> calls;
};

// A fresh world, data folder and SDK state for each test, the clock fixed at 7 March 2026.
class SdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The message queue is static, so messages left by an earlier test would otherwise reach
        // this test's world.
        engine::NativeMessages::Clear();
        engine::Clock::UseVirtualClock(engine::DateTime::FromCalendar({2026, 3, 7, 10, 0, 0}));
        OrvaneControl::Reset();
        OrvaneSDK::Reset();
        DesktopAds::SetMode("editor");
        AnalyticsLog::SetPath("");
        engine::Audio::ReopenAudio();
    }
    // Runs while the world and data folder still exist. It also unplugs the Java double and
    // restores the real clock, so that later tests in the same process don't inherit them.
    void TearDown() override {
        engine::JavaBridge::SetCurrent(nullptr);
        engine::NativeMessages::Clear();
        OrvaneControl::Reset();
        OrvaneSDK::Reset();
        DesktopAds::SetMode("editor");
        AnalyticsLog::SetPath("");
        engine::Clock::UseRealClock();
        engine::Audio::ReopenAudio();
    }
    // The test and the bridge work with the same object. Calling this again puts a new double with
    // empty tables in place of the old one.
    std::shared_ptr<RecordingJavaCalls> PlugJava() {
        auto java = std::make_shared<RecordingJavaCalls>();
        engine::JavaBridge::SetCurrent(java);
        return java;
    }
    // The world's step hands over the messages queued before it.
    void Frame(float seconds = kFrame) { world.Step(seconds); }
    // Declared before the world so that it is destroyed after it, and the folder is still there
    // while the world's objects go.
    FreshDataFolder data;
    engine::World world;
};
