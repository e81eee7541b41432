#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

// The toast: one short message that pops in, stays 0.75 s after the last show and fades out.
// Callers never wait for it.
//
// Scene wiring: notificationText, cantSellMessage (labels) and a CanvasGroup on the object.
class InformationPopupController : public engine::Component {
  public:
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::Text> cantSellMessage;
    bool isActive = false;

    static constexpr float kShowSeconds = 0.75f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr engine::Vec3 kHiddenPosition{10, 0, 0};
    static constexpr engine::Vec3 kShownPosition{-0.21f, 0, -15};
    static constexpr engine::Vec3 kShownScale{0.005f, 0.005f, 0.01f};

    static InformationPopupController* Instance();

    void Awake() override;

    // `text` is a localisation term; the toast shows its translation, or the term itself.
    void ShowNotification(std::string_view text = "");
    void HideNotification();
    void DisableObject() { isActive = false; }
    bool IsActive() const { return isActive; }
    void IsActive(bool value) { isActive = value; }
    // The second line, which refusals write after a show blanked it.
    void CantSellText(const std::string& text);

    // What the two lines show now, for headless runs.
    const std::string& NotificationString() const { return notificationString_; }
    const std::string& CantSellString() const { return cantSellString_; }

  private:
    engine::CanvasGroup* Group() const;
    std::string notificationString_;
    std::string cantSellString_;
    inline static engine::Ref<InformationPopupController> instance_;
};
