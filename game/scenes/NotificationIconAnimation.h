#pragma once
#include "engine/core/Component.h"

// Makes an indicator icon pulse for as long as it lives.
class NotificationIconAnimation : public engine::Component {
  public:
    static constexpr float kScale = 1.1f;
    static constexpr float kSeconds = 0.25f;

    void Start() override;
    std::string TypeName() const override { return "NotificationIconAnimation"; }
};
