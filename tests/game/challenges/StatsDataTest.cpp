// The stat list: what it offers, how a missing or broken file is reported, and the catalogue
// checked against it when it loads.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/render/Resources.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/StatsData.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace DailyChallenges;

// Runs the stat list and the challenge catalogue through good, missing and broken files, checking
// both the loaded data and the logged lines. The OwnAssets fixture points the asset lookup at a
// temporary folder and gathers errors and warnings through a log hook, so a case writes its files
// first, then loads or reloads, then reads the two vectors. The catalogue cases go through the
// shared ChallengeData instance, which is why teardown reloads it. The last test needs no fixture
// and compares the two shipped files directly.
const std::string kShippedStats = MD_SOURCE_DIR "/assets/challenges/StatsData.json";
const std::string kShippedCatalogue = MD_SOURCE_DIR "/assets/challenges/ChallengeData.json";

// The path starts at the source tree and not at an asset root, so a case can still copy the
// shipped text into its own folder after SetUp has swapped the roots. An unreadable file gives an
// empty text instead of stopping the run.
std::string Shipped(const std::string& path) {
    return engine::FileSystem::ReadAllText(path).value_or("");
}

// An asset root of the test's own, holding only the files a case writes; the log gathered.
class OwnAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be read before the next line replaces them, since TearDown puts them back for later
        // tests in the same process.
        roots_ = engine::Resources::AssetRoots();
        engine::Resources::SetAssetRoots({folder_.str()});
        std::filesystem::create_directories(folder_ / "challenges");
        // Lines of other levels are dropped. The lambda captures this, so the hook must be removed
        // before the fixture object goes.
        hook_ = engine::Log::AddHook([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
            if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
        });
    }
    void TearDown() override {
        // The hook goes first, so nothing the reload logs reaches this fixture. The roots come
        // back before the reload, otherwise the shared catalogue would be filled from the
        // temporary folder again and carried into later tests.
        engine::Log::RemoveHook(hook_);
        engine::Resources::SetAssetRoots(roots_);
        ChallengeData::Reload();
    }
    void WriteAsset(const std::string& relative, const std::string& text) {
        TempFolder::Write(folder_ / relative, text);
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

  private:
    TempFolder folder_;
    std::vector<std::string> roots_;
    int hook_ = 0;
};

struct StatListCase {
    const char* name;
    std::optional<std::string> text;  // none: no file
    std::vector<std::string> options;
    const char* error;  // the start of the logged error; empty: none logged
};

// ctest lists the case by its name, not as a byte dump.
void PrintTo(const StatListCase& c, std::ostream* out) {
    *out << c.name;
}

class StatList : public OwnAssets, public ::testing::WithParamInterface<StatListCase> {};

TEST_P(StatList, OffersTheFilesStatisticsInOrderOrLogsWhyItIsEmpty) {
    const StatListCase& c = GetParam();
    // Without a text nothing is written, so the file is truly absent and not merely empty.
    if (c.text) WriteAsset(StatsData::kAssetPath, *c.text);
    const StatsData data = StatsData::Load();
    EXPECT_EQ(data.GetOptions(), c.options);
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        ASSERT_EQ(errors.size(), 1u);
        // rfind from position 0 can only match at the very start, so this is a prefix test:
        // "StatsData: " accepts whatever reason the parser gives after it.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    }
}

// TwoInTheFilesOrder puts LapDriven before CarMerged, the reverse of both the alphabet and the
// shipped list, so sorting the options would fail it.
INSTANTIATE_TEST_SUITE_P(
    Files, StatList,
    ::testing::Values(StatListCase{"Shipped",
                                   Shipped(kShippedStats),
                                   {"CarMerged", "CarBought", "LapDriven", "CarSpedUp", "CrateOpened",
                                    "CarUnlockedOfLevel", "CarMergedOfLevel"},
                                   ""},
                      StatListCase{"TwoInTheFilesOrder",
                                   R"({"stats": [{"statType": "LapDriven"}, {"statType": "CarMerged"}]})",
                                   {"LapDriven", "CarMerged"},
                                   ""},
                      StatListCase{"Missing",
                                   std::nullopt,
                                   {},
                                   "StatsData: challenges/StatsData.json not found; the stat list is empty"},
                      StatListCase{"BrokenSyntax", R"({"stats": [{"statType": )", {}, "StatsData: "},
                      StatListCase{"StatsNotAnArray", R"({"stats": 3})", {}, "StatsData: "},
                      StatListCase{
                          "StatTypeNotAString", R"({"stats": [{"statType": 4}]})", {}, "StatsData: "}),
    CaseNames::ByField(&StatListCase::name));

TEST_F(OwnAssets, ABrokenStatListNamesItsFileAndSaysItIsNotAStatList) {
    WriteAsset(StatsData::kAssetPath, "not json");
    StatsData::Load();
    ASSERT_EQ(errors.size(), 1u);
    // Searched for up to the opening bracket only, which leaves the reason inside free to change.
    EXPECT_NE(errors[0].find("StatsData.json is not a stat list ("), std::string::npos) << errors[0];
}

struct CatalogueCase {
    const char* name;
    const char* stat;     // the second challenge's statistic
    const char* warning;  // empty: none
};

