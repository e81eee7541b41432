#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/economy/Value.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
class ParticleSystem;
}  // namespace engine
class ParkingSpot;

// One merge piece on the board. Its level is 0-based. At rest it glides to `targetPos` on its
// spot; held, it follows the pointer; dropped, it moves, swaps, merges, is sold or goes racing.
//
// Fields the piece template wires: SR (the sprite object's renderer), giftWrapping,
// dragModelArr (one model per level), expParticlesPrefab; tag "Car", a Rigidbody2D and a collider
// that is NOT a trigger, so that it meets the trigger colliders of the spots ("ParkingSpot"), the
// sell button ("SellButton") and the start marker ("Start") but never another piece.
class Car : public engine::Component {
  public:
    // --- record ----------------------------------------------------------------
    int carLevel = -1;
    engine::Ref<ParkingSpot> currParkingSpot;
    bool isDragging = false;
    bool isMerging = false;
    bool canDrag = true;
    bool isRacing = false;
    bool isRacingOnLoad = false;
    bool shopBought = true;
    bool giftWrapped = false;
    bool isGiftBox = true;
    bool pressedGiftBox = false;
    engine::Vec3 targetPos{};
    engine::Vec3 currDragPos{};
    engine::Ref<engine::GameObject> currCollisionObject;
    bool validPlacesShown = false;
    engine::Vec3 makerRota{};
    engine::Vec3 racingRota{20, 150, 0};
    float prevSpeed = 0;
    float currSpeed = 0;
    engine::Ref<engine::SpriteRenderer> SR;
    engine::Ref<engine::SpriteRenderer> giftWrapping;
    std::vector<engine::Ref<engine::GameObject>> dragModelArr;
    engine::Ref<engine::GameObject> currentDragModel;
    engine::Prefab expParticlesPrefab;

    // Whether the model's animator bool "Selecet" is raised; mirrored here so the board can be
    // inspected headless.
    bool selecet = false;

    static constexpr float kGlideSpeed = 7.5f;
    static constexpr float kMergeLockSeconds = 0.3f;
    static constexpr float kPointerDepth = 22;

    // The settings menu's language index (laguaID) for the sale refusals; English until a
    // settings menu provides it.
    inline static std::function<int()> languageIndex;

    // --- properties ------------------------------------------------------------
    int CarLevel() const { return carLevel; }
    void CarLevel(int level);
    ParkingSpot* CurrParkingSpot() const;
    void CurrParkingSpot(ParkingSpot* spot);
    int CurrParkingSpotId() const;
    void CurrParkingSpotId(int id);
    bool IsDragging() const { return isDragging; }
    bool IsMerging() const { return isMerging; }
    void IsMerging(bool value) { isMerging = value; }
    bool CanDrag() const { return canDrag; }
    void CanDrag(bool value) { canDrag = value; }
    bool IsRacing() const { return isRacing; }
    bool GiftWrappingShown() const;

    // --- lifecycle -------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // The trigger handling by the other object, so a drop can also be driven without physics.
    void TriggerEnter(engine::GameObject* other);
    void TriggerStay(engine::GameObject* other);
    void TriggerExit(engine::GameObject* other);

    // --- operations ------------------------------------------------------------
    void Merge(Car* _carToMerge);
    void SwitchSpot(Car* _carToSwitch);
    void SetMergingToFalse() { isMerging = false; }
    std::string GetCarSprite() const;
    // Shows the model of `level` (hiding every other one) and picks `currentDragModel` from it.
    void ShowModel(int level);
    // Returns the held piece to its spot when a screen opens over the board.
    void CancelDrag();

    // The position a piece rests at on `spot`.
    static engine::Vec3 RestPosition(const ParkingSpot& spot);

  private:
    bool UiIsOpen() const;
    void SetSelected(bool value);
    void SetSortingLayer(const char* layer);
    void EndDragCommon();
    void CheckSell();
    void Sell();
    void RefuseSale();
    void HandleDropOnCollision();
    static bool IsDropTarget(const engine::GameObject* other);
    void DropOnSpot(ParkingSpot* temp);
    void MoveToFreeSpot(ParkingSpot* temp);
    void HandleOccupiedSpot(ParkingSpot* temp);
    void LevelUpAfterMerge(Car* absorbed);
    void StopStartMarkerPulse();
    void StartStartMarkerPulse();

