/*
 * Builds a level's track: race points, finish and start triggers, the track-limit indicator with
 * its count, and the recall controls on the parking spots. Build() starts from the built-in
 * layout, replaces it with the scene's or the shared JSON file when that loads, and passes the one
 * layout to each builder. The race controller and the indicator are then linked to each other, so
 * both must exist before the links are set. AddRaceParts() and the templates stand apart from
 * Build(): they equip a piece with its racing effects and the prefabs it spawns.
 */
#include "game/scenes/TrackBuilder.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Json.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/board/Car.h"
#include "game/board/CustomScreenFitter.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/RecallControl.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/level/GameController.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

using namespace engine;
using UF = UiFactory;
using K = SceneKit;

namespace {

constexpr Vec2 kArrowSize{36, 26};
// Distance from the top of one arrow to the next. It exceeds the arrow's height of 26 by 4, and
// that difference becomes the column's spacing and top padding.
constexpr float kArrowStep = 30;
constexpr Vec2 kSignSize{58, 76};

// Throws on anything but two numbers; LoadLayout catches it and rejects the file as a whole.
Vec2 ReadPoint(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::invalid_argument("a point must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// --- the track ----------------------------------------------------------------------------------

RaceController* BuildRacePoints(const TrackBuilder::TrackLayoutData& layout) {
    // The points keep the layout's order, which is the order of the lap, and the last one is the
    // start point.
    GameObject* root = World::Current().Create("RacePoints");
    auto* race = root->AddComponent<RaceController>();
    for (size_t i = 0; i < layout.racePoints.size(); ++i) {
        GameObject* point = World::Current().Create("RacePoint" + std::to_string(i), root->transform());
        point->transform()->position({layout.racePoints[i].x, layout.racePoints[i].y, 0});
        race->racePoints.emplace_back(point);
    }
    return race;
}

void BuildTriggers(const TrackBuilder::TrackLayoutData& layout, GameController* game) {
    GameObject* finish = World::Current().Create("FinishLine");
    finish->tag("Finish");
    finish->transform()->position({layout.finishAt.x, layout.finishAt.y, 0});
    K::AddTrigger(finish, layout.finishSize);
    K::Sparkle(finish->transform(), "FinishSparkle", Color::Hex(0xffe27a));
    K::AddPunch(finish, "Finish", 0.15f, 0.3f);
    // The lights are created with their renderer off, but the trigger is added all the same, so an
    // unlit light still has its collider.
    for (size_t i = 0; i < layout.startLights.size(); ++i) {
        Vec2 at = layout.startLights[i];
        GameObject* light = K::WorldSprite(nullptr, "StartLight" + std::to_string(i), "track/light_green",
                                           {at.x, at.y, 0}, 0.5f, "Effects", 3);
        light->tag("startLight");
        light->GetComponent<SpriteRenderer>()->enabled(false);
        K::AddTrigger(light, layout.lightSize);
    }
    // Finish line and lights are built without a game too; only the start marker needs one to be
    // stored in. A marker that is already set is kept, so a scene never gets a second one from
    // here.
    if (!game || game->raceStartObject) return;
    // A scene without a start marker of its own gets one on the start point.
    Vec2 start = layout.racePoints.empty() ? Vec2{} : layout.racePoints.back();
    GameObject* marker =
        K::WorldSprite(nullptr, "RaceStart", "track/start_marker", {start.x, start.y, 0}, 1, "Track", 5);
    marker->tag("Start");
    K::AddTrigger(marker, {1.3f, 1.0f});
    game->raceStartObject = marker;
}

// --- the track-limit indicator ---------------------------------------------------------------------

// The bonus sign over the arrow column: "TRACK" and the count while places are free; "FULL TRACK"
// with the bonus while every place (of at least two) is taken. Its words are translated.
Image* BuildBonusSign(Transform* ui, TrackLimitIndicator* indicator,
                      const TrackBuilder::TrackLayoutData& layout, float bonusPercent) {
    // The sign's place is the indicator's position plus an offset, so moving the indicator in the
    // layout file takes the sign along.
    Image* sign =
        UF::MakeImage(ui, "BonusSign", "ui/button_grey", {0, 0}, layout.indicatorPosition + layout.signOffset,
                      kSignSize, Color::Hex(0x9fb4d8));
    K::AddPunch(sign->gameObject(), "AddedCarToTrack", 0.2f, 0.3f);
    K::AddPunch(sign->gameObject(), "RemovedCarFromTrack", 0.1f, 0.3f);
    TweenAnimation* colour =
        K::AddAnimation(sign->gameObject(), "FullTrackColor", TweenAnimationType::Color, 0.3f);
    colour->endColor = Color::Hex(0xffd84a);
    colour->colorTarget = sign;
    K::Sparkle(sign->transform(), "FullTrackSparkle", Color::Hex(0xffd84a));
    indicator->bonusEarningsSign = sign;
    UF::LabelStyle words;
    // One style serves both translated captions, with the font reduced from 13 to 11 for the
    // longer one. The bonus has a style of its own, so the localise flag set here does not reach
    // the number.
    words.fontSize = 13;
    words.localise = true;
    indicator->noFullTrackObject =
        UF::MakeLabel(sign->transform(), "NoFullTrack", "TRACK", {0.5f, 1}, {0, -18}, {54, 20}, words)
            ->gameObject();
    // Two short lines: the words may wrap, the bonus stays on its own line under them.
    RectTransform* full = UF::Rect(sign->transform(), "FullTrack", {0.5f, 1}, {0, -26}, {56, 48});
    words.fontSize = 11;
    UF::MakeLabel(full->transform(), "FullTrackTitle", "FULL TRACK", {0.5f, 1}, {0, -13}, {54, 26}, words);
    UF::LabelStyle bonus;
    bonus.fontSize = 15;
    bonus.color = Color::Hex(0xfff3c4);
    // The cast drops the fraction: 12.5 shows as "+12%". The title's 26 pixels and the bonus's 18
    // add up to 44, which fits the 48 of their box.
    UF::MakeLabel(full->transform(), "FullTrackBonus",
                  "+" + std::to_string(static_cast<int>(bonusPercent)) + "%", {0.5f, 0}, {0, 9}, {56, 18},
                  bonus);
    K::AddPunch(full->gameObject(), "FullTrackText", 0.25f, 0.4f);
    // The sign starts in its "places free" state; the indicator gets both objects so that it can
    // swap them.
    full->gameObject()->SetActive(false);
    indicator->fullTrackObject = full->gameObject();
    indicator->signText =
        UF::MakeLabel(sign->transform(), "SignText", "0/1", {0.5f, 0}, {0, 13}, {54, 20}, 17);
    return sign;
}

// The arrows stack down from the top of their column, only the shown ones taking a place, with
// the track's count of pieces under the last one.
TrackLimitIndicator* BuildIndicator(Transform* uiSpace, const TrackBuilder::TrackLayoutData& layout,
                                    float bonusPercent) {
    Canvas* canvas = K::SpaceCanvas(uiSpace, "TrackLimitUI", 1);
    Transform* ui = canvas->transform();
    RectTransform* column = UF::Rect(ui, "Arrows", {0, 0}, layout.indicatorPosition, {41.31f, 125});
    // With the pivot at the top centre, the column's position fixes its upper edge, and the arrows
    // hang down from there.
    column->pivot({0.5f, 1});
    auto* stack = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    stack->childAlignment = LayoutGroup::Alignment::UpperCenter;
    // The group must only position its children. If it controlled or expanded them, the arrows
    // would lose their fixed 36 x 26 size and the 30-pixel step.
    stack->childControlWidth = stack->childControlHeight = false;
    stack->childForceExpandWidth = stack->childForceExpandHeight = false;
    stack->padding.top = kArrowStep - kArrowSize.y;
    stack->spacing = kArrowStep - kArrowSize.y;
    auto* indicator = canvas->gameObject()->AddComponent<TrackLimitIndicator>();
    indicator->arrowFill = Resources::GetSprite("track/arrow_full");
    indicator->arrowFill.name = "track/arrow_full";
    indicator->arrowEmpty = Resources::GetSprite("track/arrow_empty");
    indicator->arrowEmpty.name = "track/arrow_empty";
    indicator->verticalLayout = column;
    // All arrows start empty and enter the list from top to bottom, so index 0 is the uppermost.
    // LoadLayout has already limited the count read from a file.
    for (int i = 0; i < layout.arrows; ++i) {
        Image* arrow = UF::MakeImage(column->transform(), "Arrow" + std::to_string(i), "track/arrow_empty",
                                     {0.5f, 1}, {}, kArrowSize);
        arrow->sprite(indicator->arrowEmpty);
        arrow->preserveAspect = true;
        K::AddPunch(arrow->gameObject(), "ArrowFill", 0.3f, 0.25f);
        K::AddPunch(arrow->gameObject(), "ArrowWrong", 0.4f, 0.35f);
        indicator->arrows.emplace_back(arrow);
    }
    BuildBonusSign(ui, indicator, layout, bonusPercent);
    return indicator;
}

// How many pieces are on the track and how many may be: under the column's shown arrows.
Text* BuildTrackCount(TrackLimitIndicator* indicator) {
    UF::LabelStyle count;
    count.fontSize = 14;
    count.color = Color::Hex(0xe8f1ff);
    return UF::MakeLabel(indicator->verticalLayout->transform(), "TrackCount", "0\n1", {0.5f, 1}, {},
                         {40, 34}, count);
}

// Every spot gets its recall control at build time, before anything has woken: the board is
// handed in, since no Instance is set yet. The control lies over the spot, so a tap on the spot
// of a racing piece brings the piece home.
void BuildRecallControls(ParkingController* board, const TrackBuilder::RecallLayout& layout) {
    if (!board) {
        Log::Error("TrackBuilder: no board to put the recall controls on; racers cannot be recalled");
        return;
    }
    for (const auto& spot : board->parkingSpots) {
        // An empty entry in the board's list is skipped, and the remaining spots still get their
        // controls.
        if (!spot) continue;
        GameObject* control = World::Current().Create("Recall", spot->transform());
        control->transform()->localPosition({0, layout.offsetY, 0});
        auto* group = control->AddComponent<CanvasGroup>();
        GameObject* icon =
            K::WorldSprite(control->transform(), "Icon", "board/recall", {}, layout.iconScale, "Effects", 4);
        auto* iconRenderer = icon->GetComponent<SpriteRenderer>();
        iconRenderer->color.a = 0;
        // The fade targets the icon's renderer, although the animation itself sits on the control.
        // It ends at full alpha after 0.2 seconds.
        TweenAnimation* fade = K::AddAnimation(control, "Recall", TweenAnimationType::Fade, 0.2f);
        fade->endAlpha = 1;
        fade->colorTarget = iconRenderer;
        auto* hit = control->AddComponent<BoxCollider2D>();
        hit->size = layout.hitSize;
        hit->isTrigger = true;
        hit->enabled(false);
        auto* recall = control->AddComponent<RecallControl>();
        // The link goes both ways: the control knows its spot, and the spot holds the control's
        // group as recallCanvas.
        recall->spot = spot;
        recall->hitArea = hit;
        spot->recallCanvas = group;
    }
}

}  // namespace

// --- templates -----------------------------------------------------------------------------------

Prefab TrackBuilder::RewardTextTemplate() {
    return {"LapReward", [](Transform* parent) {
                Canvas* canvas = UF::MakeCanvas("LapReward", 5);
                if (parent) canvas->transform()->SetParent(parent, false);
                UF::LabelStyle style;
                style.fontSize = 22;
                style.color = Color::Hex(0xffe27a);
                // A flying amount must not catch the tap meant for what lies under it.
                UF::MakeLabel(canvas->transform(), "Amount", "", {0, 0}, {}, {76, 26}, style)->raycastTarget =
                    false;
                return canvas->gameObject();
            }};
}

// Both variants differ only in name and icon scale, 0.4 for the narrow one against 0.5. The
// builder captures `name` and `narrow` by value because it runs after this function has returned.
Prefab TrackBuilder::EnergyTemplate(bool narrow) {
    std::string name = narrow ? "NarrowEnergyPickup" : "EnergyPickup";
    return {name, [name, narrow](Transform* parent) {
                GameObject* root = World::Current().Create(name, parent);
                GameObject* icon = K::WorldSprite(root->transform(), "Icon", "track/energy_pickup", {},
                                                  narrow ? 0.4f : 0.5f, "Effects", 6);
                // The tween moves the icon inside its root, from 0 to 0.6 units up in 0.9 seconds,
                // so the root stays where it was placed.
                TweenAnimation* rise = K::AddAnimation(icon, "Energy", TweenAnimationType::LocalMove, 0.9f);
                rise->endValue = {0, 0.6f, 0};
                return root;
            }};
}

// Gives a piece everything it needs on the track. Trail and shadow are added switched off, so a
// piece that is not racing shows neither. The reward and energy fields receive templates, not
// objects, so nothing is spawned here.
void TrackBuilder::AddRaceParts(GameObject* root, Car* car) {
    auto* trail = root->AddComponent<TrailRenderer>();
    trail->time = Car::kNormalTrailTime;
    trail->width = 0.18f;
    trail->endWidth = 0.02f;
    trail->sortingLayerName = "Track";
    // On the "Track" layer the trail's order of 4 puts it over the race shadow at 3 and under the
    // built-in start marker at 5.
    trail->sortingOrder = 4;
    trail->enabled(false);
    car->TR = trail;
    GameObject* shadow =
        K::WorldSprite(root->transform(), "RaceShadow", "ui/shadow", {0, -0.1f, 0}, 0.6f, "Track", 3);
    shadow->GetComponent<SpriteRenderer>()->enabled(false);
    car->shadowSprite = shadow->GetComponent<SpriteRenderer>();
    car->spriteChangeParticles = K::Sparkle(root->transform(), "SpriteChange", Color::White());
    car->speedParticles = K::Sparkle(root->transform(), "Speed", Color::White());
    car->speedUpStars = K::Sparkle(root->transform(), "SpeedStars", Color::Hex(0xffe27a));
    car->HypermodeParticleSystem1 = K::Sparkle(root->transform(), "Hyper1", Color::White());
    car->HypermodeParticleSystem2 = K::Sparkle(root->transform(), "Hyper2", Color::White());
    car->rewardText = RewardTextTemplate();
    car->energyObj = EnergyTemplate(false);
    car->narrowEnergyObj = EnergyTemplate(true);
}

// --- layout --------------------------------------------------------------------------------------

TrackBuilder::TrackLayoutData TrackBuilder::DefaultLayout() {
    TrackLayoutData layout;
    // The board's road, corner to corner, ending on the start point.
    layout.racePoints = {{-2.33f, 1.5f}, {-2.33f, 3.0f},  {-1.9f, 3.4f},   {0, 3.4f},     {1.9f, 3.4f},
                         {2.33f, 3.0f},  {2.33f, 0},      {2.33f, -2.8f},  {1.9f, -3.2f}, {0, -3.2f},
                         {-1.9f, -3.2f}, {-2.33f, -2.8f}, {-2.33f, -1.5f}, {-2.33f, 0}};
    // The lights stand 0.45 to either side of the road's x of -2.33, giving -2.78 and -1.88, and
    // 0.45 above the start point at y = 0.
    layout.startLights = {{-2.78f, 0.45f}, {-1.88f, 0.45f}};
    return layout;
}

// All or nothing: values go into a local layout that is moved to `out` only at the end, so after a
// failure `out` is unchanged and `error` holds the reason.
bool TrackBuilder::LoadLayout(const std::string& path, TrackLayoutData& out, std::string& error) {
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot be read");
        nlohmann::json j = nlohmann::json::parse(in);
        TrackLayoutData layout;
        // The one required key; at() throws when it is absent. The other keys may be left out.
        for (const auto& point : j.at("racePoints")) layout.racePoints.push_back(ReadPoint(point));
        if (layout.racePoints.size() < 3)
            throw std::invalid_argument("a track needs at least three race points");
        // A finish line must bring both "at" and "size"; with only one of them the file is
        // rejected.
        if (auto f = j.find("finishLine"); f != j.end()) {
            layout.finishAt = ReadPoint(f->at("at"));
            layout.finishSize = ReadPoint(f->at("size"));
        }
        // The local layout does not begin as DefaultLayout(), so a file without "startLights" does
        // not inherit the two built-in lights.
        for (const auto& light : j.value("startLights", nlohmann::json::array()))
            layout.startLights.push_back(ReadPoint(light));
        if (j.contains("lightSize")) layout.lightSize = ReadPoint(j["lightSize"]);
        if (auto a = j.find("arrows"); a != j.end()) engine::ReadJsonField(*a, layout.arrows);
        // Keeps the arrow count between none and the race's highest track limit: -3 becomes 0.
        layout.arrows = std::clamp(layout.arrows, 0, RaceController::kMaxTrackLimit);
        if (auto i = j.find("indicator"); i != j.end()) {
            if (i->contains("position")) layout.indicatorPosition = ReadPoint(i->at("position"));
            if (i->contains("signOffset")) layout.signOffset = ReadPoint(i->at("signOffset"));
        }
        // The type check comes first because value() throws on anything but an object. A "recall"
        // of another type is thus ignored, while a wrongly typed field inside it still fails the
        // file.
        if (auto r = j.find("recall"); r != j.end() && r->is_object()) {
            layout.recall.offsetY = r->value("offsetY", layout.recall.offsetY);
            layout.recall.iconScale = r->value("iconScale", layout.recall.iconScale);
            if (r->contains("hitSize")) layout.recall.hitSize = ReadPoint(r->at("hitSize"));
        }
        out = std::move(layout);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// The scene's own track file when it has one, else the track every level shares.
std::string TrackBuilder::LayoutFile(const std::string& sceneName) {
    const std::string own = "layout/track_" + sceneName + ".json";
    return Resources::FindAsset(own).empty() ? std::string(kSharedLayoutFile) : own;
}

TrackBuilder::Parts TrackBuilder::Build(World& world, const std::string& sceneName, Transform* uiSpace,
                                        GameController* game, ParkingController* board) {
    (void)world;
    TrackLayoutData layout = DefaultLayout();
    const std::string file = LayoutFile(sceneName);
    const std::string path = Resources::FindAsset(file);
    // This text is logged as it stands when no path was found, since the short-circuit below then
    // skips LoadLayout. Otherwise LoadLayout replaces it with its own reason.
    std::string error = "not found";
    if (path.empty() || !LoadLayout(path, layout, error)) {
        Log::Error(file + ": " + error + "; the track uses its built-in points");
        layout = DefaultLayout();
    }
    Parts parts;
    // The indicator wakes before the race controller, whose first InitArrows then finds its arrows.
    parts.indicator = BuildIndicator(uiSpace, layout, game ? game->earningsPercentageIncrease : 0);
    parts.race = BuildRacePoints(layout);
    // The count label hangs in the indicator's column but belongs to the race controller, so both
    // have to be built by now.
    parts.race->trackLimit = BuildTrackCount(parts.indicator);
    parts.race->trackLimitUI = parts.indicator->gameObject();
    parts.race->indicator = parts.indicator;
    parts.indicator->race = parts.race;
    // May also fill in game->raceStartObject, using the last of the layout's race points.
    BuildTriggers(layout, game);
    parts.fitter = World::Current().Create("ScreenFitter")->AddComponent<CustomScreenFitter>();
    BuildRecallControls(board, layout.recall);
    return parts;
}
