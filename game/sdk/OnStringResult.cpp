/*
 * Hands one text answer from the Java side to a callback on a receiver object made by CreateFor,
 * then cleans up.
 */
#include "game/sdk/OnStringResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/sdk/ReceiverObjects.h"

OnStringResult::OnStringResult() {
    RegisterMessage("OnResult", [this](const std::string& data) { OnResult(data); });
}

std::string OnStringResult::CreateFor(const std::string& prefix,
                                      std::function<void(const std::string&)> callback) {
    engine::GameObject* object = ReceiverObjects::Create(prefix);
    object->AddComponent<OnStringResult>()->callback = std::move(callback);
    return object->name();
}

void OnStringResult::OnResult(const std::string& data) {
    if (callback) callback(data);
    // The callback may have destroyed this component, so gameObject() is used only if it is still
    // alive.
    if (!autoDestroy || !IsAlive()) return;
    if (gameObject()->name().find("SDKLinkUI") != std::string::npos)
        engine::Destroy(this);
    else
        engine::Destroy(gameObject());
}