    // --- wrapped side --------------------------------------------------------------
    // Gifts, crates and eggs: the wrapping, the egg that hatches and their opening
    // (CarWrapping.cpp). Template wiring: egg (an object with an Animator that hatches once it
    // is enabled), giftWrappingShadow (the spot's floor image under a crate or egg),
    // boxParticles and mergeParticles (optional), and a TweenAnimation "GiftAnimation".
  public:
    static constexpr float kCrateDropHeight = 50;
    static constexpr float kEggDestroySeconds = 0.5f;
    static constexpr float kHatchSeconds = 1;
    engine::Ref<engine::GameObject> egg;
    std::string giftWrappingShadow;
    engine::Ref<engine::ParticleSystem> boxParticles, mergeParticles;

    void EnableGiftWrapping();
    void EnableAsCrate();
    // Wraps a fresh piece as a crate (`wrappingSprite` set) or an egg (empty) that drops onto
    // its spot from above.
    void SetUpAsCrate(const std::string& wrappingSprite);
    void GetEgg();
    void ClickEgg(bool success);
    void BreakEgg();
    // "gift", "crate" or "egg" while wrapped, else empty.
    std::string WrappedKind() const;

  private:
    void OpenWrapping();
    void PlayOpeningEffects();
    engine::Routine BreakEggRoutine();

    // --- race side ---------------------------------------------------------------
    // Sending off, the drive to the start point, the looping lap tween, lap income, energy
    // pick-ups, the tap boost and hypermode on the lap tween (CarRace.cpp). Template wiring: TR,
    // shadowSprite, the particle effects, rewardText, energyObj and narrowEnergyObj (all optional).
  public:
    static constexpr float kRaceScale = 1.5f;
    static constexpr float kBoostFactor = 1.5f;
    static constexpr float kNormalTrailTime = 0.05f;
    engine::TweenHandle raceTween;
    engine::TweenHandle startTween;
    int currRacePoint = 0;
    int randomWaypoint = 0;
    engine::Ref<engine::TrailRenderer> TR;
    engine::Ref<engine::SpriteRenderer> shadowSprite;
    engine::Ref<engine::ParticleSystem> spriteChangeParticles, confettiParticles, smokeTrailParticles,
        speedParticles, speedUpStars, HypermodeParticleSystem1, HypermodeParticleSystem2;
    engine::Color startColor = engine::Color::White();
    engine::Prefab rewardText;
    engine::Prefab energyObj, narrowEnergyObj;

    void IsRacing(bool value);
    void HandleRaceStart(bool _fromLoad);
    int CurrRacePoint() const { return currRacePoint; }
    void CurrRacePoint(int value) { currRacePoint = value; }
    Quarrystone::Ferrowind::Value CurrencyPerSec() const;
    Quarrystone::Ferrowind::Value CurrencyPerSecIgnoreHyper() const;
    Quarrystone::Ferrowind::Value GetCurrencyIgnoreRacing() const;
    void SetHypermode(bool _val);
    // Brings a racing piece back to its spot (the spot's recall control).
    void Recall();
    bool IsBoosted() const { return currSpeed > prevSpeed; }
    int LapsDriven() const { return lapsDriven_; }

  private:
    void RaceStartLook();
    void RaceUpdate();
    void CreateLapTween();
    void ResumeFromLoad(float lapTime);
    void DriveToStart();
    void OnLap(engine::GameObject* finish);
    void OnStartLight(engine::GameObject* light, bool entered);
    void TapBoost();
    engine::Routine SpeedModifier();
    engine::Routine SetEnergy();
    void AddEnergy();
    void LookAtTarget(engine::Vec3 _target);
    void Blink();
    void SetTrailTime(float seconds);
    engine::Ref<engine::GameObject> raceStartMarker_;
    // What this piece added to the controller's CurrencyPerLap when it was sent off, so a recall
    // takes away exactly that even if the full-track bonus changed in between.
    Quarrystone::Ferrowind::Value addedCurrencyPerLap_ = 0;
    int lapsDriven_ = 0;
    // The rate last worked out and what it was worked out from: the board sums every racer's rate
    // each frame, and it seldom changes. One whose working-out logged a runaway normalisation is
    // not kept, so that it is worked out (and logged) every time, as it always was.
    struct KeptRate {
        bool valid = false;
        uint64_t incomeBits = 0;
        int64_t incomeExponent = 0;
        uint32_t lapTimeBits = 0, timeScaleBits = 0;
        Quarrystone::Ferrowind::Value rate;
    };
    mutable KeptRate keptRate_;
};
