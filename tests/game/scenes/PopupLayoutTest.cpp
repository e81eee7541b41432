/*
 * Holds the popups' shipped layout files and the places built into their builders to each other,
 * and pins down how the layout parser treats partial, malformed and absent input. The
 * parameterised suite reads each shipped JSON from the asset folder, parses it over its builder's
 * built-in places and compares the result with those places, entry by entry. The plain tests use a
 * two-element table of their own, so a change to a shipped popup cannot disturb them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "game/scenes/FreeCarPopupBuilder.h"
#include "game/scenes/FreeCoinPopupBuilder.h"
#include "game/scenes/GiftBoxButtonsBuilder.h"
#include "game/scenes/PopupLayout.h"
#include "game/scenes/UpgradePopupBuilder.h"
#include "tests/support/CaseNames.h"

namespace {

// Compares the floats exactly, with no tolerance: a number in a file has to convert to the very
// float the builder holds, or it counts as drift.
bool Same(const PopupLayout::Rect& a, const PopupLayout::Rect& b) {
    return a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y && a.at.x == b.at.x && a.at.y == b.at.y &&
           a.size.x == b.size.x && a.size.y == b.size.y;
}

// `name` becomes the case's name in the test list, `file` is relative to the asset folder, and
// `builtIn` is a function pointer so that the places are built in the test body, not while the
// suite is being registered.
struct Screen {
    const char* name;
    const char* file;
    PopupLayout::Places (*builtIn)();
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.file;
}

class ShippedPopupLayout : public ::testing::TestWithParam<Screen> {};

// The built-in places are only the fallback for a missing file: they must not drift from it.
TEST_P(ShippedPopupLayout, NamesOnlyKnownElementsAtTheirBuiltInPlaces) {
    std::ifstream in(std::string(MD_SOURCE_DIR "/assets/") + GetParam().file);
    ASSERT_TRUE(in) << GetParam().file;
    const nlohmann::json shipped = nlohmann::json::parse(in);
    const PopupLayout::Places builtIn = GetParam().builtIn();
    const PopupLayout file = PopupLayout::Parse(GetParam().file, shipped, builtIn);
    // An empty file would run the loop below zero times and pass without comparing anything.
    ASSERT_FALSE(shipped.empty());
    for (const auto& [name, entry] : shipped.items()) {
        // Stops at a name the builder does not know before at() looks it up.
        ASSERT_TRUE(builtIn.contains(name)) << name;
        EXPECT_TRUE(Same(file[name], builtIn.at(name))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShippedPopupLayout,
    ::testing::Values(
        Screen{"FreeCar", FreeCarPopupBuilder::kLayoutFile, &FreeCarPopupBuilder::BuiltInPlaces},
        Screen{"FreeCoin", FreeCoinPopupBuilder::kLayoutFile, &FreeCoinPopupBuilder::BuiltInPlaces},
        Screen{"Upgrade", UpgradePopupBuilder::kLayoutFile, &UpgradePopupBuilder::BuiltInPlaces},
        Screen{"GiftBoxes", GiftBoxButtonsBuilder::kLayoutFile, &GiftBoxButtonsBuilder::BuiltInPlaces}),
    CaseNames::ByField(&Screen::name));

// The tests below rewrite "Button"; "Picture" is the control that has to keep its place.
const PopupLayout::Places kPlaces{{"Button", {{0.5f, 0}, {0, 60}, {200, 80}}},
                                  {"Picture", {{0.5f, 0.5f}, {0, 0}, {100, 100}}}};

TEST(PopupLayout, AnEntryMovesOnlyItsElement) {
    const PopupLayout layout = PopupLayout::Parse(
        "test.json",
        nlohmann::json::parse(R"({"Button": {"anchor": [1, 0], "at": [-10, 70], "size": [90, 40]}})"),
        kPlaces);
    EXPECT_EQ(layout["Button"].at.x, -10);
    EXPECT_EQ(layout["Button"].size.y, 40);
    EXPECT_TRUE(Same(layout["Picture"], kPlaces.at("Picture")));
}

TEST(PopupLayout, ABrokenEntryIsRefusedNamingTheElement) {
    // An anchor with one number, no anchor at all, and an array where an object belongs. Only the
    // first two have an element to name, hence the check for '{' in the handler.
    for (const char* text : {R"({"Button": {"anchor": [0.5], "at": [0, 0], "size": [1, 1]}})",
                             R"({"Button": {"at": [0, 0], "size": [1, 1]}})", R"([1, 2])"}) {
        try {
            PopupLayout::Parse("test.json", nlohmann::json::parse(text), kPlaces);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::exception& e) {
            if (std::string(text).front() == '{') {
                EXPECT_NE(std::string(e.what()).find("Button"), std::string::npos);
            }
        }
    }
}

TEST(PopupLayout, AMissingFileIsLoggedAndGivesTheBuiltInPlaces) {
    std::string logged;
    // The hook writes into the local string by reference, so it is removed as soon as Load returns
    // and no later log line can reach it.
    const int hook = engine::Log::AddHook([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) logged += line.text;
    });
    const PopupLayout layout = PopupLayout::Load("layout/no_such_popup.json", kPlaces);
    engine::Log::RemoveHook(hook);
    EXPECT_NE(logged.find("layout/no_such_popup.json"), std::string::npos);
    EXPECT_TRUE(Same(layout["Button"], kPlaces.at("Button")));
}

}  // namespace
