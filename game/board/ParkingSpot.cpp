/*
 * Keeps one slot's piece, taken flag, pictures and highlights in step. Claim and Release change
 * the piece reference first and the flag second, because the flag's setter chooses the pictures
 * from the current piece. Between those calls Update watches for a resting piece that has strayed
 * and gives it the spot's position as its target. Piece sizes build on the rest scale that
 * ParkingSpotsGrid records here.
 */
#include "game/board/ParkingSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/board/Car.h"
#include "game/level/GameController.h"

namespace {
constexpr float kClaimScaleSeconds = 0.125f;
constexpr int kCarSortingBase = 5;

void ShowSprite(engine::SpriteRenderer* renderer, const std::string& name) {
    if (!renderer) return;
    if (name.empty())
        renderer->sprite = engine::Sprite{};
    else {
        renderer->SetSprite(name);
        renderer->sprite.name = name;  // kept even when the art is missing, so a headless dump names it
    }
}
}  // namespace

Car* ParkingSpot::CurrCar() const {
    return currCar.get();
}
// Stores the reference only; the taken flag and the pictures stay as they were until IsTaken(bool)
// is called.
void ParkingSpot::CurrCar(Car* car) {
    currCar = car;
}

// The fallback reads the live scale, which passes through 0 during a pop-in, so the grid sets
// restScale before it starts that tween.
float ParkingSpot::RestScale() const {
    return restScale > 0 ? restScale : transform()->localScale().x;
}

bool ParkingSpot::IsVisible() const {
    return gameObject()->activeInHierarchy();
}

int ParkingSpot::RowIndex() const {
    engine::Transform* row = transform()->parent();
    return row ? row->GetSiblingIndex() : 0;
}

// The pictures are chosen from the piece's level at this moment, so a level change on the spot
// shows only after another call.
void ParkingSpot::IsTaken(bool value) {
    isTaken = value;
    Car* car = CurrCar();
    // Optional: the board is also tested without a game; the spot then keeps the pictures it has.
    GameController* game = GameController::Instance();
    if (value && car && game) {
        ShowSprite(occupiedSprite.get(), game->GetIsoSprite(car->CarLevel()));
        ShowSprite(currentLevelSprite.get(), game->GetLevelSprite(car->CarLevel()));
        ShowSprite(currentShadowSprite.get(), game->shadowSprite);
    } else {
        // Reached also when value is true but the piece or the game is missing: the pictures are
        // cleared while isTaken stays true.
        ShowSprite(occupiedSprite.get(), "");
        ShowSprite(currentLevelSprite.get(), "");
        ShowSprite(currentShadowSprite.get(), "");
    }
}

void ParkingSpot::Awake() {
    HideHoverSprite();
}

void ParkingSpot::Update() {
    Car* car = CurrCar();
    if (!car) return;
    engine::Vec3 home = transform()->position();
    if (engine::Vec3::Distance(car->transform()->position(), home) <= kStrayDistance) return;
    // A dragged or racing piece is away from its spot on purpose and must not be pulled back.
    if (car->IsDragging() || car->IsRacing()) return;
    car->targetPos = home;
    if (car->SR) {
        // On a full row at the grid's default scale this is 0.7 + 0.3 = 1.0, and on a partial row
        // 1.0 + 0.3 = 1.3, the same size Claim tweens to.
        float scale = RestScale() + kPieceScaleBoost;
        car->SR->transform()->localScale({scale, scale, 0});
    }
}

// A null piece still marks the spot taken, then returns before any sizing or sorting. The piece's
// own CurrParkingSpot is not set here, though Release clears it.
void ParkingSpot::Claim(Car* _car) {
    currCar = _car;
    IsTaken(true);
    HideHoverSprite();
    if (!_car) return;
    if (_car->SR)
        engine::Tweens::DOScale(_car->SR->transform(), RestScale() + kPieceScaleBoost, kClaimScaleSeconds);
    // Layers are stacked around the row's order: in row 2 the spot's picture gets 6, the piece 7
    // and its gift wrapping 8.
    int order = RowIndex() + kCarSortingBase;
    if (_car->SR) _car->SR->sortingOrder = order;
    if (_car->giftWrapping) _car->giftWrapping->sortingOrder = order + 1;
    if (occupiedSprite) occupiedSprite->sortingOrder = order - 1;
}

// Empties the spot without comparing _car to the parked piece, so callers must pass the piece that
// is parked here.
void ParkingSpot::Release(Car* _car) {
    if (!_car) return;
    currCar = nullptr;
    IsTaken(false);
    _car->CurrParkingSpot(nullptr);
    HideHoverSprite();
}

void ParkingSpot::ShowHoverSprite() {
    hoverShown_ = true;
    PlayChildAnimations(0, true);
    TintParkedCar(hoverColor);
}

void ParkingSpot::HideHoverSprite() {
    hoverShown_ = false;
    PlayChildAnimations(0, false);
    TintParkedCar(engine::Color::White());
}

void ParkingSpot::TintParkedCar(engine::Color color) {
    Car* car = CurrCar();
    if (!car || car->IsDragging()) return;
    if (auto* renderer = car->gameObject()->GetComponentInChildren<engine::SpriteRenderer>())
        renderer->color = color;
}

// A spot with too few children plays nothing. Negative indexes are not checked; the callers here
// pass 0 and 1.
void ParkingSpot::PlayChildAnimations(int index, bool forward) {
    if (index >= transform()->childCount()) return;
    for (auto* animation :
         transform()->GetChild(index)->gameObject()->GetComponents<engine::TweenAnimation>()) {
        if (forward)
            animation->DOPlayForward();
        else
            animation->DOPlayBackwards();
    }
}

void ParkingSpot::HighlightCurrentCar() {
    if (Car* car = CurrCar()) engine::TweenAnimation::RestartById(car->gameObject(), "Highlight", true, true);
}

void ParkingSpot::ShowMergeHighlight(bool show) {
    mergeHighlighted_ = show;
    PlayChildAnimations(1, show);
}

void ParkingSpot::HighlightAfterLevelup() {
    ++levelUpHighlights_;
    engine::TweenAnimation::RestartById(gameObject(), "HighlightAfterLevelup");
    if (parkingSign) parkingSign->DOPlayForward();
}
