/*
 * Takes a board piece through dragging, parking, merging, swapping, selling and the drop that
 * starts a race. While a piece is held, the trigger callbacks keep the object under it in
 * currCollisionObject; on release OnPointerUp passes that target first to CheckSell, then to
 * HandleDropOnCollision, which chooses the outcome by tag. A move on the board is a change of spot
 * plus a new targetPos, toward which Update glides the piece when it is not dragged, racing or
 * merging. Those three flags also decide which input a piece accepts. Tween callbacks may run
 * after a piece is gone, so they hold Refs and test them.
 */
#include "game/board/Car.h"
#include "game/challenges/DailyChallengeManager.h"

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/board/ObjectPoolManager.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/RefusalLine.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/board/TutorialController.h"
#include "game/level/GameController.h"
#include "game/ui/InformationPopupController.h"

using engine::Vec3;

namespace {
constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};
// Each piece moves this far from the shared centre, so a merging pair stands 1.5 apart before it
// closes again.
constexpr float kMergeSpread = 0.75f;
// A merge is two of these moves with one shake between them: 0.125 + 0.25 + 0.125, about half a
// second before the level rises.
constexpr float kMergeMoveSeconds = 0.125f;
constexpr float kMergeShakeSeconds = 0.25f;
constexpr float kSellShrinkSeconds = 0.05f;

GameController* Game() {
    return GameController::Instance();
}

// Forward and backwards are a pair: the sell button plays forward when a held piece enters it and
// back when the piece leaves or is sold.
void PlayAnimations(engine::GameObject* object, bool forward) {
    if (!object) return;
    for (auto* animation : object->GetComponents<engine::TweenAnimation>()) {
        if (forward)
            animation->DOPlayForward();
        else
            animation->DOPlayBackwards();
    }
}
ParkingController* Board() {
    return ParkingController::Instance();
}

// The refusal lines of a sale, by the settings menu's language index.
constexpr RefusalLine::Lines kCantSellRightNow = {"Can't sell Fish right now", "现在不能出售你的鱼",
                                                  "現在不能出售妳的魚"};
constexpr RefusalLine::Lines kCantSellLast = {"Can't sell your last Fish", "不能卖掉你最后的鱼",
                                              "不能賣掉妳最後的魚"};
}  // namespace

// --- properties ----------------------------------------------------------------------

void Car::CarLevel(int level) {
    carLevel = level;
    GameController* game = Game();
    float lapTime = game ? game->GetCarSpeedByLevel(level) : 0.0f;
    // Both speeds are set equal because OnPointerDown allows a tap boost only while they match.
    prevSpeed = lapTime;
    currSpeed = lapTime;
    // Pieces given a level while the game is still loading get no effects, and their shopBought
    // flag survives, since it is cleared only below.
    if (!game || !game->DoneLoading()) return;
    engine::TweenAnimation::RestartById(gameObject(), "Merge", true, true);
    // shopBought holds back the particles for one level change; clearing it afterwards lets the
    // next change play them.
    if (!shopBought) {
        if (auto* particles = gameObject()->GetComponentInChildren<engine::ParticleSystem>())
            particles->Play();
    }
    shopBought = false;
}

ParkingSpot* Car::CurrParkingSpot() const {
    return currParkingSpot.get();
}
// Sets only the piece's side of the link. The spot's side changes through Claim, Release, CurrCar
// or IsTaken, so a caller has to update both.
void Car::CurrParkingSpot(ParkingSpot* spot) {
    currParkingSpot = spot;
}

// Gives -1 for a piece without a spot.
int Car::CurrParkingSpotId() const {
    ParkingSpot* spot = CurrParkingSpot();
    return spot ? spot->ParkingIndex() : -1;
}

// Without a board the piece is left with no spot, rather than keeping its old one.
void Car::CurrParkingSpotId(int id) {
    ParkingController* board = Board();
    CurrParkingSpot(board ? board->GetParkingSpotById(id) : nullptr);
}

bool Car::GiftWrappingShown() const {
    return giftWrapping && giftWrapping->enabled();
}

// Lifts the piece by 0.1 in y and shifts it by -0.1 in z: a spot at (2, 1, 0) gives (2, 1.1,
// -0.1).
Vec3 Car::RestPosition(const ParkingSpot& spot) {
    return spot.transform()->position() + kForward * -0.1f + kUp * 0.1f;
}

