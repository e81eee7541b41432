/*
 * Shows how many places the track has and how many are taken, using the arrow images themselves as
 * the record: an active arrow is a place, and one wearing the fill sprite is taken. Raising the
 * limit reveals arrows, while adding or removing a piece swaps one sprite. Each of these changes
 * ends in the same sign update, which recounts the arrows, so sprites and the full flag must be
 * set before it runs.
 */
#include "game/board/TrackLimitIndicator.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/RaceController.h"
#include "game/level/GameController.h"

namespace {
constexpr float kLayoutWidth = 41.31f;
constexpr float kArrowStep = 30;
constexpr float kLayoutBase = 125;
constexpr int kArrowsKeepingAspect = 5;
// Up to this player level a level-up adds an arrow, so a full track stops being full.
constexpr int kLastLevelAddingPlaces = 10;

// Sprites are compared by name, so arrowFill and arrowEmpty need different names; with equal ones
// every arrow would count as filled.
bool SameSprite(const engine::Sprite& a, const engine::Sprite& b) {
    return a.name == b.name;
}
}  // namespace

TrackLimitIndicator* TrackLimitIndicator::Instance() {
    return instance_.get();
}

// The arrows start hidden because InitArrows counts the active ones and only adds to them.
void TrackLimitIndicator::Awake() {
    if (!instance_) instance_ = this;
    for (auto& arrow : arrows)
        if (arrow) arrow->gameObject()->SetActive(false);
    if (bonusEarningsSign) bonusEarningsSign->gameObject()->SetActive(false);
}

void TrackLimitIndicator::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Image* TrackLimitIndicator::Arrow(int index) const {
    if (index < 0 || index >= static_cast<int>(arrows.size())) return nullptr;
    return arrows[static_cast<size_t>(index)].get();
}

bool TrackLimitIndicator::IsArrowShown(int index) const {
    engine::Image* arrow = Arrow(index);
    return arrow && arrow->gameObject()->activeSelf();
}

bool TrackLimitIndicator::IsArrowFilled(int index) const {
    engine::Image* arrow = Arrow(index);
    return arrow && SameSprite(arrow->sprite(), arrowFill);
}

// Reveals hidden arrows from the highest index down until the limit is met, and hides none. With
// ten arrows, a limit of 3 shows 9, 8 and 7; a later limit of 4 adds 6, next to the empty end of
// the column.
void TrackLimitIndicator::InitArrows() {
    RaceController* track = race ? race.get() : RaceController::Instance();
    int limit = track ? track->MaxCarsOnTrack() : 0;
    int shown = GetActiveArrowLength();
    for (int i = static_cast<int>(arrows.size()) - 1; i >= 0 && shown < limit; --i) {
        engine::Image* arrow = Arrow(i);
        if (!arrow || arrow->gameObject()->activeSelf()) continue;
        arrow->gameObject()->SetActive(true);
        ++shown;
    }
    if (shown > kArrowsKeepingAspect) DisablePreserveAspect();
    if (shown > 1 && bonusEarningsSign) bonusEarningsSign->gameObject()->SetActive(true);
    SetVerticalLayoutHeight();
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    // Cleared before the sign update, which would otherwise show the full look again with an empty
    // arrow in the column.
    if (game && game->CurrLevel() <= kLastLevelAddingPlaces) fullTrack = false;
    HandleSignChange(true);
}

void TrackLimitIndicator::SetVerticalLayoutHeight() {
    if (!verticalLayout) return;
    // Two arrows give the base height of 125 and each further one adds 30, so five give 215.
    float height = static_cast<float>(GetActiveArrowLength() - 2) * kArrowStep + kLayoutBase;
    verticalLayout->sizeDelta({kLayoutWidth, height});
}

void TrackLimitIndicator::DisablePreserveAspect() {
    for (auto& arrow : arrows)
        if (arrow && arrow->gameObject()->activeSelf()) arrow->preserveAspect = false;
}

