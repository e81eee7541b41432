#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class TweenAnimation;
class CanvasGroup;
}  // namespace engine
class Car;

// One slot of the board: holds at most one piece, shows the images of the parked level and the
// hover marker, and pulls its piece back whenever it strays.
//
// Scene wiring: occupiedSprite, currentLevelSprite, currentShadowSprite, hoverColor; tag
// "ParkingSpot" and a trigger collider; parkingSign; a TweenAnimation "HighlightAfterLevelup" on
// the spot itself; child 0 carries the hover marker animation, child 1 the
// merge-partner highlight; the parent is the row object.
class ParkingSpot : public engine::Component {
  public:
    int parkingIndex = 0;
    bool isTaken = false;
    engine::Ref<Car> currCar;
    engine::Ref<engine::SpriteRenderer> occupiedSprite;
    engine::Ref<engine::SpriteRenderer> currentLevelSprite;
    engine::Ref<engine::SpriteRenderer> currentShadowSprite;
    engine::Color hoverColor{0.75f, 0.75f, 0.75f, 1};
    bool canRecall = false;
    engine::Ref<engine::TweenAnimation> parkingSign;
    // The scale the spot rests at when the board's pop-in has played (0: its current scale).
    float restScale = 0;

    static constexpr float kStrayDistance = 0.05f;
    static constexpr float kPieceScaleBoost = 0.3f;

    int ParkingIndex() const { return parkingIndex; }
    void ParkingIndex(int value) { parkingIndex = value; }
    bool IsTaken() const { return isTaken; }
    void IsTaken(bool value);
    Car* CurrCar() const;
    void CurrCar(Car* car);

    void Awake() override;
    void Update() override;

    void Claim(Car* _car);
    void Release(Car* _car);
    void ShowHoverSprite();
    void HideHoverSprite();
    void HighlightCurrentCar();
    // The merge-partner highlight (child 1's animation) forward or backwards.
    void ShowMergeHighlight(bool show);
    // Draws the eye to the newest spot after a level-up: its "HighlightAfterLevelup" animation
    // and the parking sign.
    void HighlightAfterLevelup();

    // What the marker animations were last told, for the driver's dump and tests.
    bool IsHoverShown() const { return hoverShown_; }
    bool IsMergeHighlighted() const { return mergeHighlighted_; }
    int LevelUpHighlightCount() const { return levelUpHighlights_; }
    // The row's position among its sibling rows; pieces of later rows draw in front.
    int RowIndex() const;
    bool IsVisible() const;
    float RestScale() const;

  private:
    void TintParkedCar(engine::Color color);
    // Plays every tween animation on child `index` forward or backwards.
    void PlayChildAnimations(int index, bool forward);
    bool hoverShown_ = false;
    bool mergeHighlighted_ = false;
    int levelUpHighlights_ = 0;

    // --- race side ---------------------------------------------------------------
    // The recall control of a spot whose piece is on the track (ParkingSpotRecall.cpp).
    // Scene wiring: recallCanvas (a canvas group with a tween animation; its button calls
    // RecallCar).
  public:
    engine::Ref<engine::CanvasGroup> recallCanvas;

    void ShowRecallCanvas();
    void HideRecallCanvas();
    void RecallCar();
};
