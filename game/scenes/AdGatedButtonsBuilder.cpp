#include "game/scenes/AdGatedButtonsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rewards/VideoAdButtonDisabler.h"
#include "game/rewards/showHyperModeButton.h"
#include "game/scenes/SceneKit.h"

namespace {

// An object by name, or by "Root/child/path" below a named root; logged when missing.
engine::GameObject* Find(engine::World& world, const std::string& name) {
    const size_t slash = name.find('/');
    engine::GameObject* root = world.FindIncludingInactive(name.substr(0, slash));
    if (root && slash != std::string::npos) {
        engine::Transform* below = root->transform()->Find(name.substr(slash + 1));
        root = below ? below->gameObject() : nullptr;
    }
    if (!root) engine::Log::Error("Ad-gated buttons: no '" + name + "' in the scene");
    return root;
}

VideoAdButtonDisabler* VideoButton(engine::GameObject* button) {
    auto* gate = button->AddComponent<VideoAdButtonDisabler>();
    gate->shopNotification = false;
    gate->hyperMode = false;
    gate->idleEarnings = false;
    gate->freeBox = false;
    return gate;
}

void GateHypermodeButton(engine::World& world) {
    engine::GameObject* button = Find(world, "HypermodeButton");
    if (!button) return;
    SceneKit::AddPunch(button, VideoAdButtonDisabler::kHyperAnimation, 0.18f, 0.5f, 6);
    VideoAdButtonDisabler* gate = VideoButton(button);
    gate->hyperMode = true;
    gate->slider = Find(world, "EnergyBar");
    // The disabler replays "HyperAnimate" (not while hypermode runs); the reveal does not.
    auto* reveal = button->AddComponent<showHyperModeButton>();
    reveal->target = button;
    reveal->hyperMode = false;
    reveal->showHyper = true;
}

}  // namespace

void AdGatedButtonsBuilder::Build(engine::World& world) {
    GateHypermodeButton(world);
    if (engine::GameObject* doubler = Find(world, "IdleDoubleButton"))
        VideoButton(doubler)->idleEarnings = true;
    if (engine::GameObject* tip = Find(world, "VideoTips/Panel/VideoButton")) VideoButton(tip);
    // The shop button's badge: the component's defaults are the badge's (it pulses, and shows while
    // the free piece waits for a video).
    if (engine::GameObject* badge = Find(world, "ShopNotification"))
        badge->AddComponent<VideoAdButtonDisabler>();
}
