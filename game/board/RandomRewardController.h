#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

class GoldTruck;

enum class RandomReward : int { CrateDrop = 0, GoldTruck = 1, FlyingObject = 2 };

// The drop controller: the crate timer, the random level of every dropped, hatched or offered
// piece, the mass drop of a challenge reward and the chooser between a crate and a gold truck.
//
// A crate drops about crateSpawnFrequency + 1 seconds after the board last had room and no
// wrapped piece, never two at once. When a drop comes due and no gold truck is on the track, the
// chooser decides what it is: a crate two times in three, a gold truck otherwise. The truck needs
// no room, so it keeps the same pace as the crates instead of adding a second timer.
//
// A mass drop that places no crate (one already lies unopened, or the board is full) owes the
// player one; owed crates drop one at a time, each as soon as one can land, ahead of the timer.
// They live only as long as the level scene: leaving the game or the level loses them.
//
// Scene wiring: crateSprite (the crate's wrapping), goldTruck (the truck template; without it
// every drop is a crate), canCreate (whether a drop is due when the scene starts).
class RandomRewardController : public engine::Component {
  public:
    static constexpr float kDueRetrySeconds = 1;
    static constexpr const char* kTutorialLog = "当前教程不生成龙蛋";
    static constexpr const char* kWrappedLog = "已有龙蛋";
    static constexpr const char* kNoSpotLog = "没有空位";

    bool canCreate = false;
    float fixedTimer = 0;
    float delayTimer = 0;
    int crateSpawnFrequency = 30;
    std::string crateSprite;
    engine::Prefab goldTruck;
    std::array<bool, 3> possibleReward{true, true, false};
    // Crates a challenge reward was claimed for but could not place. The claim is spent by then
    // (the slot collected, its points given), so the crate is kept for the player instead of lost.
    int owedCrates = 0;
    inline static float startPercentage = 75;

    static RandomRewardController* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The level of a dropped, hatched or offered piece, drawn around the highest level minus 4.
    static int GetCarLevel();
    // The same for a given highest level and a draw `r` from [0, startPercentage].
    static int CarLevelFor(int highestLevel, float r);
    int GetCrateSpawnFrequency() const { return crateSpawnFrequency; }
    // Places up to `amountToSpawn` crates, stopping at the first that cannot be placed; as the
    // first is itself wrapped, that is at most one. When it places none it owes one crate.
    void MassCrateDrop(int amountToSpawn);
    bool SpawnCrateObject();
    void CheckCondition();
    bool ChooseRandomReward();
    GoldTruck* SpawnGoldTruck();

    // The truck on the track (also while it fades out), if any.
    GoldTruck* CurrentGoldTruck() const;

  private:
    // Drops one owed crate when one can land: the tutorial watched, a free spot, no wrapped piece.
    void DropOwedCrate();
    // What a due drop becomes: the chooser's pick while a truck may come, else a crate.
    bool DropDueReward();
    bool TruckMayCome() const;
    engine::Ref<GoldTruck> truck_;
    inline static engine::Ref<RandomRewardController> instance_;
};