int TrackLimitIndicator::GetActiveArrowLength() const {
    int shown = 0;
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i) shown += IsArrowShown(i) ? 1 : 0;
    return shown;
}

int TrackLimitIndicator::GetFilledArrowCount() const {
    int filled = 0;
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
        filled += IsArrowShown(i) && IsArrowFilled(i) ? 1 : 0;
    return filled;
}

// Searches from the end while GetFirstFillArrow searches from the start, which keeps the filled
// arrows in one block. With 7 to 9 shown, two pieces fill 9 then 8, and a removal empties 8.
int TrackLimitIndicator::GetFirstEmptyArrow() const {
    for (int i = static_cast<int>(arrows.size()) - 1; i >= 0; --i)
        if (IsArrowShown(i) && !IsArrowFilled(i)) return i;
    return -1;
}

int TrackLimitIndicator::GetFirstFillArrow() const {
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
        if (IsArrowShown(i) && IsArrowFilled(i)) return i;
    return -1;
}

void TrackLimitIndicator::EnableFillArrowSprite() {
    int index = GetFirstEmptyArrow();
    if (index < 0) return;
    ++filledArrows;
    engine::Image* arrow = Arrow(index);
    engine::TweenAnimation::RestartById(arrow->gameObject(), "ArrowFill");
    arrow->sprite(arrowFill);
    int shown = GetActiveArrowLength();
    // Counted after the sprite swap so the new arrow is included. A single shown arrow never makes
    // the track full, even when filled.
    fullTrack = GetFilledArrowCount() == shown && shown > 1;
    HandleSignChange(true);
}

void TrackLimitIndicator::DisableFillArrowSprite() {
    int index = GetFirstFillArrow();
    if (index < 0) return;
    --filledArrows;
    engine::Image* arrow = Arrow(index);
    engine::TweenAnimation::RestartById(arrow->gameObject(), "ArrowFill");
    arrow->sprite(arrowEmpty);
    fullTrack = false;
    HandleSignChange(false);
}

// The flag picks only the sign's animation; the look comes from fullTrack and the text from a
// fresh count, such as "2/3". signText_ is kept even without a text object.
void TrackLimitIndicator::HandleSignChange(bool _addCar) {
    engine::GameObject* sign = bonusEarningsSign ? bonusEarningsSign->gameObject() : nullptr;
    if (sign) engine::TweenAnimation::RestartById(sign, _addCar ? "AddedCarToTrack" : "RemovedCarFromTrack");
    FullTrackLook(fullTrack);
    signText_ = std::to_string(GetFilledArrowCount()) + "/" + std::to_string(GetActiveArrowLength());
    if (signText) signText->text = signText_;
}

void TrackLimitIndicator::FullTrackLook(bool full) {
    engine::GameObject* sign = bonusEarningsSign ? bonusEarningsSign->gameObject() : nullptr;
    engine::ParticleSystem* particles =
        sign ? sign->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (full) {
        engine::Audio::Play("sfx_open_gift");
        if (particles) particles->Play();
        if (fullTrackObject)
            engine::TweenAnimation::RestartById(fullTrackObject.get(), "FullTrackText", true, true);
        if (sign) engine::TweenAnimation::PlayForwardById(sign, "FullTrackColor");
    } else {
        if (particles) particles->Stop();
        if (sign) engine::TweenAnimation::PlayBackwardsById(sign, "FullTrackColor");
    }
    if (fullTrackObject) fullTrackObject->SetActive(full);
    if (noFullTrackObject) noFullTrackObject->SetActive(!full);
}

// Plays on hidden arrows too, and leaves sprites, counts and the full flag as they are.
void TrackLimitIndicator::TrackLimitReached() {
    for (auto& arrow : arrows)
        if (arrow) engine::TweenAnimation::RestartById(arrow->gameObject(), "ArrowWrong");
}
