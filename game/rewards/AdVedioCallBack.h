#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A named receiver for a video result sent as text: "1" runs the pending callback with true once.
class AdVedioCallBack : public engine::Component {
  public:
    std::function<void(bool)> callbackFunction;

    static AdVedioCallBack* Instance();

    void Awake() override;
    void OnDestroy() override;
    void handleResult(const std::string& result);

  private:
    inline static engine::Ref<AdVedioCallBack> instance_;
};
