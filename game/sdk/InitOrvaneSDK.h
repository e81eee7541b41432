#pragma once
#include "engine/core/Component.h"

// Scene component that starts the publisher SDK when it wakes (once per run).
class InitOrvaneSDK : public engine::Component {
  public:
    void Awake() override;
    std::string TypeName() const override { return "InitOrvaneSDK"; }
};
