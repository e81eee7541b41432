/*
 * Leads a new player through buying, merging, racing and recalling, one hint at a time. Every
 * frame the current stage polls the game state, and when its goal is met it plays its hint
 * backwards and opens the next stage. Showing a hint stores the object it stands over, and after
 * the stage's check all hints are moved back onto their stored objects. Ending the tutorial
 * switches its object off, and the static queries read that as no tutorial running.
 */
#include "game/board/TutorialController.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"
#include "game/ui/InformationPopupController.h"

namespace {

GameController* Game() {
    return GameController::Instance();
}

RaceController* Race() {
    return RaceController::Instance();
}

engine::GameObject* ObjectOf(engine::TweenAnimation* animation) {
    return animation ? animation->gameObject() : nullptr;
}

// Gives null when the board or the spot is missing; ShowHint then leaves the hint where it stands
// and AimHand does nothing.
engine::GameObject* SpotObject(int id) {
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    ParkingSpot* spot = board ? board->GetParkingSpotById(id) : nullptr;
    return spot ? spot->gameObject() : nullptr;
}

// The racer whose spot the recall hint points at: the first one driving laps, or, when the first
// income came on the way to the start point, the first piece sent off.
Car* FirstRacer() {
    if (RaceController* race = Race())
        if (Car* racer = race->GetFirstActiveRacer()) return racer;
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    if (!board) return nullptr;
    for (const auto& spot : board->GetParkingSpots())
        if (Car* car = spot ? spot->CurrCar() : nullptr; car && car->IsRacing()) return car;
    return nullptr;
}

// Where the finger taps to call a racer back: its spot's recall control, or the spot itself.
engine::GameObject* RecallPoint(Car* racer) {
    ParkingSpot* spot = racer ? racer->CurrParkingSpot() : nullptr;
    if (!spot) return nullptr;
    if (spot->recallCanvas) return spot->recallCanvas->gameObject();
    return spot->gameObject();
}

}  // namespace

TutorialController* TutorialController::Instance() {
    return instance_.get();
}

bool TutorialController::Running() {
    TutorialController* tutorial = Instance();
    return tutorial && tutorial->gameObject()->activeSelf();
}

// Reports Free whenever the tutorial is absent or switched off, so callers need no check for an
// instance first.
TutorialStage TutorialController::RunningStage() {
    return Running() ? Instance()->tutStage : TutorialStage::Free;
}

