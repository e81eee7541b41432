// The wrapped side of a piece: gifts (free pieces), crates (dropped by the drop controller) and
// eggs (the board's fill after an opening), and how each one opens.
#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RandomRewardController.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/level/GameController.h"
#include "game/rewards/FreeCarPopup.h"

namespace {

void Play(engine::ParticleSystem* particles) {
    if (particles) particles->Play();
}

void ClearBadge(ParkingSpot* spot) {
    if (spot && spot->currentLevelSprite) spot->currentLevelSprite->sprite = engine::Sprite{};
}

// The egg sits with the picture it hides, under the crate's wrapping.
void ShowEgg(engine::GameObject* egg, const engine::SpriteRenderer* picture) {
    if (!egg) return;
    egg->SetActive(true);
    if (auto* renderer = egg->GetComponent<engine::SpriteRenderer>(); renderer && picture)
        renderer->sortingOrder = picture->sortingOrder;
}

void ShowFloor(ParkingSpot* spot, const std::string& sprite) {
    if (!spot || !spot->occupiedSprite || sprite.empty()) return;
    spot->occupiedSprite->SetSprite(sprite);
    spot->occupiedSprite->sprite.name = sprite;
}

}  // namespace

// A gift counts as wrapped everywhere the board asks (no crate drops beside it, it is saved as
// wrapped and cannot be dragged), not only in how it looks.
void Car::EnableGiftWrapping() {
    if (giftWrapping) giftWrapping->enabled(true);
    giftWrapped = true;
}

void Car::EnableAsCrate() {
    if (currentDragModel) currentDragModel->SetActive(false);
    ShowEgg(egg.get(), SR.get());
    ClearBadge(CurrParkingSpot());
    if (giftWrapping) giftWrapping->enabled(true);
    giftWrapped = true;
    pressedGiftBox = false;
    isGiftBox = false;
    canDrag = false;
}

void Car::SetUpAsCrate(const std::string& wrappingSprite) {
    if (currentDragModel) currentDragModel->SetActive(false);
    ShowEgg(egg.get(), SR.get());
    isGiftBox = false;
    giftWrapped = true;
    ParkingSpot* spot = CurrParkingSpot();
    ShowFloor(spot, giftWrappingShadow);
    if (spot) {
        engine::Vec3 above = spot->transform()->position();
        above.y += kCrateDropHeight;
        transform()->position(above);
    }
    ClearBadge(spot);
    if (!wrappingSprite.empty() && giftWrapping) {
        giftWrapping->SetSprite(wrappingSprite);
        giftWrapping->sprite.name = wrappingSprite;
    }
}

std::string Car::WrappedKind() const {
    if (!giftWrapped) return "";
    if (isGiftBox) return "gift";
    return GiftWrappingShown() ? "crate" : "egg";
}

// The egg popup offers two ways to open; until it is in the scene a tap opens at once, as the
// popup's plain button would.
void Car::GetEgg() {
    // Optional: a scene without the egg popup (a test scene) opens the wrapping at once.
    FreeCarPopup* popup = FreeCarPopup::Instance();
    RandomRewardController* drops = RandomRewardController::Instance();
    if (!popup || !drops) {
        ClickEgg(false);
        return;
    }
    popup->isGetEgg = true;
    engine::Ref<Car> self(this);
    popup->SetEggCallBack([self](bool success) {
        if (self) self->ClickEgg(success);
    });
    popup->ShowFreeCar(drops->GetCarLevel());
}

void Car::ClickEgg(bool /*success*/) {
    if (pressedGiftBox) return;
    // Counted here, where the wrapping comes off, not on the tap that only offers the popup: a
    // failed video and a second tap would otherwise count one crate twice.
    DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::CrateOpened, 1, 0);
    engine::TweenAnimation::RestartById(gameObject(), "GiftAnimation", true, true);
    OpenWrapping();
    if (ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it"))
        board->FillAllSapceForDragon();
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it"))
        game->DragonEggBreakAction();
}

void Car::BreakEgg() {
    StartCoroutine(BreakEggRoutine());
}

engine::Routine Car::BreakEggRoutine() {
    if (pressedGiftBox) co_return;
    engine::TweenAnimation::RestartById(gameObject(), "GiftAnimation", true, true);
    pressedGiftBox = true;
    co_await engine::WaitForSeconds(kHatchSeconds);
    OpenWrapping();
    co_await engine::WaitForSeconds(engine::Time::deltaTime());
}

void Car::OpenWrapping() {
    pressedGiftBox = true;
    if (giftWrapping) giftWrapping->enabled(false);
    giftWrapped = false;
    ParkingSpot* spot = CurrParkingSpot();
    if (engine::GameObject* shell = egg.get()) {
        // Over the picture while it cracks open.
        if (auto* renderer = shell->GetComponent<engine::SpriteRenderer>(); renderer && SR)
            renderer->sortingOrder = SR->sortingOrder + 1;
        if (auto* animator = shell->GetComponent<engine::Animator>()) animator->enabled(true);
        GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
        if (spot && spot->currentLevelSprite && game) {
            std::string badge = game->GetLevelSprite(carLevel);
            spot->currentLevelSprite->SetSprite(badge);
            spot->currentLevelSprite->sprite.name = badge;
        }
        engine::Destroy(shell, kEggDestroySeconds);
        egg = nullptr;
    }
    // Whatever hid it (a crate, a restored crate, an egg), the opened piece shows its model.
    ShowModel(carLevel);
    // The floor shows the level's picture again, as under any parked piece.
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (game) ShowFloor(spot, game->GetIsoSprite(carLevel));
    canDrag = true;
    PlayOpeningEffects();
}

void Car::PlayOpeningEffects() {
    engine::Audio::Play("sfx_open_gift");
    if (isGiftBox) {
        Play(mergeParticles.get());
        Play(confettiParticles.get());
    } else {
        Play(boxParticles.get());
    }
}
