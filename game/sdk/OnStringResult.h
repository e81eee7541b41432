#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

// Receives one text answer from the SDK's Java half ("OnResult") and hands it to
// `callback`. With `autoDestroy` it removes itself afterwards: only this component
// when it sits on the shared "SDKLinkUI" object, else its whole object.
class OnStringResult : public engine::Component {
  public:
    OnStringResult();

    // A new receiver object named prefix + ticks; returns its name for the Java side.
    static std::string CreateFor(const std::string& prefix, std::function<void(const std::string&)> callback);

    std::function<void(const std::string&)> callback;
    bool autoDestroy = true;

    void OnResult(const std::string& data);

    std::string TypeName() const override { return "OnStringResult"; }
};
