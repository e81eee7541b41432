// Every test program keeps its files in a private temporary data folder, so no
// test reads or writes the player's real saves and settings, and no run sees
// what an earlier one left behind. Tests that need their own folder set it.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace {

class TestDataFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("mergederby-tests-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::Settings::Open(folder_.string());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    std::filesystem::path folder_;
};

const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new TestDataFolder);

}  // namespace
