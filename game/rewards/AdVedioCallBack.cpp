#include "game/rewards/AdVedioCallBack.h"

AdVedioCallBack* AdVedioCallBack::Instance() {
    return instance_.get();
}

void AdVedioCallBack::Awake() {
    instance_ = this;
}

void AdVedioCallBack::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void AdVedioCallBack::handleResult(const std::string& result) {
    if (result != "1" || !callbackFunction) return;
    // Cleared before running, so a callback that asks for another video can set a new one.
    auto callback = std::move(callbackFunction);
    callbackFunction = nullptr;
    callback(true);
}