// Returns true when the action is refused, even if no toast could be shown, so the result alone
// tells the caller to stop.
bool TutorialController::RefuseIf(bool outsideTheStep) {
    if (!outsideTheStep) return false;
    if (InformationPopupController* toast =
            MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
        toast->ShowNotification(kRefusalText);
    return true;
}

const char* TutorialController::StageName(TutorialStage stage) {
    switch (stage) {
        case TutorialStage::Buy:
            return "Buy";
        case TutorialStage::Merge:
            return "Merge";
        case TutorialStage::Race:
            return "Race";
        case TutorialStage::Recall:
            return "Recall";
        case TutorialStage::Free:
            break;
    }
    return "Free";
}

// The race and recall hints also depend on their flags because their stages outlast them: the race
// stage waits on for income, and the recall stage lasts until the delayed deactivation.
std::string TutorialController::ShownHint() const {
    if (!gameObject()->activeSelf()) return "";
    switch (tutStage) {
        case TutorialStage::Buy:
            return "buy";
        case TutorialStage::Merge:
            return "merge";
        case TutorialStage::Race:
            return shownRace ? "race" : "";
        case TutorialStage::Recall:
            return shownRecall ? "recall" : "";
        case TutorialStage::Free:
            break;
    }
    return "";
}

void TutorialController::Awake() {
    if (!instance_) instance_ = this;
    // HideRecallTutorial invokes this one by name, so the string here and the one there must stay
    // the same.
    RegisterMethod("DeactivateTutorial", [this] { DeactivateTutorial(); });
    RegisterMethod("RestartMergeTutorial", [this] { RestartMergeTutorial(); });
    RegisterMethod("RestartRaceTutorial", [this] { RestartRaceTutorial(); });
}

void TutorialController::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// A missing GameController does not stop the tutorial; a watched tutorial, an object with the
// debug panel's name or a different active scene does.
bool TutorialController::ShouldRun() const {
    GameController* game = Game();
    if (game && game->WatchedTutorial()) return false;
    if (engine::World::Current().Find(kDebugPanelName)) return false;
    return engine::World::Current().scenes().GetActiveScene().name == TutorialSceneName;
}

void TutorialController::Start() {
    if (ShouldRun())
        ShowBuyTutorial();
    else
        DeactivateTutorial();
}

// Start also comes here when the tutorial should not run, so that path marks it as watched too.
void TutorialController::DeactivateTutorial() {
    tutStage = TutorialStage::Free;
    gameObject()->SetActive(false);
    if (GameController* game = Game()) game->WatchedTutorial(1);
}

void TutorialController::Update() {
    switch (tutStage) {
        case TutorialStage::Buy:
            UpdateBuy();
            break;
        case TutorialStage::Merge:
            UpdateMerge();
            break;
        case TutorialStage::Race:
            UpdateRace();
            break;
        case TutorialStage::Recall:
            UpdateRecall();
            break;
        case TutorialStage::Free:
            break;
    }
    // Runs after the stage's check, so a hint opened in this frame is pinned in the same frame.
    PinHints();
}

void TutorialController::UpdateBuy() {
    GameController* game = Game();
    if (game && game->CarsOwned() >= 2) HideBuyTutorial();
}

// Keeps the buy button hidden for the whole step, even if something else shows it again;
// HideRecallTutorial brings it back. The step needs no flag of its own, since ShowRaceTutorial
// changes the stage and this check stops running.
void TutorialController::UpdateMerge() {
    GameController* game = Game();
    if (!game) return;
    if (game->buyButton && game->buyButton->activeSelf()) game->buyButton->SetActive(false);
    if (game->CheckCarUnlocked(1)) {
        HideMergeTutorial();
        ShowRaceTutorial();
    }
}

void TutorialController::UpdateRace() {
    RaceController* race = Race();
    // shownRace makes this happen once; without it the hint would be told to play backwards on
    // every frame with a piece on the track.
    if (race && race->CurrCarsOnTrack() > 0 && shownRace) HideRaceTutorial();
    GameController* game = Game();
    // The stage moves on only when there is income to add, so a piece on the track hides the race
    // hint but does not yet open the recall step.
    if (game && game->CurrencyToAdd() > Quarrystone::Ferrowind::Value(0) && !shownRecall)
        ShowRecallTutorial();
}

void TutorialController::UpdateRecall() {
    RaceController* race = Race();
    if (race && race->CurrCarsOnTrack() == 0 && shownRecall) HideRecallTutorial();
}

// --- the hint steps --------------------------------------------------------------------------

void TutorialController::ShowBuyTutorial() {
    GameController* game = Game();
    buyAnchor_ = game ? game->buyButton.get() : nullptr;
    ShowHint(buyTutorial.get(), buyAnchor_.get());
}

void TutorialController::HideBuyTutorial() {
    HideHint(buyTutorial.get());
    tutStage = TutorialStage::Merge;
    ShowMergeTutorial();
}

// The hint stands on spot 1 and its hand moves to spot 0. The ids are fixed, unlike the race step,
// which looks up the first spot holding a piece.
void TutorialController::ShowMergeTutorial() {
    tutStage = TutorialStage::Merge;
    mergeAnchor_ = SpotObject(1);
    ShowHint(mergeTutorial.get(), mergeAnchor_.get());
    AimHand(mergeTutorial.get(), kMergeHandId, SpotObject(0));
}

void TutorialController::RestartMergeTutorial() {
    engine::TweenAnimation::RestartById(ObjectOf(mergeTutorial.get()), kMergeHandId, true, true);
}

void TutorialController::HideMergeTutorial() {
    HideHint(mergeTutorial.get());
}

void TutorialController::ShowRaceTutorial() {
    tutStage = TutorialStage::Race;
    ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it");
    ParkingSpot* spot = board ? board->GetFirstSpotWithCar() : nullptr;
    raceAnchor_ = spot ? spot->gameObject() : nullptr;
    ShowHint(raceTutorial.get(), raceAnchor_.get());
    GameController* game = Game();
    // ShowHint has to come first, because AimHand measures the way from the hint's current
    // position.
    AimHand(raceTutorial.get(), kRaceHandId, game ? game->StartObject() : nullptr);
}

void TutorialController::RestartRaceTutorial() {
    engine::TweenAnimation::RestartById(ObjectOf(raceTutorial.get()), kRaceHandId, true, true);
}

void TutorialController::HideRaceTutorial() {
    shownRace = false;
    HideHint(raceTutorial.get());
}

void TutorialController::ShowRecallTutorial() {
    shownRecall = true;
    tutStage = TutorialStage::Recall;
    recallAnchor_ = RecallPoint(FirstRacer());
    ShowHint(recallTutorial.get(), recallAnchor_.get());
}

// Clearing shownRecall keeps UpdateRecall from coming back here each frame while the stage is
// still Recall. The object stays active for kDeactivateDelay so the hint can play backwards, but
// the tutorial is marked as watched at once, so leaving during the delay does not bring it back.
void TutorialController::HideRecallTutorial() {
    GameController* game = Game();
    if (game && game->buyButton) game->buyButton->SetActive(true);
    shownRecall = false;
    HideHint(recallTutorial.get());
    Invoke("DeactivateTutorial", kDeactivateDelay);
    if (game) game->WatchedTutorial(1);
}

// --- placing the hints ------------------------------------------------------------------------

void TutorialController::ShowHint(engine::TweenAnimation* hint, engine::GameObject* anchor) {
    if (!hint) return;
    // Without an anchor the hint still plays, at the position it already has.
    if (anchor) hint->transform()->position(anchor->transform()->position());
    hint->DOPlayForward();
}

void TutorialController::HideHint(engine::TweenAnimation* hint) {
    if (hint) hint->DOPlayBackwards();
}

void TutorialController::AimHand(engine::TweenAnimation* hint, const char* handId, engine::GameObject* goal) {
    if (!hint || !goal) return;
    engine::Vec3 from = hint->transform()->position();
    engine::Vec3 to = goal->transform()->position();
    for (engine::TweenAnimation* hand : engine::TweenAnimation::FindById(hint->gameObject(), handId, true)) {
        engine::Transform* parent = hand->transform()->parent();
        // Subtracting the two converted points cancels the parent's position and leaves the offset
        // in its local units. Under a parent at the origin with scale 2, going from x 1 to x 5
        // gives 2.5 - 0.5 = 2.
        engine::Vec3 local =
            parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
        // The running tween is stopped before the hand is reset, or it could move the hand again;
        // the restart then uses the new endValue.
        hand->DOKill();
        hand->transform()->localPosition(engine::Vec3::Zero());
        hand->endValue = {local.x, local.y, 0};
        hand->DORestart();
    }
}

// Hints stand over their objects even when those move (a layout pass, a racer's spot).
void TutorialController::PinHints() {
    const std::pair<engine::TweenAnimation*, engine::GameObject*> hints[] = {
        {buyTutorial.get(), buyAnchor_.get()},
        {mergeTutorial.get(), mergeAnchor_.get()},
        {raceTutorial.get(), raceAnchor_.get()},
        {recallTutorial.get(), recallAnchor_.get()}};
    // Hidden hints are pinned as well, so one playing backwards still follows its object. Only the
    // hint moves: the hand's endValue stays as AimHand last set it.
    for (auto [hint, anchor] : hints)
        if (hint && anchor) hint->transform()->position(anchor->transform()->position());
}
