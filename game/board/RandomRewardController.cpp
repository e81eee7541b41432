#include "game/board/RandomRewardController.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/board/Car.h"
#include "game/board/GoldTruck.h"
#include "game/board/ParkingController.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"

namespace {
// Levels below the highest one minus this are what the buy button already offers.
constexpr int kLevelsBelowHighest = 4;
constexpr int kWideWindowFrom = 6;
constexpr int kWindowHalfWidth = 2;
constexpr float kTopShare = 0.9f;
}  // namespace

RandomRewardController* RandomRewardController::Instance() {
    return instance_.get();
}

void RandomRewardController::Awake() {
    if (!instance_) instance_ = this;
}

void RandomRewardController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void RandomRewardController::Start() {
    possibleReward = {true, true, false};
}

// --- random level ----------------------------------------------------------------------

int RandomRewardController::GetCarLevel() {
    // Optional: the drop rules are also tested without a game; they draw from the first level.
    GameController* game = GameController::Instance();
    int highest = game ? game->GetHighestCarLevel() : 0;
    return CarLevelFor(highest, engine::Random::Range(0.0f, startPercentage));
}

int RandomRewardController::CarLevelFor(int highestLevel, float r) {
    int span = highestLevel - kLevelsBelowHighest;
    int hi = span / 2;
    int lo = 0;
    if (span >= kWideWindowFrom) {
        lo = std::clamp(hi - kWindowHalfWidth, 0, 100);
        hi = std::clamp(hi + kWindowHalfWidth, 0, span);
    }
    if (hi <= lo) return 0;
    float step = startPercentage * kTopShare / static_cast<float>(hi - lo);
    for (int i = hi; i >= lo; --i)
        if (r <= startPercentage - step * static_cast<float>(i - lo)) return i;
    return lo;
}

// --- crates ------------------------------------------------------------------------------

bool RandomRewardController::SpawnCrateObject() {
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!board || !game) return false;
    if (!board->CheckCanCreateEgg()) {
        if (board->CheckHaveEgg()) canCreate = false;
        return false;
    }
    Car* crate = game->SpawnNewCar(GetCarLevel(), false, true, true, true);
    if (!crate) return false;
    crate->SetUpAsCrate(crateSprite);
    return true;
}

void RandomRewardController::MassCrateDrop(int amountToSpawn) {
    int placed = 0;
    while (placed < amountToSpawn && SpawnCrateObject()) ++placed;
    // One per failed call, not the amount asked: no more than one crate at a time lands anyway,
    // and a claim made beside a crate must not pay more than one made on an empty board.
    if (amountToSpawn > 0 && placed == 0) ++owedCrates;
}

// Looks before it tries, so a wrapped piece on the board does not also cancel a due timer drop
// every frame, as a failed SpawnCrateObject() would.
void RandomRewardController::DropOwedCrate() {
    if (owedCrates <= 0) return;
    const GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    const ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    if (!game || !game->WatchedTutorial() || !board || !board->CheckCanCreateEgg()) return;
    if (SpawnCrateObject()) --owedCrates;
}

void RandomRewardController::CheckCondition() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    if (!game || !game->WatchedTutorial()) {
        engine::Log::Error(kTutorialLog);
        canCreate = false;
        return;
    }
    if (!board || !board->CheckCanCreateEgg()) {
        engine::Log::Error(board && board->CheckHaveEgg() ? kWrappedLog : kNoSpotLog);
        canCreate = false;
        return;
    }
    canCreate = true;
    delayTimer = 0;
}

void RandomRewardController::Update() {
    DropOwedCrate();
    float dt = engine::Time::deltaTime();
    if (canCreate) {
        delayTimer += dt;
        if (delayTimer <= kDueRetrySeconds) return;
        delayTimer = 0;
        if (DropDueReward()) canCreate = false;
        return;
    }
    fixedTimer += dt;
    if (fixedTimer <= static_cast<float>(crateSpawnFrequency)) return;
    fixedTimer = 0;
    CheckCondition();
}

// --- the chooser and the gold truck ---------------------------------------------------------

bool RandomRewardController::DropDueReward() {
    return TruckMayCome() ? ChooseRandomReward() : SpawnCrateObject();
}

// Not while a popup or the shop covers the board: a truck there drives by untapped, while a
// crate waits on its spot for the player to come back.
bool RandomRewardController::TruckMayCome() const {
    RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it");
    // Optional: the drops are also tested on a board without a game controller, where no popup
    // can cover it.
    const GameController* game = GameController::Instance();
    return goldTruck.valid() && !CurrentGoldTruck() && race && race->GetRacePointCount() > 0 &&
           !(game && game->UIIsOpen());
}

bool RandomRewardController::ChooseRandomReward() {
    int a = engine::Random::Range(0, static_cast<int>(possibleReward.size()));
    for (size_t tried = 0; tried < possibleReward.size(); ++tried) {
        auto index = static_cast<RandomReward>((static_cast<size_t>(a) + tried) % possibleReward.size());
        if (!possibleReward[static_cast<size_t>(index)]) continue;
        switch (index) {
            case RandomReward::FlyingObject:
                return true;
            case RandomReward::GoldTruck:
                SpawnGoldTruck();
                return true;
            case RandomReward::CrateDrop:
                return SpawnCrateObject();
        }
    }
    return false;
}

GoldTruck* RandomRewardController::SpawnGoldTruck() {
    if (!goldTruck.valid()) {
        engine::Log::Error("RandomRewardController: no gold truck template in this scene");
        return nullptr;
    }
    engine::GameObject* object = engine::World::Current().Instantiate(goldTruck);
    GoldTruck* truck = object ? object->GetComponentInChildren<GoldTruck>(true) : nullptr;
    if (!truck) {
        engine::Log::Error("RandomRewardController: the gold truck template builds no GoldTruck");
        return nullptr;
    }
    truck_ = truck;
    return truck;
}

GoldTruck* RandomRewardController::CurrentGoldTruck() const {
    return truck_.get();
}