std::string Car::GetCarSprite() const {
    return SR ? SR->sprite.name : std::string();
}

void Car::ShowModel(int level) {
    // A level outside the array, such as -1, hides every model and leaves currentDragModel null,
    // which its users check for.
    bool known = level >= 0 && level < static_cast<int>(dragModelArr.size());
    engine::GameObject* model = known ? dragModelArr[static_cast<size_t>(level)].get() : nullptr;
    // Levels may share one model (a picture that changes with the level): it stays shown.
    for (const auto& other : dragModelArr)
        if (other && other.get() != model) other->SetActive(false);
    currentDragModel = nullptr;
    if (!model) return;
    model->SetActive(true);
    engine::Transform* t = model->transform();
    // The animator is looked up on currentDragModel. A model with exactly one child hands over
    // that child; one with no children or several stands for itself.
    currentDragModel = t->childCount() > 1 || t->childCount() == 0 ? model : t->GetChild(0)->gameObject();
}

// --- lifecycle -----------------------------------------------------------------------

void Car::Awake() {
    // LevelUpAfterMerge calls this through Invoke by its name, so the two strings must stay the
    // same.
    RegisterMethod("SetMergingToFalse", [this] { SetMergingToFalse(); });
}

void Car::Start() {
    // The shadow and the trail belong to racing, which switches them on.
    RaceStartLook();
    if (ParkingSpot* spot = CurrParkingSpot()) targetPos = RestPosition(*spot);
    prevSpeed = currSpeed;
}

void Car::Update() {
    if (auto* input = engine::World::Current().TryGet<engine::Input>()) {
        Vec3 world = input->mouseWorldPosition();
        // The pointer gives only x and y; z stays the piece's own, so dragging does not change its
        // depth.
        currDragPos = {world.x, world.y, transform()->position().z};
    }
    // Each frame covers a share of the distance left, so the glide slows as it nears the target:
    // with a factor of 0.1, a gap of 1 becomes 0.9, then 0.81.
    if (!isDragging && !isRacing && !isMerging)
        transform()->position(
            engine::Lerp(transform()->position(), targetPos, engine::Time::deltaTime() * kGlideSpeed));
    RaceUpdate();
    // OnPointerUp returns at once while the UI is open, so a drag interrupted by a popup has to be
    // ended here, or the piece would stay held.
    if (UiIsOpen() && isDragging) {
        engine::Log::Info("ui显示释放鼠标");
        CancelDrag();
    }
}

bool Car::UiIsOpen() const {
    GameController* game = Game();
    return game && game->UIIsOpen();
}

void Car::SetSelected(bool value) {
    selecet = value;
    if (!currentDragModel) return;
    if (auto* animator = currentDragModel->GetComponent<engine::Animator>())
        animator->SetBool("Selecet", value);
}

void Car::SetSortingLayer(const char* layer) {
    if (SR) SR->sortingLayerName = layer;
}

// --- pointer ---------------------------------------------------------------------------

void Car::OnPointerDown() {
    if (UiIsOpen()) return;
    // Once the two speeds differ, further taps do not call TapBoost.
    if (isRacing && currSpeed == prevSpeed) TapBoost();
    if (GiftWrappingShown() && !pressedGiftBox) GetEgg();
}

void Car::OnPointerDrag() {
    if (UiIsOpen() || giftWrapped) return;
    // Applied before the next test, so it also reaches a piece that then refuses the drag.
    transform()->localEulerAngles(racingRota);
    if (isRacing || engine::Time::timeScale() == 0 || isMerging || !canDrag) return;
    if (GameController* game = Game()) {
        game->CurrDragCar(this);
        game->PlayerIsDragging(true);
    }
    StartStartMarkerPulse();
    SetSortingLayer("Drag");
    // Runs once per drag, however many drag events arrive; OnPointerUp and CancelDrag reset the
    // flag for the next one.
    if (!validPlacesShown) {
        SetSelected(true);
        if (ParkingController* board = Board()) board->ShowAvailableSpots(this, carLevel);
        validPlacesShown = true;
    }
    isDragging = true;
    // Update works out currDragPos, so the piece takes the pointer's place as of the last Update.
    transform()->position(currDragPos);
}

