#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/Popup.h"

namespace engine {
class GameObject;
}

// The video tip: offers a video that fills the race-energy bar and starts hypermode at once.
//
// Scene wiring: bgAnim (holder of the "Unlock" animations), videoBtn. The component sits on the
// popup's own object, which it hides when it wakes.
class VideoTipsController : public engine::Component {
  public:
    static constexpr int kFillEnergyPosition = -4;
    static constexpr Popup::Style kStyle{Popup::kAnimationId, "sfx_unlock"};

    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::GameObject> videoBtn;

    static VideoTipsController* Instance();

    void Awake() override;
    void OnDestroy() override;

    void OpenTips(int area);
    void BtnOfVideo();
    void BtnOfClose();
    void CompletedWatchVideoForFillEnergy(bool success);

    bool IsOpen() const { return Popup::IsOpen(*this); }

  private:
    void Open();
    void Close();
    inline static engine::Ref<VideoTipsController> instance_;
};
