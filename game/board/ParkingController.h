#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/economy/Value.h"

namespace engine {
class ParticleSystem;
class GameObject;
}  // namespace engine
class Car;
class ParkingSpot;
class ParkingSpotsGrid;

// The board: the ordered spots (ids are positions in `parkingSpots`) and the queries the rest of
// the game asks of it. Hidden spots are locked ones; every query skips them.
//
// Scene wiring: parkingSpots in id order (hidden spots included); grid (the board's
// ParkingSpotsGrid; without it the scene's Instance is asked).
class ParkingController : public engine::Component {
  public:
    std::vector<engine::Ref<ParkingSpot>> parkingSpots;
    engine::Ref<ParkingSpot> lastUnlockedSpot;
    engine::Ref<ParkingSpotsGrid> grid;

    static ParkingController* Instance();

    void Awake() override;

    const std::vector<engine::Ref<ParkingSpot>>& GetParkingSpots() const { return parkingSpots; }
    // Null for an index outside the list (ids come from spots, so that is a caller's bug).
    ParkingSpot* GetParkingSpotById(int _index) const;
    ParkingSpot* GetFirstAvailableSpot() const;
    ParkingSpot* GetFirstInactiveSpot() const;
    ParkingSpot* GetFirstSpotWithCar() const;
    int GetAmountOfOpenSpots() const;
    int GetCarCount() const;
    bool CheckHaveEgg() const;
    ParkingSpot* CheckCanCreateEgg() const;
    void UnlockParkingSpot();
    void ShowAvailableSpots(Car* _car, int _carLevel);
    void HideAvailableSpots();
    bool CheckIfMergeable(ParkingSpot* _spot, Car* _car) const;
    Quarrystone::Ferrowind::Value GetCurrentTotalCurrencyPerSecond() const;
    // The same without the hypermode speed-up: what the time-away earnings pay.
    Quarrystone::Ferrowind::Value GetCurrentTotalCurrencyPerSecondIgnoreHyper() const;
    ParkingSpot* LastUnlockedSpot() const;

  private:
    ParkingSpotsGrid* Grid() const;
    template <class F>
    void ForEachVisibleSpot(F&& fn) const;
    static bool IsTopLevel(const Car& car);
    inline static engine::Ref<ParkingController> instance_;

    // --- wrapped side ---------------------------------------------------------------
    // The fill reward after an opening: every free visible spot gets an egg that drops in and
    // hatches, one every half second, while the main controls are hidden (ParkingControllerEggs.cpp).
  public:
    static constexpr float kFillStartSeconds = 0.1f;
    static constexpr float kFillStepSeconds = 0.5f;

    void FillAllSapceForDragon();
    bool IsFilling() const { return filling_ > 0; }

  private:
    engine::Routine FillRoutine();
    int filling_ = 0;

    // --- race side ---------------------------------------------------------------
    // Hypermode on the board: its look (hypermodeParticles, the "Hypermode" animations on
    // hypermodeAnimation) and every parked piece's lap tween (ParkingControllerHypermode.cpp).
  public:
    engine::Ref<engine::ParticleSystem> hypermodeParticles;
    engine::Ref<engine::GameObject> hypermodeAnimation;

    void SetHypermode(bool _val);
};
