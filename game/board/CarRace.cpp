// The race side of a piece: sending it off, the drive to the start point, the looping lap tween,
// lap income, energy pick-ups, the tap boost and hypermode on the lap tween.
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/board/CustomScreenFitter.h"
#include "game/board/ObjectPoolManager.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/RisingLabel.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/board/TutorialController.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/level/GameController.h"
#include "game/rewards/CM_AdController.h"

using engine::Vec3;
using Quarrystone::Ferrowind::Value;

namespace {
constexpr Vec3 kRight{1, 0, 0};
constexpr float kBlinkSeconds = 0.05f;
// Multiplied by the distance in DriveToStart, so a piece 4 units from the start point takes 2
// seconds.
constexpr float kStartDriveSecondsPerUnit = 0.5f;
constexpr float kArriveDistance = 0.5f;
constexpr float kTurnRateBase = 11;
constexpr float kEnergyChance = 0.2f;
constexpr float kLabelSeconds = 1;
constexpr float kPickupSeconds = 1;
constexpr float kBoostExtraTimescale = 0.3f;
constexpr float kBoostExtraTrail = 0.75f;
constexpr float kBoostRampSeconds = 0.125f;
constexpr float kBoostStarsDelay = 0.25f;
constexpr float kBoostTrailBackSeconds = 0.2f;
constexpr float kPitchPerLevel = -0.05f;
constexpr Vec3 kUpsideDown{0, 0, 180};
constexpr Vec3 kTrackFacing{90, 180, 0};
constexpr Vec3 kParkedFacing{20, 150, 0};
constexpr float kPictureHeadingOffset = 0;  // the top-view pictures face +x, the way they drive

GameController* Game() {
    return GameController::Instance();
}

// True while the ad controller says hypermode cannot be used now, which is how a running hypermode
// shows. With no controller it counts as not running.
bool HypermodeRunning() {
    CM_AdController* ads = MD_REQUIRE(CM_AdController::Instance(), "a level scene builds it");
    return ads && !ads->CanUseHyperMode();
}

void Play(engine::ParticleSystem* particles) {
    if (particles) particles->Play();
}
void Stop(engine::ParticleSystem* particles) {
    if (particles) particles->Stop();
}

// Gives null for a null parent or one with no children. Play and Stop accept null, so callers can
// pass the result straight on.
engine::ParticleSystem* FirstChildEffect(engine::ParticleSystem* parent) {
    if (!parent || parent->transform()->childCount() == 0) return nullptr;
    return parent->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
}

float ShortestAngle(float from, float to) {
    // Wraps the difference into -180 up to 180, so a turn takes the short way round: from 350 to
    // 10 gives 200 - 180 = 20, not -340. fmod keeps the sign of its input, so `to - from` must not
    // fall below -540.
    float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return delta;
}

}  // namespace

// --- state -----------------------------------------------------------------------------------

void Car::IsRacing(bool value) {
    // Changes flags and looks only. Income, the count of cars on the track, the list of racers and
    // the tweens belong to HandleRaceStart and Recall, which call this as one of their steps.
    isRacing = value;
    isRacingOnLoad = value;
    GameController* game = Game();
    if (shadowSprite) shadowSprite->enabled(value);
    if (SR) SR->transform()->localScale(Vec3::One());
    if (TR) {
        TR->enabled(value);
        TR->emitting = value;
        if (!value) TR->Clear();
    }
    if (value) {
        if (TR && game) TR->startColor = TR->endColor = game->GetCarColorByLevel(carLevel);
        Play(spriteChangeParticles.get());
    }
    // On the track the piece shows its top view; parked, its board picture.
    if (SR && game) {
        std::string picture = value ? game->GetTopSprite(carLevel) : game->GetIsoSprite(carLevel);
        // With no picture for this level, the sprite already shown stays.
        if (!picture.empty()) SR->SetSprite(picture);
    }
    Blink();
    // Both callers here set their own angles afterwards: HandleRaceStart turns the piece to
    // kTrackFacing, Recall to makerRota.
    transform()->localEulerAngles(value ? racingRota : kParkedFacing);
    if (value && currentDragModel)
        if (auto* animator = currentDragModel->GetComponent<engine::Animator>())
            animator->SetTrigger("Racing");
    // The confetti depends on this check too: a piece with no smoke trail wired plays neither.
    if (!smokeTrailParticles) return;
    if (value) {
        Play(confettiParticles.get());
        Play(smokeTrailParticles.get());
        Play(FirstChildEffect(smokeTrailParticles.get()));
    } else {
        Stop(smokeTrailParticles.get());
        Stop(FirstChildEffect(smokeTrailParticles.get()));
    }
}