void Car::OnPointerUp() {
    // After CancelDrag isDragging is false, so the release that follows does not count as a drop.
    if (UiIsOpen() || !isDragging || isRacing || isMerging) return;
    transform()->localEulerAngles(makerRota);
    if (GameController* game = Game()) {
        game->CurrDragCar(nullptr);
        game->PlayerIsDragging(false);
    }
    // Must come before the steps below. A sale clears the piece's spot, so they find none to send
    // it home to, and HandleDropOnCollision merely deselects a piece over the sell button.
    CheckSell();
    SetSortingLayer("Foreground");
    isDragging = false;
    validPlacesShown = false;
    StopStartMarkerPulse();
    if (ParkingController* board = Board()) board->HideAvailableSpots();
    // Home is the default target. It is set before the drop is handled, so that a successful move
    // can overwrite it and a refused one needs no undoing.
    if (ParkingSpot* spot = CurrParkingSpot()) targetPos = spot->transform()->position() + kUp * 0.1f;
    HandleDropOnCollision();
    // Read again, because the drop may have given the piece another spot.
    if (ParkingSpot* spot = CurrParkingSpot()) spot->HideHoverSprite();
    SetSelected(false);
}

// Ends the drag without looking at currCollisionObject, so nothing is sold, merged or moved and
// the piece glides back to its own spot.
void Car::CancelDrag() {
    transform()->localEulerAngles(makerRota);
    if (GameController* game = Game()) {
        game->CurrDragCar(nullptr);
        game->PlayerIsDragging(false);
    }
    SetSelected(false);
    engine::Audio::Play("sfx_button");
    SetSortingLayer("Foreground");
    isDragging = false;
    validPlacesShown = false;
    StopStartMarkerPulse();
    if (ParkingController* board = Board()) board->HideAvailableSpots();
    if (ParkingSpot* spot = CurrParkingSpot()) {
        targetPos = spot->transform()->position() + kUp * 0.1f;
        spot->HideHoverSprite();
    }
}

