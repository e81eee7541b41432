#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/Popup.h"

namespace engine {
class Image;
}

// Presents a newly reached piece level, or once per save the postcard of the next area.
//
// Scene wiring: bgAnim (holder of the "Unlock" animations), unlockedObject (image),
// postCardObject (object with an Image), dragonUnlockShow (one showcase child per piece level, the
// egg showcase last); HideUnlockPopup on the close button.
class UnlockPopupController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> bgAnim;
    engine::Ref<engine::Image> unlockedObject;
    engine::Ref<engine::GameObject> postCardObject;
    bool newArea = false;
    engine::Ref<engine::GameObject> dragonUnlockShow;
    int currentUnlockLevel = 0;

    static constexpr const char* kAnimationId = "Unlock";
    static constexpr Popup::Style kStyle{kAnimationId, "sfx_unlock"};

    static UnlockPopupController* Instance();

    void Awake() override;

    // `_objectToUnlock` names the sprite shown.
    void ShowUnlockObject(const std::string& _objectToUnlock, bool _showAfterUnlockCar, bool _area);
    void ShowUnlockObjectAnimation(int level);
    void HideUnlockPopup();
    // The postcard of a save that already reached `unlockCarLevel` without seeing it; called once
    // the save is restored.
    void ShowPostcardIfDue();
    void ShowAreaUnlock() {}
    bool IsShown() const { return gameObject()->activeSelf(); }
    bool IsPostcardShown() const { return IsShown() && postCardObject && postCardObject->activeSelf(); }
    // The picture shown last, for headless runs.
    const std::string& ShownSprite() const { return shownSprite_; }

  private:
    engine::GameObject* Showcase(int level) const;
    // A piece level reached here may open the next level of the game.
    static void UpdateLevelUnlocks();
    std::string shownSprite_;
    inline static engine::Ref<UnlockPopupController> instance_;
};
