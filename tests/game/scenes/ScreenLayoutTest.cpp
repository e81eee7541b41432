// The layout files of the wheel and the rate prompt: the shipped files keep the built-in places,
// and a missing or broken file is logged and leaves the built-in places in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "game/scenes/RatePromptBuilder.h"
#include "game/scenes/RewardWheelBuilder.h"
#include "game/scenes/ScreenLayout.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"

namespace {

// Compares exactly, with no tolerance: a place read from a file must be the very value that is
// built in.
bool Same(const ScreenLayout::Rect& a, const ScreenLayout::Rect& b) {
    return a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y && a.at.x == b.at.x && a.at.y == b.at.y &&
           a.size.x == b.size.x && a.size.y == b.size.y;
}

// Log lines above info while it lives.
class Problems {
  public:
    Problems() {
        hook_ = engine::Log::AddHook([this](const engine::LogLine& line) {
            if (line.level != engine::LogLevel::Info) lines.push_back(line.text);
        });
    }
    // The hook holds a pointer to this object, so it has to be removed before lines goes away.
    ~Problems() { engine::Log::RemoveHook(hook_); }
    std::vector<std::string> lines;

  private:
    int hook_ = 0;
};

struct FileCase {
    const char* name;
    const char* file;
    // A function and not the table itself, so the places are asked for when the test runs, not
    // while the suite's cases are being set up.
    const ScreenLayout::Places& (*places)();
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

// Each test points the resources at its own assets and puts the game's back afterwards.
class GameAssetsAfter {
  public:
    ~GameAssetsAfter() {
        engine::Resources::SetAssetRoots({MD_BINARY_DIR "/generated", MD_SOURCE_DIR "/assets"});
    }
};

// Having GameAssetsAfter as a base puts the asset roots back when the fixture is destroyed, so it
// also happens after a failed ASSERT has left the test body early.
class ShippedLayout : public ::testing::TestWithParam<FileCase>, GameAssetsAfter {};

TEST_P(ShippedLayout, HoldsEveryElementAtItsBuiltInPlace) {
    // Leaves out the generated folder, so the layout can only come from the source assets.
    engine::Resources::SetAssetRoots({MD_SOURCE_DIR "/assets"});
    Problems problems;
    const ScreenLayout::Places& builtIn = GetParam().places();
    const ScreenLayout layout = ScreenLayout::Load(GetParam().file, builtIn);
    for (const auto& [name, rect] : builtIn) EXPECT_TRUE(Same(layout[name], rect)) << name;
    // The loop above would also pass if the file were missing, since Load then falls back on the
    // same built-in places. An empty problem list is what proves the file was read. The front line
    // is only taken when the check fails, and then there is one.
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShippedLayout,
                         ::testing::Values(FileCase{"Wheel", RewardWheelBuilder::kLayoutFile,
                                                    &RewardWheelBuilder::BuiltInPlaces},
                                           FileCase{"RatePrompt", RatePromptBuilder::kLayoutFile,
                                                    &RatePromptBuilder::BuiltInPlaces}),
                         CaseNames::ByField(&FileCase::name));

struct BrokenCase {
    const char* name;
    const char* text;  // null: no file at all
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenLayout : public ::testing::TestWithParam<BrokenCase>, GameAssetsAfter {};

TEST_P(BrokenLayout, IsLoggedAndTheBuiltInPlacesStay) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "layout");
    if (GetParam().text) TempFolder::Write(assets / "layout/test.json", GetParam().text);
    engine::Resources::SetAssetRoots({assets.str()});
    const ScreenLayout::Places builtIn{{"Button", {{0.5f, 0.5f}, {1, 2}, {3, 4}}}};
    Problems problems;
    const ScreenLayout layout = ScreenLayout::Load("layout/test.json", builtIn);
    EXPECT_TRUE(Same(layout["Button"], builtIn.at("Button")));
    // 7 is the fallback passed in the call. In the NumberNotANumber case the entry exists but
    // holds text, and the fallback must still win.
    EXPECT_EQ(layout.Number("radius", 7), 7);
    // One broken file gives exactly one line. This is an ASSERT because the next check reads
    // element 0.
    ASSERT_EQ(problems.lines.size(), 1u);
    EXPECT_NE(problems.lines[0].find("layout/test.json"), std::string::npos) << problems.lines[0];
}

// The cases break at different depths: no file, text that does not parse, a place that has "at"
// but lacks its other values, and a number given as a string.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLayout,
    ::testing::Values(BrokenCase{"Missing", nullptr}, BrokenCase{"NotJson", "{places"},
                      BrokenCase{"BrokenEntry", R"({"places": {"Button": {"at": [0, 0]}}})"},
                      BrokenCase{"NumberNotANumber", R"({"numbers": {"radius": "big"}})"}),
    CaseNames::ByField(&BrokenCase::name));

}  // namespace