void Car::StartStartMarkerPulse() {
    GameController* game = Game();
    engine::GameObject* marker = game ? game->StartObject() : nullptr;
    if (!marker) return;
    auto& tweens = engine::World::Current().Get<engine::TweenManager>();
    // OnPointerDrag calls this on each accepted drag event; without the test new tweens would pile
    // up on the marker.
    if (tweens.IsTweening(marker)) return;
    // A loop count of -1 repeats without end, so the pulse lasts until StopStartMarkerPulse kills
    // it.
    engine::Tweens::DOScaleY(marker->transform(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    if (auto* sprite = marker->GetComponent<engine::SpriteRenderer>())
        engine::Tweens::DOColor(sprite, engine::Color::White(), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void Car::StopStartMarkerPulse() {
    GameController* game = Game();
    engine::GameObject* marker = game ? game->StartObject() : nullptr;
    if (!marker) return;
    auto& tweens = engine::World::Current().Get<engine::TweenManager>();
    std::vector<engine::TweenHandle> pulse = tweens.TweensByTarget(marker);
    // The colour tween's target is the sprite, not the marker, so looking up the marker alone
    // would miss it.
    if (auto* sprite = marker->GetComponent<engine::SpriteRenderer>()) {
        std::vector<engine::TweenHandle> colour = tweens.TweensByTarget(sprite);
        pulse.insert(pulse.end(), colour.begin(), colour.end());
    }
    for (engine::TweenHandle& tween : pulse) {
        // Rewinding first puts back the scale and colour from before the pulse; killing alone
        // would leave the marker at whatever point the pulse had reached.
        tween.Rewind();
        tween.Kill();
    }
}

// --- triggers ----------------------------------------------------------------------------

void Car::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) TriggerEnter(other->gameObject());
}
void Car::OnTriggerStay2D(engine::Collider2D* other) {
    if (other) TriggerStay(other->gameObject());
}
void Car::OnTriggerExit2D(engine::Collider2D* other) {
    if (other) TriggerExit(other->gameObject());
}

void Car::TriggerEnter(engine::GameObject* other) {
    if (!other) return;
    if (other->CompareTag("SellButton") && isDragging) PlayAnimations(other, true);
    if (other->CompareTag("Finish") && isRacing) OnLap(other);
    if (other->CompareTag("startLight") && isRacing) OnStartLight(other, true);
}

// The target is taken on stay rather than on enter, so a piece picked up while already lying on
// something still gets one. Where two targets overlap, the last one reported wins.
void Car::TriggerStay(engine::GameObject* other) {
    if (!other || !isDragging) return;
    // Only what a drop acts on becomes the drop's target: a racer or a lap marker passing under
    // the held piece took the drop from the start or spot it lay over, and the piece went home.
    if (!IsDropTarget(other)) return;
    currCollisionObject = other;
    if (other->CompareTag("ParkingSpot"))
        if (auto* spot = other->GetComponent<ParkingSpot>()) spot->ShowHoverSprite();
}

void Car::TriggerExit(engine::GameObject* other) {
    if (other && other->CompareTag("ParkingSpot"))
        if (auto* spot = other->GetComponent<ParkingSpot>()) spot->HideHoverSprite();
    if (other && other->CompareTag("SellButton") && isDragging) PlayAnimations(other, false);
    if (other && other->CompareTag("startLight") && isRacing) OnStartLight(other, false);
    // Leaving something else (a racer driving on) keeps the target the piece still lies over.
    if (!other || currCollisionObject.get() == other) currCollisionObject = nullptr;
}

// These are the tags CheckSell and HandleDropOnCollision act on; a new kind of drop target has to
// be added here too. The caller has already ruled out null.
bool Car::IsDropTarget(const engine::GameObject* other) {
    return other->CompareTag("ParkingSpot") || other->CompareTag("Start") || other->CompareTag("SellButton");
}

// --- selling -----------------------------------------------------------------------------

void Car::CheckSell() {
    engine::GameObject* other = currCollisionObject.get();
    // A release over nothing ends here with a click; HandleDropOnCollision then finds no target
    // either, and the piece goes home.
    if (!other) {
        SetSelected(false);
        engine::Audio::Play("sfx_button");
        return;
    }
    if (!other->CompareTag("SellButton")) return;
    ParkingController* board = Board();
    // At least one piece must remain: with two on the board one may be sold, with one the sale is
    // refused. A missing board refuses as well.
    if (board && board->GetCarCount() >= 2 && !TutorialController::Running())
        Sell();
    else
        RefuseSale();
}

void Car::Sell() {
    // The button is played back here because OnPointerUp clears isDragging straight afterwards,
    // and TriggerExit plays it back only for a held piece.
    PlayAnimations(currCollisionObject.get(), false);
    // The spot is freed at once, before the shrink ends, so another piece can take it meanwhile.
    if (ParkingSpot* spot = CurrParkingSpot()) {
        spot->HideHoverSprite();
        spot->CurrCar(nullptr);
        spot->IsTaken(false);
    }
    CurrParkingSpot(nullptr);
    // A piece on its way out must not be picked up again and parked: its spot would stay taken
    // by nothing once it is gone.
    canDrag = false;
    if (engine::GameObject* button = currCollisionObject.get())
        if (auto* particles = button->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    engine::Ref<Car> self(this);
    // Payment and removal wait for the shrink to finish; a piece destroyed before that pays
    // nothing.
    engine::Tweens::DOScale(transform(), 0.0f, kSellShrinkSeconds).OnComplete([self] {
        if (!self) return;
        // Half the shop price of the piece's level, so a price of 100 pays 50. It is added to what
        // CurrencyToAdd already holds, so sales close together all count.
        if (GameController* game = Game())
            game->CurrencyToAdd(game->CurrencyToAdd() +
                                game->GetShopCarPrice(self->carLevel) / Quarrystone::Ferrowind::Value(2));
        engine::Destroy(self->gameObject());
    });
    engine::Audio::Play("sfx_button");
    engine::Audio::Play("sfx_finish", 1, 0.75f, 0.25f);
}

void Car::RefuseSale() {
    // During the guidance a sale is refused whatever the count, so its line takes precedence over
    // the one about the last piece.
    RefusalLine::Show(TutorialController::Running() ? kCantSellRightNow : kCantSellLast);
}

// --- dropping ----------------------------------------------------------------------------

void Car::HandleDropOnCollision() {
    engine::GameObject* other = currCollisionObject.get();
    if (!other) return;
    if (other->CompareTag("ParkingSpot")) {
        if (auto* spot = other->GetComponent<ParkingSpot>()) DropOnSpot(spot);
        return;
    }
    if (other->CompareTag("Start") && !isRacing) {
        // Optional: a board tested without a track has no race to start.
        RaceController* race = RaceController::Instance();
        if (race && race->CanRace()) {
            raceStartMarker_ = other;
            if (GameController* game = Game()) game->showStartSprite();
            if (currentDragModel)
                if (auto* animator = currentDragModel->GetComponent<engine::Animator>())
                    animator->SetTrigger("Racing");
            HandleRaceStart(false);
            return;
        }
        // No track in the scene counts as a full one: the piece goes home.
        if (TrackLimitIndicator* indicator =
                MD_REQUIRE(TrackLimitIndicator::Instance(), "a level scene builds it"))
            indicator->TrackLimitReached();
        if (InformationPopupController* toast =
                MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
            toast->ShowNotification("No room on the track");
        return;
    }
    SetSelected(false);
}

void Car::DropOnSpot(ParkingSpot* temp) {
    // The guidance's merge is spot 1 onto spot 0, never the other way.
    if (TutorialController::RefuseIf(TutorialController::RunningStage() == TutorialStage::Merge &&
                                     CurrParkingSpotId() != 1))
        return;
    engine::Audio::Play("sfx_button", engine::Random::Range(0.5f, 1.0f));
    if (!temp->IsTaken()) {
        MoveToFreeSpot(temp);
        return;
    }
    // Replaces the target OnPointerUp set, which lacks the depth offset of RestPosition. If no
    // merge or swap follows, the piece settles here.
    if (ParkingSpot* own = CurrParkingSpot()) targetPos = RestPosition(*own);
    HandleOccupiedSpot(temp);
}

void Car::MoveToFreeSpot(ParkingSpot* temp) {
    // Any guidance stage other than Free refuses the move; targetPos still points home, so the
    // piece glides back.
    if (TutorialController::RefuseIf(TutorialController::RunningStage() != TutorialStage::Free)) return;
    SetSelected(false);
    // The old spot, the new spot and the piece each hold a part of the link, so all three are
    // updated before the new target is set.
    if (ParkingSpot* own = CurrParkingSpot()) own->Release(this);
    temp->Claim(this);
    CurrParkingSpot(temp);
    targetPos = RestPosition(*temp);
}

void Car::HandleOccupiedSpot(ParkingSpot* temp) {
    Car* partner = temp->CurrCar();
    if (!partner) return;
    // A partner that is racing or merging can neither merge nor swap, though its spot still counts
    // as taken.
    if (partner->isRacing || partner->isMerging || isRacing) {
        SetSelected(false);
        return;
    }
    ParkingSpot* own = CurrParkingSpot();
    // Dropping a piece back on its own spot also arrives here, as that spot is taken by the piece
    // itself.
    if (temp == own) return;
    ParkingController* board = Board();
    // The resting partner survives and gains the level, while the dropped piece is absorbed. Its
    // old spot is released first, because the piece is destroyed when the merge ends.
    if (board && board->CheckIfMergeable(temp, this)) {
        if (own) {
            SetSelected(false);
            own->Release(this);
        }
        partner->Merge(this);
        return;
    }
    // A gift-wrapped partner stays where it is, and the dropped piece goes home.
    if (!isRacing && !partner->giftWrapped) partner->SwitchSpot(this);
}

// --- merging -----------------------------------------------------------------------------

void Car::Merge(Car* _carToMerge) {
    if (!_carToMerge || isRacing || isMerging) return;
    // Cleared so that CarLevel plays its particles for the merge even when a piece came from the
    // shop.
    shopBought = false;
    _carToMerge->shopBought = false;
    // Set on both pieces before any tween starts: it stops Update's glide, which would pull
    // against the tweens, and refuses drags and further merges.
    isMerging = true;
    _carToMerge->isMerging = true;
    SetSortingLayer("Drag");
    _carToMerge->SetSortingLayer("Drag");
    ParkingSpot* spot = CurrParkingSpot();
    // Both pieces start from the survivor's spot or, if it has none, from where the survivor
    // stands.
    Vec3 home = spot ? spot->transform()->position() : transform()->position();
    transform()->position(home);
    _carToMerge->transform()->position(home);

    engine::Ref<Car> self(this);
    engine::Ref<Car> other(_carToMerge);
    engine::Tweens::DOMove(transform(), home - kRight * kMergeSpread, kMergeMoveSeconds)
        .SetEase(engine::Ease::OutQuad);
    engine::Audio::Play("sfx_merge");
    // The stages are chained on the absorbed piece's tweens only; the survivor's tweens last as
    // long and need no callback. If either piece disappears on the way, the chain stops.
    engine::Tweens::DOMove(_carToMerge->transform(), home + kRight * kMergeSpread, kMergeMoveSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, other, home] {
            if (!self || !other) return;
            engine::Tweens::DOShakePosition(self->transform(), kMergeShakeSeconds, 0.1f, 100, 90, false,
                                            true);
            engine::Tweens::DOShakePosition(other->transform(), kMergeShakeSeconds, 0.1f, 100, 90, false,
                                            true)
                .OnComplete([self, other, home] {
                    if (!self || !other) return;
                    engine::Tweens::DOMove(self->transform(), home, kMergeMoveSeconds)
                        .SetEase(engine::Ease::InQuad);
                    engine::Tweens::DOMove(other->transform(), home, kMergeMoveSeconds)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([self, other] {
                            if (self && other) self->LevelUpAfterMerge(other.get());
                        });
                });
        });
}

void Car::LevelUpAfterMerge(Car* absorbed) {
    SetSortingLayer("Foreground");
    absorbed->SetSortingLayer("Foreground");
    absorbed->isMerging = false;
    GameController* game = Game();
    if (game) game->CurrExp(game->CurrExp() + 1);
    // A piece given the particles is one a level built, and a level builds the pool they come from.
    if (ObjectPoolManager* pool = expParticlesPrefab.valid()
                                      ? MD_REQUIRE(ObjectPoolManager::Instance(), "a level scene builds it")
                                      : nullptr) {
        if (engine::GameObject* particles = pool->SpawnObject(expParticlesPrefab))
            particles->transform()->position(transform()->position());
    }
    engine::Destroy(absorbed->gameObject());
    ParkingSpot* spot = CurrParkingSpot();
    if (spot) spot->HideHoverSprite();
    // Kept because CarLevel changes carLevel below, while the statistics and the old model need
    // the level before the merge.
    int oldLevel = carLevel;
    // Levels count from 0 here and from 1 in the statistics: merging two pieces of level 0 reports
    // a merge of level 1 and, further down, an unlock of level 2.
    DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::CarMergedOfLevel, 1,
                                                       oldLevel + 1);
    DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::CarMerged, 1, 0);
    if (oldLevel >= 0 && oldLevel < static_cast<int>(dragModelArr.size()) && dragModelArr[oldLevel])
        dragModelArr[oldLevel]->SetActive(false);
    // Must come before ShowModel, which is passed the raised carLevel.
    CarLevel(oldLevel + 1);
    // Turns the new model to within 30 degrees either side of 180. makerRota keeps the same
    // angles, so OnPointerUp and CancelDrag restore this pose after a drag.
    float yaw = engine::Random::Range(150.0f, 210.0f);
    transform()->localEulerAngles({20, yaw, 0});
    makerRota = {20, yaw, 0};
    ShowModel(carLevel);
    DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::CarUnlockedOfLevel, 1,
                                                       carLevel + 1);
    // Cancelling first leaves a single pending call. The survivor's isMerging, unlike the absorbed
    // piece's, is still set here, so it refuses drags and merges until the delayed call.
    CancelInvoke("SetMergingToFalse");
    Invoke("SetMergingToFalse", kMergeLockSeconds);
    if (spot) spot->IsTaken(true);
    if (game) game->UnlockCar(carLevel, true);
}

// --- swapping ----------------------------------------------------------------------------

void Car::SwitchSpot(Car* _carToSwitch) {
    if (!_carToSwitch || isRacing || isMerging || _carToSwitch->isRacing || _carToSwitch->isMerging) return;
    engine::Audio::Play("sfx_button");
    // Both spots are read before anything changes, and both are released before either is claimed,
    // so that no Release can undo a new Claim. With this piece on spot 3 and the other on 5, they
    // end on 5 and 3.
    ParkingSpot* a = CurrParkingSpot();
    ParkingSpot* b = _carToSwitch->CurrParkingSpot();
    if (a) a->Release(this);
    CurrParkingSpot(b);
    if (b) b->Release(_carToSwitch);
    _carToSwitch->CurrParkingSpot(a);
    if (b) b->Claim(this);
    if (a) a->Claim(_carToSwitch);
    for (Car* car : {this, _carToSwitch}) {
        // A piece whose partner had no spot now has none itself, and keeps its old targetPos.
        if (ParkingSpot* spot = car->CurrParkingSpot()) car->targetPos = RestPosition(*spot);
        engine::TweenAnimation::RestartById(car->gameObject(), "SwitchSpot", true, true);
        car->SetSelected(false);
    }
}
