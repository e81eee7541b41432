// The phone's asset unpacker, on the desktop: SDL reads relative paths from the
// working folder here and from the package on a phone, so a folder stands in
// for the package.
#include "platform/android/sdl/ApkAssets.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::android::ApkAssets;

class ApkAssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::create_directories(package / "generated" / "art");
        TempFolder::Write(package / "generated" / "art" / "atlas.json", "{\"pages\":1}");
        TempFolder::Write(package / "asset-index.txt", "build-1\ngenerated/art/atlas.json\n");
        std::filesystem::current_path(package.path());
    }
    void TearDown() override { std::filesystem::current_path(previous); }
    std::filesystem::path Unpacked(const std::string& path) const { return target.path() / path; }

    std::filesystem::path previous;
    TempFolder package;
    TempFolder target;
};

TEST_F(ApkAssetsTest, CopiesEveryIndexedFileOnceForEachBuild) {
    ASSERT_TRUE(ApkAssets::Unpack(target.str()));
    EXPECT_EQ(TempFolder::Read(Unpacked("generated/art/atlas.json")), "{\"pages\":1}");

    // The same build again leaves the copy alone; a new build replaces it.
    TempFolder::Write(package / "generated" / "art" / "atlas.json", "{\"pages\":2}");
    ASSERT_TRUE(ApkAssets::Unpack(target.str()));
    EXPECT_EQ(TempFolder::Read(Unpacked("generated/art/atlas.json")), "{\"pages\":1}");
    TempFolder::Write(package / "asset-index.txt", "build-2\ngenerated/art/atlas.json\n");
    ASSERT_TRUE(ApkAssets::Unpack(target.str()));
    EXPECT_EQ(TempFolder::Read(Unpacked("generated/art/atlas.json")), "{\"pages\":2}");
}

TEST_F(ApkAssetsTest, AFileMissingFromThePackageFailsAndIsRedoneNextStart) {
    TempFolder::Write(package / "asset-index.txt", "build-1\ngenerated/art/atlas.json\nassets/gone.json\n");
    engine::LogCapture log;
    EXPECT_FALSE(ApkAssets::Unpack(target.str()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read assets/gone.json"));
    // No stamp was written, so the next start copies again.
    TempFolder::Write(package / "asset-index.txt", "build-1\ngenerated/art/atlas.json\n");
    TempFolder::Write(package / "generated" / "art" / "atlas.json", "{\"pages\":3}");
    ASSERT_TRUE(ApkAssets::Unpack(target.str()));
    EXPECT_EQ(TempFolder::Read(Unpacked("generated/art/atlas.json")), "{\"pages\":3}");
}

TEST_F(ApkAssetsTest, APackageWithoutAnIndexIsReported) {
    std::filesystem::remove(package / "asset-index.txt");
    engine::LogCapture log;
    EXPECT_FALSE(ApkAssets::Unpack(target.str()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no asset-index.txt"));
}

}  // namespace