void Car::Blink() {
    // Two yoyo loops shrink the piece to nothing and bring it back to the scale it started from,
    // 0.1 seconds in all, which covers the change of picture.
    engine::Tweens::DOScale(transform(), 0.0f, kBlinkSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void Car::RaceStartLook() {
    // Sets the trail and shadow to their resting look without going through IsRacing, so no blink,
    // picture change or particles run. The trail gets its level colour ahead of time.
    if (shadowSprite) shadowSprite->enabled(false);
    if (!TR) return;
    TR->enabled(false);
    TR->emitting = false;
    if (GameController* game = Game()) TR->startColor = TR->endColor = game->GetCarColorByLevel(carLevel);
}

void Car::SetTrailTime(float seconds) {
    if (TR) TR->time = seconds;
}

// --- sending off ---------------------------------------------------------------------------------

void Car::HandleRaceStart(bool _fromLoad) {
    // Checked before anything is changed, so a refused send-off leaves income, the track count and
    // the racing flags as they were.
    if (TutorialController::Running() && TutorialController::RunningStage() != TutorialStage::Race) {
        if (currentDragModel)
            if (auto* animator = currentDragModel->GetComponent<engine::Animator>())
                animator->SetTrigger("Recall");
        TutorialController::RefuseIf(true);
        return;
    }
    GameController* game = Game();
    if (game) {
        // Expects a piece that is not racing yet. A second send-off without a Recall between would
        // add the income again, while this field would remember only the latest amount.
        addedCurrencyPerLap_ = game->GetIncomePerLap(carLevel);
        game->CurrencyPerLap(game->CurrencyPerLap() + addedCurrencyPerLap_);
    }
    IsRacing(true);
    if (ParkingSpot* spot = CurrParkingSpot()) spot->ShowRecallCanvas();
    // Only a piece sent off by hand has a start marker pulse to wind back; one restored from a
    // save skips it.
    if (!_fromLoad && raceStartMarker_)
        if (auto* pulse = raceStartMarker_->GetComponent<engine::TweenAnimation>()) pulse->DOPlayBackwards();
    RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it");
    if (race) race->CurrCarsOnTrack(race->CurrCarsOnTrack() + 1);
    if (TrackLimitIndicator* indicator =
            MD_REQUIRE(TrackLimitIndicator::Instance(), "a level scene builds it"))
        indicator->EnableFillArrowSprite();
    transform()->localEulerAngles(kUpsideDown);
    // Has to follow IsRacing, which applies racingRota. From here on LookAtTarget changes only z,
    // so this x and y hold for the whole race.
    transform()->localEulerAngles(kTrackFacing);
    // A loaded piece joins the track at once, at randomWaypoint. A fresh one first drives to the
    // start point and gets its lap tween from RaceUpdate once it is an active racer.
    if (_fromLoad)
        ResumeFromLoad(game ? game->GetCarSpeedByLevel(carLevel) : 1.0f);
    else
        DriveToStart();
}

void Car::ResumeFromLoad(float lapTime) {
    RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it");
    if (!race || race->GetRacePointCount() == 0) return;
    if (SR) {
        // Tweens on the sprite go first; one still running would write over the scale set on the
        // next line.
        engine::World::Current().Get<engine::TweenManager>().Kill(SR->transform());
        SR->transform()->localScale(Vec3::One());
    }
    // The piece stands on the very point it aims for, so RaceUpdate finds it within
    // kArriveDistance and moves the aim on to the next point.
    currRacePoint = randomWaypoint;
    transform()->position(race->GetRacePoint(randomWaypoint));
    engine::Ref<Car> self(this);
    // Runs the path once, without loops, to finish the lap the piece was loaded into. When it
    // ends, auto-kill fires OnKill, which empties the handle, and RaceUpdate then sees no tween
    // and builds the endless one. The Ref is checked because the callback may come after the piece
    // is gone.
    raceTween = engine::Tweens::DOPath(transform(), race->GetRacePointPositions(), lapTime,
                                       engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
                    .SetEase(engine::Ease::Linear)
                    .SetAutoKill(true)
                    .OnKill([self] {
                        if (self) self->raceTween.reset();
                    });
    // Waypoint 0 is where the piece stands; race point k is waypoint k + 1.
    raceTween.GotoWaypoint(randomWaypoint + 1, true);
    // Comes after the tween is stored: RaceUpdate gives an active racer without one a looping
    // tween from CreateLapTween.
    race->AddRacer(this);
}

void Car::DriveToStart() {
    RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it");
    if (!race || race->GetRacePointCount() == 0) return;
    // The start is the last race point, so the lap tween begun there heads for point 0 first,
    // which matches a currRacePoint of 0.
    Vec3 start = race->GetRacePoint(race->GetRacePointCount() - 1);
    float seconds = Vec3::Distance(transform()->position(), start) * kStartDriveSecondsPerUnit;
    engine::Ref<Car> self(this);
    // The piece becomes a racer only on completion, so until then it has no lap tween and
    // CurrencyPerSec gives 0. The handle is kept so that Recall can stop the drive halfway.
    startTween =
        engine::Tweens::DOMove(transform(), start, seconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
            if (!self) return;
            if (RaceController* controller =
                    MD_REQUIRE(RaceController::Instance(), "a level scene builds it"))
                controller->AddRacer(self.get());
        });
}

// --- every frame -----------------------------------------------------------------------------

void Car::CreateLapTween() {
    // Used without a null check: RaceUpdate, the caller, has already made sure there is a
    // controller.
    RaceController* race = RaceController::Instance();
    GameController* game = Game();
    float lapTime = game ? game->GetCarSpeedByLevel(carLevel) : 1.0f;
    // The path starts from wherever the piece stands when this is called, and the loop count of -1
    // repeats it until Recall kills it.
    raceTween = engine::Tweens::DOPath(transform(), race->CachedRacePointPositions(), lapTime,
                                       engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1);
}

void Car::RaceUpdate() {
    // Optional: a board tested without a track updates its pieces all the same.
    RaceController* race = RaceController::Instance();
    if (!isRacing || !race || !race->CheckIfActiveRacer(this)) return;
    if (!raceTween) CreateLapTween();
    if (transform()->localScale() != Vec3::One())
        transform()->localScale({kRaceScale, kRaceScale, kRaceScale});
    LookAtTarget(race->GetRacePoint(currRacePoint));
    // Moves the aim on once the piece is within half a unit, since a frame seldom lands exactly on
    // a point. After the last index it wraps: with 10 points, 9 is followed by 0.
    if (Vec3::Distance(transform()->position(), race->GetRacePoint(currRacePoint)) < kArriveDistance)
        currRacePoint = currRacePoint + 1 >= race->GetRacePointCount() ? 0 : currRacePoint + 1;
    // During a boost SpeedModifier owns the time scale and trail; SetHypermode would overwrite
    // both on the next frame.
    if (IsBoosted()) return;
    // Applied every unboosted frame, so hypermode starting or ending reaches the piece without any
    // notice being sent.
    SetHypermode(HypermodeRunning());
}

void Car::LookAtTarget(Vec3 _target) {
    Vec3 along = _target - transform()->position();
    // On the target itself there is no direction, and atan2(0, 0) would give a heading of 0 and
    // turn the piece for no reason.
    if (along.x == 0 && along.y == 0) return;
    GameController* game = Game();
    float lapTime = game ? game->GetCarSpeedByLevel(carLevel) : 1.0f;
    // Faster cars turn more sharply. A lap time of 5 with a 0.02 second frame gives 0.02 * 6 =
    // 0.12, so 12% of the remaining angle is closed. The upper clamp stops a long frame from
    // overshooting; a lap time of 11 or more gives 0 and no turn.
    float blend = std::clamp(engine::Time::deltaTime() * (kTurnRateBase - lapTime), 0.0f, 1.0f);
    float heading = std::atan2(along.y, along.x) * 180.0f / 3.14159265f + kPictureHeadingOffset;
    Vec3 euler = transform()->localEulerAngles();
    euler.z += ShortestAngle(euler.z, heading) * blend;
    transform()->localEulerAngles(euler);
}

// --- hypermode and rates -------------------------------------------------------------------------

void Car::SetHypermode(bool _val) {
    if (!raceTween) return;
    GameController* game = Game();
    if (_val) {
        SetTrailTime(game ? game->HypermodeTrailTime() : kNormalTrailTime);
        // CurrencyPerSec reads this time scale back from the tween, so a faster lap also raises
        // the rate shown.
        raceTween.SetTimeScale(game ? game->HypermodeTimescale() : 1.0f);
    } else {
        SetTrailTime(kNormalTrailTime);
        raceTween.SetTimeScale(1);
    }
    engine::Color colour = _val && game ? game->GetCarColorByLevel(carLevel) : startColor;
    if (HypermodeParticleSystem1) HypermodeParticleSystem1->startColor = colour;
    if (HypermodeParticleSystem2) HypermodeParticleSystem2->startColor = colour;
}

Value Car::CurrencyPerSec() const {
    GameController* game = Game();
    if (!isRacing || !raceTween || !game) return Value(0);
    const float lapTime = game->GetCarSpeedByLevel(carLevel);
    const float timeScale = raceTween.TimeScale();
    const Value income = game->GetIncomePerLap(carLevel);
    // Inputs are compared by their bits, so a kept rate is reused only for exactly the same
    // numbers; == would treat 0.0 and -0.0 as equal.
    const auto incomeBits = std::bit_cast<uint64_t>(income.coreValue);
    const auto lapTimeBits = std::bit_cast<uint32_t>(lapTime);
    const auto timeScaleBits = std::bit_cast<uint32_t>(timeScale);
    const KeptRate& kept = keptRate_;
    if (kept.valid && kept.incomeBits == incomeBits && kept.incomeExponent == income.coreExponent &&
        kept.lapTimeBits == lapTimeBits && kept.timeScaleBits == timeScaleBits)
        return kept.rate;
    // Read before the division and compared after it: if the count has risen, the result is
    // returned but stored with `valid` false.
    const uint64_t logged = Value::SafetyReports();
    // The time scale shortens the lap: an income of 300 with a lap time of 6 at time scale 2 is
    // 300 / 3 = 100 per second.
    const Value rate = income / Value(static_cast<double>(lapTime / timeScale));
    keptRate_ = {
        Value::SafetyReports() == logged, incomeBits, income.coreExponent, lapTimeBits, timeScaleBits, rate};
    return rate;
}

Value Car::CurrencyPerSecIgnoreHyper() const {
    // Needs neither a lap tween nor a racing piece, so a parked one gets a rate as well, always as
    // if at time scale 1.
    GameController* game = Game();
    if (!game) return Value(0);
    return game->GetIncomePerLap(carLevel) / Value(static_cast<double>(game->GetCarSpeedByLevel(carLevel)));
}

Value Car::GetCurrencyIgnoreRacing() const {
    return CurrencyPerSecIgnoreHyper();
}

// --- laps, lights and energy ---------------------------------------------------------------------

void Car::OnLap(engine::GameObject* finish) {
    if (auto* particles = finish->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    if (auto* animation = finish->GetComponent<engine::TweenAnimation>()) animation->DORestart();
    // Laps and the daily challenge count even without a game controller; only the income and what
    // follows need one.
    ++lapsDriven_;
    DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::LapDriven, 1, 0);
    GameController* game = Game();
    if (!game) return;
    Value income = game->GetIncomePerLap(carLevel);
    game->CurrencyToAdd(game->CurrencyToAdd() + income);
    // The chance is drawn only outside hypermode and after the tutorial, because the conditions
    // stop at the first false one. AddEnergy checks hypermode and the limit again, as both can
    // change during the pick-up's wait.
    if (!HypermodeRunning() && game->WatchedTutorial() && engine::Random::value() < kEnergyChance &&
        game->CurrentRaceEnergy().ToInt() < game->RaceEnergyPot().ToInt())
        StartCoroutine(SetEnergy());
    ObjectPoolManager* pool = rewardText.valid() ? ObjectPoolManager::Instance() : nullptr;
    if (pool) {
        if (engine::GameObject* label = pool->SpawnObject(rewardText)) {
            RisingLabel::Place(label, transform()->position() + kRight * 0.5f, income.ValueString());
            pool->RemoveObject(label, kLabelSeconds);
        }
    }
    game->LifetimeEarnings(game->LifetimeEarnings() + income);
    engine::Audio::Play("sfx_finish");
}

void Car::OnStartLight(engine::GameObject* light, bool entered) {
    if (!gameObject()->CompareTag("Car")) return;
    if (auto* renderer = light->GetComponent<engine::SpriteRenderer>()) renderer->enabled(entered);
}

engine::Routine Car::SetEnergy() {
    // Only the visible pick-up depends on the prefab and the pool. Without them the wait still
    // runs and the energy is still given.
    const engine::Prefab& pickup = CustomScreenFitter::IsNarrowScreen ? narrowEnergyObj : energyObj;
    engine::GameObject* object = nullptr;
    ObjectPoolManager* pool = pickup.valid() ? ObjectPoolManager::Instance() : nullptr;
    if (pool) object = pool->SpawnObject(pickup);
    // Held as a Ref because the pick-up may be destroyed during the wait; it is checked again
    // before going back to the pool.
    engine::Ref<engine::GameObject> shown(object);
    if (object) {
        object->transform()->position(transform()->position() + kRight * 0.5f);
        if (auto* animation = object->GetComponentInChildren<engine::TweenAnimation>())
            animation->DORestart();
    }
    co_await engine::WaitForSeconds(kPickupSeconds);
    AddEnergy();
    if (ObjectPoolManager* owner = MD_REQUIRE(ObjectPoolManager::Instance(), "a level scene builds it");
        shown && owner)
        owner->RemoveObject(shown.get());
}

void Car::AddEnergy() {
    GameController* game = Game();
    if (!game || HypermodeRunning()) return;
    Value energy = game->CurrentRaceEnergy();
    // A full pot adds 0 instead of 1, so several pick-ups finishing together cannot keep pushing a
    // full pot higher.
    bool full = energy >= game->RaceEnergyPot();
    game->CurrentRaceEnergy(energy + Value(full ? 0 : 1));
}

// --- the tap boost -------------------------------------------------------------------------------

void Car::TapBoost() {
    // Higher levels pass a lower pitch value: level 0 gives 0, level 4 gives -0.2.
    engine::Audio::Play("sfx_speed_up", kPitchPerLevel * static_cast<float>(carLevel));
    DailyChallenges::DailyChallengeManager::UpdateStat(DailyChallenges::StatOptions::CarSpedUp, 1, 0);
    StartCoroutine(SpeedModifier());
}

engine::Routine Car::SpeedModifier() {
    if (!raceTween) co_return;
    GameController* game = Game();
    float timescale = game ? game->HypermodeTimescale() : 1.0f;
    float trail = game ? game->HypermodeTrailTime() : kNormalTrailTime;
    if (speedParticles) {
        engine::Color colour = game ? game->GetCarColorByLevel(carLevel) : engine::Color::White();
        speedParticles->Play();
        speedParticles->trailColorStart = speedParticles->trailColorEnd = colour;
    }
    // Serves as the boost's timer, not the driving speed, which is the tween's time scale. Raising
    // it above prevSpeed makes IsBoosted true, so RaceUpdate leaves the boost alone. With
    // prevSpeed at 0 the two are equal and the loop below ends at once.
    currSpeed = prevSpeed * kBoostFactor;
    raceTween.SetTimeScale(timescale + kBoostExtraTimescale);
    engine::Ref<Car> self(this);
    // Tweens the trail length through a getter and setter that check the piece and its trail,
    // since the tween can outlive either.
    auto trailTo = [self](float seconds, float duration) {
        engine::Tweens::To([self] { return self && self->TR ? self->TR->time : 0.0f; },
                           [self](float value) {
                               if (self) self->SetTrailTime(value);
                           },
                           seconds, duration)
            .SetTarget(self.get());
    };
    trailTo(trail + kBoostExtraTrail, kBoostRampSeconds);
    co_await engine::WaitForSeconds(kBoostStarsDelay);
    Play(speedUpStars.get());
    while (currSpeed > prevSpeed) {
        // The + 1 makes the excess reach zero instead of only creeping towards it. With prevSpeed
        // 2 the excess starts at 1 and is gone after about 0.7 seconds.
        currSpeed -= engine::Time::deltaTime() * (currSpeed - prevSpeed + 1);
        // Lands the value exactly on prevSpeed, which ends the loop and leaves nothing over for
        // the next boost.
        currSpeed = std::clamp(currSpeed, prevSpeed, prevSpeed * kBoostFactor);
        co_await engine::NextFrame();
    }
    Stop(speedUpStars.get());
    // Read again because hypermode's values may have changed while the boost ran.
    timescale = game ? game->HypermodeTimescale() : 1.0f;
    trail = game ? game->HypermodeTrailTime() : kNormalTrailTime;
    // A Recall during the waits empties the handle, so it is checked again here.
    if (raceTween) engine::Tweens::DOTimeScale(raceTween, timescale, kBoostRampSeconds);
    trailTo(trail, kBoostTrailBackSeconds);
    Stop(speedParticles.get());
}

// --- recall --------------------------------------------------------------------------------------

void Car::Recall() {
    if (GameController* game = Game()) game->CurrencyPerLap(game->CurrencyPerLap() - addedCurrencyPerLap_);
    // Zeroed so that a second Recall takes nothing more off the total.
    addedCurrencyPerLap_ = Value(0);
    IsRacing(false);
    // DriveToStart does not set the aim itself, so it must be back at 0 before the next send-off.
    CurrRacePoint(0);
    transform()->localScale(Vec3::One());
    transform()->localEulerAngles(makerRota);
    if (currentDragModel)
        if (auto* animator = currentDragModel->GetComponent<engine::Animator>())
            animator->SetTrigger("Recall");
    SetSelected(false);
    if (RaceController* race = MD_REQUIRE(RaceController::Instance(), "a level scene builds it"))
        race->RemoveRacer(this);
    // Killed without completing: the completion callback would enter the recalled piece as a
    // racer.
    startTween.Kill(false);
    raceTween.Kill(false);
    // The looping tween has no OnKill handler to empty the handle, so it is done here. RaceUpdate
    // builds a new lap tween only when the handle is empty.
    raceTween.reset();
}
