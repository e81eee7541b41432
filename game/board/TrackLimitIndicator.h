#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
class GameObject;
class RectTransform;
}  // namespace engine
class RaceController;

// The column of arrows beside the track: one arrow per admitted place, filled for each piece on
// the track, and the bonus sign that lights up while every place (of at least two) is taken.
// Arrows are shown from the end of `arrows`; filled arrows grow from the end and are emptied from
// their lowest index.
//
// Scene wiring: arrows (images, each with "ArrowFill" and "ArrowWrong" tween animations),
// arrowFill / arrowEmpty, bonusEarningsSign (image with tween animations "AddedCarToTrack",
// "RemovedCarFromTrack", "FullTrackColor" and a particle effect among its children), signText,
// fullTrackObject (a child carries "FullTrackText"), noFullTrackObject, verticalLayout, race (the
// track whose limit the arrows show; without it the scene's Instance is asked).
class TrackLimitIndicator : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> arrows;
    engine::Sprite arrowFill, arrowEmpty;
    engine::Ref<engine::Image> bonusEarningsSign;
    engine::Ref<engine::Text> signText;
    engine::Ref<engine::GameObject> fullTrackObject;
    engine::Ref<engine::GameObject> noFullTrackObject;
    engine::Ref<engine::RectTransform> verticalLayout;
    engine::Ref<RaceController> race;
    int filledArrows = 0;
    bool fullTrack = false;

    static TrackLimitIndicator* Instance();

    void Awake() override;
    void OnDestroy() override;

    bool FullTrack() const { return fullTrack; }
    void InitArrows();
    void EnableFillArrowSprite();
    void DisableFillArrowSprite();
    void HandleSignChange(bool _addCar);
    void TrackLimitReached();
    void SetVerticalLayoutHeight();
    void DisablePreserveAspect();
    int GetActiveArrowLength() const;
    int GetFilledArrowCount() const;
    int GetFirstEmptyArrow() const;
    int GetFirstFillArrow() const;

    const std::string& SignText() const { return signText_; }
    bool IsArrowShown(int index) const;
    bool IsArrowFilled(int index) const;

  private:
    engine::Image* Arrow(int index) const;
    void FullTrackLook(bool full);
    std::string signText_;
    inline static engine::Ref<TrackLimitIndicator> instance_;
};