// ctest lists the case by its name, not as a byte dump.
void PrintTo(const CatalogueCase& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueAgainstStatList : public OwnAssets, public ::testing::WithParamInterface<CatalogueCase> {};

// The catalogue still loads whole: the warning only names the challenge and its statistic.
TEST_P(CatalogueAgainstStatList, AChallengeOnAnUnlistedStatisticIsWarnedAboutAndStillLoaded) {
    ChallengeData catalogue = challenge_test::SmallCatalogue();
    // The first challenge watches a statistic the shipped list holds, so a warning can only come
    // from the second.
    catalogue.challenges = {challenge_test::MakeChallenge("Merges", "CarMerged", 3),
                            challenge_test::MakeChallenge("Second", GetParam().stat, 3)};
    WriteAsset(ChallengeData::kAssetPath, engine::Json::Pretty(engine::Json::From(catalogue)));
    WriteAsset(StatsData::kAssetPath, Shipped(kShippedStats));
    // Both files have to be in place by now: the reload reads the catalogue and checks it against
    // the stat list in one go.
    ChallengeData::Reload();
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(ChallengeData::Instance().challenges.size(), 2u);
    EXPECT_EQ(ChallengeData::Instance().challenges[1].statType, GetParam().stat);
    if (std::string(GetParam().warning).empty()) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
        // Comparing whole vectors demands exactly one warning with exactly this text, so a
        // repeated or reworded line fails.
        EXPECT_EQ(warnings, std::vector<std::string>{GetParam().warning});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stats, CatalogueAgainstStatList,
    ::testing::Values(CatalogueCase{"Listed", "CrateOpened", ""},
                      CatalogueCase{"Unlisted", "CarSold",
                                    "ChallengeData: challenge Second watches the statistic CarSold, which "
                                    "challenges/StatsData.json does not list"},
                      CatalogueCase{
                          "CaseMatters", "crateopened",
                          "ChallengeData: challenge Second watches the statistic crateopened, which "
                          "challenges/StatsData.json does not list"}),
    CaseNames::ByField(&CatalogueCase::name));

// Without a stat list there is nothing to check against: its own error is the one line logged.
TEST_F(OwnAssets, AMissingStatListIsOneErrorNotAWarningPerChallenge) {
    WriteAsset(ChallengeData::kAssetPath,
               engine::Json::Pretty(engine::Json::From(challenge_test::SmallCatalogue())));
    ChallengeData::Reload();
    EXPECT_EQ(ChallengeData::Instance().challenges.size(), 3u);
    EXPECT_EQ(errors, std::vector<std::string>{
                          "StatsData: challenges/StatsData.json not found; the stat list is empty"});
    // Checked against an empty list, all three challenges would be unlisted and give three
    // warnings; none shows that the check is skipped.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

struct BadCatalogueCase {
    const char* name;
    std::optional<std::string> text;  // none: no file
    const char* error;                // the logged error, or its start up to the parser's reason
};

// ctest lists the case by its name, not as a byte dump.
void PrintTo(const BadCatalogueCase& c, std::ostream* out) {
    *out << c.name;
}

class BadCatalogue : public OwnAssets, public ::testing::WithParamInterface<BadCatalogueCase> {};

// The challenges are switched off, not the game: an empty catalogue and one line saying why.
TEST_P(BadCatalogue, GivesAnEmptyCatalogueAndOneErrorSayingWhy) {
    // A valid stat list keeps its own "not found" error out of the log, so the single error
    // counted below belongs to the catalogue.
    WriteAsset(StatsData::kAssetPath, Shipped(kShippedStats));
    if (GetParam().text) WriteAsset(ChallengeData::kAssetPath, *GetParam().text);
    ChallengeData::Reload();
    EXPECT_TRUE(ChallengeData::Instance().challenges.empty());
    EXPECT_EQ(ChallengeData::Instance().dailyChallengeAmount, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(GetParam().error, 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("the daily challenges have no catalogue"), std::string::npos) << errors[0];
}

// NegativeSlotCount is well-formed JSON with the right types, so it shows that a value out of
// range refuses the catalogue just as broken syntax does.
INSTANTIATE_TEST_SUITE_P(
    Files, BadCatalogue,
    ::testing::Values(
        BadCatalogueCase{
            "Missing", std::nullopt,
            "ChallengeData: challenges/ChallengeData.json not found; the daily challenges have no "
            "catalogue"},
        BadCatalogueCase{"BrokenSyntax", R"({"challenges": [)", "ChallengeData: "},
        BadCatalogueCase{"ChallengesNotAnArray", R"({"challenges": 3})", "ChallengeData: "},
        BadCatalogueCase{"NegativeSlotCount", R"({"challenges": [], "dailyChallengeAmount": -1})",
                         "ChallengeData: "}),
    CaseNames::ByField(&BadCatalogueCase::name));

TEST(ShippedStatList, ListsEveryStatisticTheShippedCatalogueWatches) {
    std::string error;
    const StatsData stats = StatsData::FromText(Shipped(kShippedStats), &error);
    // Checked before the next call because both parses report into the same string.
    ASSERT_EQ(error, "");
    const ChallengeData catalogue = ChallengeData::FromText(Shipped(kShippedCatalogue), &error);
    ASSERT_EQ(error, "");
    // With no challenges the loop below would pass without comparing anything.
    ASSERT_FALSE(catalogue.challenges.empty());
    const std::vector<std::string> options = stats.GetOptions();
    const std::set<std::string> listed(options.begin(), options.end());
    for (const Challenge& challenge : catalogue.challenges)
        EXPECT_TRUE(listed.count(challenge.statType))
            << challenge.challengeName << ": " << challenge.statType;
}

}  // namespace
