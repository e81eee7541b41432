#pragma once
#include "engine/core/Component.h"

// The SDK's link to the scene: one object "SDKLinkUI" carries it for the whole
// run, and answers addressed to "SDKLinkUI" land on receivers added beside it.
class SDKLink : public engine::Component {
  public:
    static constexpr const char* kObjectName = "SDKLinkUI";
    std::string TypeName() const override { return "SDKLink"; }
};
