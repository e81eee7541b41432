#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/persistence/DataController.h"
#include "game/persistence/EncryptionHelper.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SaveFileStore.h"
#include "tests/game/persistence/FakeGameDataHost.h"
#include "tests/support/FreshDataFolder.h"

namespace {

// A board full of pieces, so that one save takes long enough to be cut short: 12 piece levels
// and a full track of 10 racers, as the record's checks expect of a scene.
std::shared_ptr<FakeGameDataHost> FullBoard() {
    auto host = std::make_shared<FakeGameDataHost>();
    host->carsBoughtList.assign(12, 0);
    host->discountList.assign(12, 0);
    host->maxCarsOnTrack = 10;
    for (int32_t id = 0; id < 40; ++id)
        host->spots.push_back(
            {id, true, true, 1000 + id, id % 12, id % 4 == 0, false, engine::Vec3(20, 170, 0)});
    return host;
}

// What the next start would find at the save path: the level of a complete
// record, or none.
std::optional<int32_t> SavedLevel(const std::string& path) {
    auto text = SaveFileStore::Read(path);
    if (!text) return std::nullopt;
    auto json = EncryptionHelper::Decrypt(text.value());
    if (!json) return std::nullopt;
    auto record = GameData::FromJson(json.value());
    if (!record || record->parkingSpotsData.size() != 40) return std::nullopt;
    return record->currentLevel;
}

// A process killed at any moment of a save leaves a complete save behind, the
// old one or the new one, never nothing and never a half-written file.
TEST(SaveCrashSafety, KillingTheGameMidSaveAlwaysLeavesACompleteSave) {
    FreshDataFolder dir;
    engine::World world;
    engine::GameObject* object = world.Create("DataController");
    object->SetActive(false);
    auto* controller = object->AddComponent<DataController>();
    auto host = FullBoard();
    controller->host = host;
    object->SetActive(true);
    const std::string path = controller->FullSavePath();

    host->currLevel = 1;
    controller->Save();
    ASSERT_EQ(SavedLevel(path), 1);

    // Kill times spread over a few saves' length, however fast this machine
    // (or this sanitizer build) writes, so kills land both inside and between saves.
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) controller->Save();
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count() /
        5;
    std::mt19937 random(20260314);
    long long window = std::max<long long>(3 * oneSave, 2000);
    int32_t lastSeen = 1;
    int killsWithTempFile = 0;
    constexpr int kKills = 200;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int32_t level = lastSeen + 1;; ++level) {
                host->currLevel = level;
                controller->Save();
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, window)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        if (std::filesystem::exists(SaveFileStore::TempPathOf(path))) ++killsWithTempFile;
        const auto level = SavedLevel(path);
        ASSERT_TRUE(level.has_value()) << "no complete save after kill " << kill;
        ASSERT_GE(*level, lastSeen) << "an older save came back after kill " << kill;
        lastSeen = *level;
        // The saves timed here change nothing and flush on a worker; a child's change every
        // one and flush at once, which on a busy disk can outlast the window: it widens until
        // a child's save goes through.
        if (lastSeen == 1 && kill % 20 == 19) window *= 2;
    }
    // The kills did land inside saves, and saves did go through between them.
    EXPECT_GT(killsWithTempFile, 0);
    EXPECT_GT(lastSeen, 1);
    RecordProperty("killsDuringAWrite", killsWithTempFile);

    // The game starts from that save as usual; the stale ".temp" file is ignored.
    auto next = std::make_shared<FakeGameDataHost>();
    engine::GameObject* nextObject = world.Create("NextRun");
    nextObject->SetActive(false);
    auto* nextController = nextObject->AddComponent<DataController>();
    nextController->host = next;
    nextObject->SetActive(true);
    EXPECT_EQ(next->currLevel, lastSeen);
    EXPECT_EQ(next->spawned.size(), 40u);
}

}  // namespace
