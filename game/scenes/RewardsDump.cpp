/*
 * Reports the reward wheel, the second spinner, the rate prompt and the ad-gated buttons as JSON,
 * and resolves short words to points on the screen. Sections read live singletons, stored settings
 * or the world at the moment of the call. Targets go from a word to an object name taken from the
 * builders' constants, then through Named() and Centre() to the middle of that object, or to
 * nothing if it cannot be seen.
 */
#include "game/scenes/RewardsDump.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/rewards/DoubleSpinner.h"
#include "game/rewards/DoubleSpinnerController.h"
#include "game/rewards/ImprovedRateUsPrompt.h"
#include "game/rewards/RewardWheelPopup.h"
#include "game/rewards/VideoAdButtonDisabler.h"
#include "game/scenes/DumpJson.h"
#include "game/scenes/RatePromptBuilder.h"
#include "game/scenes/RewardWheelBuilder.h"
#include "game/scenes/SpinnerControllerBuilder.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using Json = RewardsDump::Json;
using Quarrystone::Module::DoubleSpinner::CumulativeReward;
using Quarrystone::Module::DoubleSpinner::DoubleSpinner;
using Quarrystone::Module::DoubleSpinner::RewardSpinType;

namespace {

// Relies on the builder's order, layer 0 inner and layer 1 outer. The size checks let a wheel with
// fewer layers count as not spinning, and an empty string means that both rings rest.
std::string Spinning(const DoubleSpinner& wheel) {
    const bool inner = !wheel.layers.empty() && wheel.layers[0].IsSpinning;
    const bool outer = wheel.layers.size() > 1 && wheel.layers[1].IsSpinning;
    if (inner && outer) return "both";
    return inner ? "inner" : outer ? "outer" : "";
}

Json Result(const DoubleSpinner& wheel) {
    Json rings = Json::array();
    for (const auto& layer : wheel.layers) {
        Json j;
        j["ring"] = layer.layerName;
        j["segment"] = layer.spunIndex;
        // A negative index means the ring has no result yet, so the name is left blank; the effect
        // and value beside it are still whatever spunReward holds and mean nothing then.
        j["displayName"] = layer.spunIndex < 0 ? "" : layer.spunReward.displayName;
        j["effect"] = CumulativeReward::EffectName(layer.spunReward.effect);
        j["value"] = layer.spunReward.value;
        j["angle"] = layer.Angle();
        j["onHold"] = layer.onHold;
        rings.push_back(std::move(j));
    }
    return rings;
}

// Gives the point to tap: a rectangle at (100, 40) sized 80 by 20 yields (140, 50). An object that
// is missing, hidden by itself or a parent, or without a RectTransform yields nothing.
std::optional<engine::Vec2> Centre(engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    engine::RectF r = rect->screenRect();
    return engine::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// The search takes in inactive objects and leaves the question of visibility to Centre(), so an
// unknown name and a hidden button end in the same empty answer.
std::optional<engine::Vec2> Named(const std::string& name) {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? Centre(world->FindIncludingInactive(name)) : std::nullopt;
}

}  // namespace

Json RewardsDump::Wheel() {
    DoubleSpinner* wheel = DoubleSpinner::Instance();
    if (!wheel) return nullptr;
    RewardWheelPopup* popup = RewardWheelPopup::Instance();
    Json j;
    j["open"] = popup && popup->IsOpen();
    j["SpinCount"] = wheel->SpinCount();
    j["NewSpinTime"] = wheel->NewSpinTime().ToIsoString();
    // The wait is measured against the local clock, so NewSpinTime() has to be local time as well.
    j["secondsToNewSpin"] = wheel->NewSpinTime().SecondsSince(engine::Clock::LocalNow());
    j["Reward"] = wheel->Reward();
    // "coins" is the worth of the current reward at this moment, while "lastGrant" is what the
    // popup reports as last paid out; the two need not agree.
    j["coins"] = DumpJson::FromValue(RewardWheelPopup::CoinsFor(wheel->Reward()));
    j["lastGrant"] = DumpJson::FromValue(RewardWheelPopup::LastGrant());
    j["spinning"] = Spinning(*wheel);
    j["rewardOpen"] = wheel->RewardOpen();
    j["spinType"] = wheel->IsSpinningType() == RewardSpinType::Single ? "Single" : "Double";
    j["result"] = Result(*wheel);
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array of
    // arrays.
    j["labels"] = {{"spins", wheel->SpinCounterLabel()},
                   {"newSpin", wheel->NewSpinLabel()},
                   {"spinButton", wheel->SpinButtonCaption()},
                   {"collectButton", wheel->CollectButtonCaption()},
                   {"reward", wheel->RewardLabel()}};
    j["spinButton"] = wheel->SpinButtonShown();
    j["collectButton"] = wheel->CollectButtonShown();
    return j;
}

Json RewardsDump::Spinner() {
    using C = DoubleSpinnerController;
    C* spinner = C::Instance();
    if (!spinner) return nullptr;
    auto* group = spinner->gameObject()->GetComponent<engine::CanvasGroup>();
    // Folded into [0, 360): segment j stands under the pointer at j x 45 degrees.
    auto angle = [](const engine::Ref<engine::GameObject>& ring) {
        // fmod keeps the sign, hence the second step: 405 becomes 45, and -45 stays -45 until 360
        // is added to make 315. A missing ring counts as 0.
        const float z = ring ? std::fmod(ring->transform()->localEulerAngles().z, 360.0f) : 0.0f;
        return z < 0 ? z + 360 : z;
    };
    // Rounds to the nearest segment, and the modulo closes the circle: 100 degrees gives 2, while
    // 350 rounds to 8 and so comes back to 0.
    auto segment = [](float degrees) { return static_cast<int>(std::lround(degrees / 45)) % 8; };
    Json j;
    // A spinner without a CanvasGroup counts as open, and so does one that is still fading, as any
    // alpha above zero is enough.
    j["open"] = !group || group->alpha > 0;
    j["spinning"] = spinner->IsSpinning();
    j["nextRing"] = spinner->Ring() == C::SpinnerRing::Inner ? "inner" : "outer";
    j["canSpin"] = spinner->CanSpin();
    j["angleRotated"] = spinner->AngleRotated();
    j["highlighted"] = spinner->GetHighlightedSegmentIndex();
    j["innerAngle"] = angle(spinner->innerRing);
    j["outerAngle"] = angle(spinner->outerRing);
    j["innerSegment"] = segment(angle(spinner->innerRing));
    j["outerSegment"] = segment(angle(spinner->outerRing));
    return j;
}

// Unlike the wheel, a missing prompt does not make this section null: "present" tells of it, the
// live flags read false, and the stored settings are reported all the same.
Json RewardsDump::RatePrompt() {
    using P = ImprovedRateUsPrompt;
    ImprovedRateUsPrompt* prompt = P::Instance();
    Json j;
    j["present"] = prompt != nullptr;
    j["shown"] = prompt && prompt->IsShown();
    j["isActive"] = prompt && prompt->isActive;
    j["canRequest"] = prompt && prompt->canRequest;
    j[P::kShownKey] = engine::Settings::GetInt(P::kShownKey, 0);
    // Enabled and can-request fall back to 1 and the other keys to 0, so a fresh install reads as
    // allowed to ask and never asked.
    j[P::kEnabledKey] = engine::Settings::GetInt(P::kEnabledKey, 1);
    j[P::kCanRequestKey] = engine::Settings::GetInt(P::kCanRequestKey, 1);
    j[P::kTryCountKey] = engine::Settings::GetInt(P::kTryCountKey, 0);
    j[P::kFeedbackSendKey] = engine::Settings::GetInt(P::kFeedbackSendKey, 0);
    j["thankYou"] = prompt ? prompt->ThankYouLine() : "";
    return j;
}

// Keyed by object name, so of two gated buttons with the same name only the later one stays.
// Without a world the answer is an empty object, not null.
Json RewardsDump::AdGatedButtons() {
    engine::World* world = engine::World::CurrentOrNull();
    Json j = Json::object();
    if (!world) return j;
    for (auto* gate : world->FindObjectsOfType<VideoAdButtonDisabler>(true)) {
        engine::GameObject* button = gate->gameObject();
        // "shown" is the button's own switch and "visible" counts its parents too: a button left
        // on inside an inactive popup is shown but not visible.
        j[button->name()] = {
            {"shown", button->activeSelf()},      {"visible", button->activeInHierarchy()},
            {"hyperMode", gate->hyperMode},       {"shopNotification", gate->shopNotification},
            {"idleEarnings", gate->idleEarnings}, {"freeBox", gate->freeBox}};
    }
    return j;
}

std::vector<std::pair<std::string, LevelDump::Section>> RewardsDump::Sections() {
    return {{"wheel", &RewardsDump::Wheel},
            {"ratePrompt", &RewardsDump::RatePrompt},
            {"adGatedButtons", &RewardsDump::AdGatedButtons},
            {"spinner", &RewardsDump::Spinner}};
}

std::vector<std::pair<std::string, LevelDump::Resolver>> RewardsDump::Targets() {
    using W = RewardWheelBuilder;
    using R = RatePromptBuilder;
    // These maps are static because the resolvers keep references to them after this function
    // returns; a plain local map would leave them dangling.
    static const std::map<std::string, std::string> wheel{{"open", W::kHudButtonName},
                                                          {"spin", W::kSpinButtonName},
                                                          {"collect", W::kCollectButtonName},
                                                          {"close", W::kCloseButtonName}};
    static const std::map<std::string, std::string> rate{
        {"rate", R::kRateButtonName}, {"later", R::kLaterButtonName}, {"never", R::kNeverButtonName}};
    using S = SpinnerControllerBuilder;
    static const std::map<std::string, std::string> spinner{{"open", S::kOpenButtonName},
                                                            {"spin", S::kSpinButtonName},
                                                            {"bonus", S::kBonusButtonName},
                                                            {"close", S::kCloseButtonName}};
    // Makes one resolver per map. A word that is not in the map gives nothing, just as a button
    // that cannot be seen does.
    auto resolver = [](const std::map<std::string, std::string>& names) {
        return [&names](const std::string& argument) -> std::optional<engine::Vec2> {
            auto it = names.find(argument);
            return it == names.end() ? std::nullopt : Named(it->second);
        };
    };
    // The first name picks the map and the argument picks the button, so "wheel" with "spin" leads
    // to the object "WheelSpinButton".
    return {{"wheel", resolver(wheel)}, {"rate", resolver(rate)}, {"spinner", resolver(spinner)}};
}
