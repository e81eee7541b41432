// Which data an installed binary reads: the install's, complete or not, never the build tree's.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/AssetFolders.h"
#include "engine/core/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"

namespace {

// One layout of an install and what InstalledRoot should make of it: found means it returns the
// data folder rather than an empty string, logged means it reports exactly one error.
struct InstallCase {
    const char* name;
    std::vector<std::string> files;  // written under the data folder
    bool dataFolder;                 // the data folder exists at all
    bool found;
    bool logged;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const InstallCase& c, std::ostream* out) {
    *out << c.name;
}

class InstalledData : public ::testing::TestWithParam<InstallCase> {};

TEST_P(InstalledData, IsTheInstallsWheneverItsFolderIsThere) {
    const InstallCase& c = GetParam();
    TempFolder prefix;
    const std::filesystem::path bin = prefix / "bin";
    std::filesystem::create_directories(bin);
    // Normalised because the result is compared as text, where a leftover ".." step would make
    // equal folders differ.
    const std::filesystem::path data = (bin / AssetFolders::DataFromBin()).lexically_normal();
    if (c.dataFolder) std::filesystem::create_directories(data);
    for (const std::string& file : c.files) {
        std::filesystem::create_directories((data / file).parent_path());
        TempFolder::Write(data / file, "{}");
    }
    std::vector<std::string> errors;
    // The hook holds a reference to the local errors, so it must be removed before the test
    // returns. It is in place only around the call under test, which keeps the setup's own log
    // lines out of the count.
    const int hook = engine::Log::AddHook([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    });
    const std::string root = AssetFolders::InstalledRoot(bin.string());
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(root, c.found ? data.string() : "");
    EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
}

// An install lacking either half is still found, but with an error logged. Only the last case has
// no data folder at all, and that gives an empty root without an error.
INSTANTIATE_TEST_SUITE_P(
    Installs, InstalledData,
    ::testing::Values(
        InstallCase{"Complete", {"generated/art/atlas.json", "assets/levels/levels.json"}, true, true, false},
        InstallCase{"WithoutTheGeneratedArt", {"assets/levels/levels.json"}, true, true, true},
        InstallCase{"WithoutTheAssets", {"generated/art/atlas.json"}, true, true, true},
        InstallCase{"ABuildTreeBinary", {}, false, false, false}),
    CaseNames::ByField(&InstallCase::name));

}  // namespace
