// The static engine facades keep their state in the current world: what one world (one test)
// changes ends with it, what was set up before any world carries into each, and a facade used
// with no world reads its fallback.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/render/Resources.h"
#include "tests/support/CaseNames.h"
#include "tests/support/FreshDataFolder.h"

using namespace engine;

namespace {

// One facade setting as a test row. The tests rely on changed() being false at the start, true
// after change() and false again after undo(); undo() is also called inside an inner world.
struct FacadeCase {
    const char* name;
    std::function<void()> change;   // away from the default
    std::function<bool()> changed;  // the change is visible
    std::function<void()> undo;     // back to the default, for the cases set outside a world
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const FacadeCase& c, std::ostream* out) {
    *out << c.name;
}

// The lambdas capture nothing and go through static calls, so the same row acts on whichever world
// is current when it runs, or on the fallback when there is none.
const FacadeCase kFacades[] = {
    {"settings", [] { Settings::SetInt("world.owned", 7); },
     [] { return Settings::GetInt("world.owned") == 7; }, [] { Settings::DeleteKey("world.owned"); }},
    {"localisation", [] { Localization::SetLanguageCode("fr"); },
     [] { return Localization::CurrentLanguageCode() == "fr"; }, [] { Localization::SetLanguageCode("en"); }},
    {"application", [] { Application::SetInternetReachable(false); },
     [] { return Application::internetReachability() == NetworkReachability::NotReachable; },
     [] { Application::SetInternetReachable(true); }},
    {"audio", [] { Audio::MuteAll(); }, [] { return Audio::IsMuted(); }, [] { Audio::UnmuteAll(); }},
    {"clock", [] { Clock::SetVirtualUtcOffset(3600); },
     [] { return Clock::UtcOffsetSecondsAt(Clock::UtcNow()) == 3600; }, [] { Clock::UseRealClock(); }},
    {"resources", [] { Resources::SetAssetRoots({"/nowhere"}); },
     [] { return Resources::AssetRoots() == std::vector<std::string>{"/nowhere"}; },
     [] { Resources::SetAssetRoots({}); }},
};

class FacadeState : public ::testing::TestWithParam<FacadeCase> {
  protected:
    void SetUp() override {
        // The clock case changes a virtual clock's offset.
        if (std::string(GetParam().name) == "clock")
            Clock::UseVirtualClock(DateTime::FromCalendar({2026, 1, 2, 3, 4, 5}));
    }
    // Runs after each row, so a virtual clock set up outside a world is not left behind for the
    // tests that follow.
    void TearDown() override { Clock::UseRealClock(); }
    FreshDataFolder folder;  // the settings case must not reach the program's folder
};

}  // namespace

// The check between the two worlds reads the fallback, the one after it a new world, so a leak is
// reported where it went.
TEST_P(FacadeState, AChangeInAWorldEndsWithIt) {
    {
        World world;
        GetParam().change();
        EXPECT_TRUE(GetParam().changed());
    }
    EXPECT_FALSE(GetParam().changed()) << "the world's change reached the fallback";
    World next;
    EXPECT_FALSE(GetParam().changed()) << "the world's change reached the next world";
}

TEST_P(FacadeState, WhatWasSetBeforeAnyWorldCarriesIntoEach) {
    GetParam().change();
    {
        World world;
        EXPECT_TRUE(GetParam().changed());
    }
    // Must come after the world's scope has closed. Inside it, the undo would end with the world
    // and the fallback would keep the change for later tests.
    GetParam().undo();
    EXPECT_FALSE(GetParam().changed());
}

// Worlds nest: the newest is current, and the outer one is current again once the inner is
// destroyed. State is taken over on the way in and not handed back on the way out.
TEST_P(FacadeState, AWorldMadeInsideAnotherStartsFromItsStateAndKeepsItsOwnChanges) {
    World outer;
    GetParam().change();
    {
        World inner;
        EXPECT_TRUE(GetParam().changed());
        GetParam().undo();
        EXPECT_FALSE(GetParam().changed());
    }
    EXPECT_TRUE(GetParam().changed()) << "the inner world's change reached the outer world";
}

// Cases are named from the name field, and gtest requires those names to be distinct within the
// suite.
INSTANTIATE_TEST_SUITE_P(Facades, FacadeState, ::testing::ValuesIn(kFacades),
                         CaseNames::ByField(&FacadeCase::name));

TEST(FacadeStateHandOver, SettingsAWorldSavedAreReadAfterItAndUnsavedOnesEndWithIt) {
    FreshDataFolder folder;
    {
        World world;
        Settings::SetString("saved.in.world", "kept");
        ASSERT_TRUE(Settings::Save());
        // Set after Save, so it exists just in this world's settings and is lost with them, while
        // the earlier key is read back after the world ends.
        Settings::SetString("unsaved.in.world", "gone");
    }
    EXPECT_EQ(Settings::GetString("saved.in.world"), "kept");
    World next;
    EXPECT_EQ(Settings::GetString("saved.in.world"), "kept");
    EXPECT_FALSE(Settings::HasKey("unsaved.in.world"));
}

// Unlike the settings in the table, time advanced in a world does carry out of it: after 90
// seconds the fallback clock reads 12:01:30 rather than 12:00:00.
TEST(FacadeStateHandOver, AVirtualClockGoesOnFromTheInstantAWorldReached) {
    const DateTime start = DateTime::FromCalendar({2026, 3, 14, 12, 0, 0});
    Clock::UseVirtualClock(start);
    {
        World world;
        Clock::Advance(90);
    }
    EXPECT_EQ(Clock::UtcNow().ticks, start.ticks + 90 * DateTime::kTicksPerSecond);
    Clock::UseRealClock();
}
