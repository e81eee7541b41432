#include "game/scenes/LevelSceneBuilder.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/localisation/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/Car.h"
#include "game/board/HeldPieceOverlay.h"
#include "game/board/ObjectPoolManager.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/ParkingSpotsGrid.h"
#include "game/board/PoolPreloader.h"
#include "game/board/SpotRowLayout.h"
#include "game/economy/ExperienceParticles.h"
#include "game/economy/GameController.h"
#include "game/economy/LevelConfigLoader.h"
#include "game/economy/LevelPopupController.h"
#include "game/economy/UnlockPopupController.h"
#include "game/scenes/CarSkin.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/IdlePopupBuilder.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/TrailingCaption.h"
#include "game/scenes/TutorialBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/ui/InformationPopupController.h"

using namespace engine;
using UF = UiFactory;

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kScreenWidth = 540;
constexpr float kScreenHeight = 960;

// The board and track geometry of assets/layout/level.json; the defaults are the shipped values.
struct BoardLayout {
    int rows = 8;
    int columns = 3;
    int visibleAtStart = 4;
    float firstRowY = 2.7f;
    float rowSpacing = 0.74f;
    float columnSpacing = 1.15f;
    float spotScale = 0.6f;  // spots of a full row
    float partialRowSpotScale = 0.72f;
    float pieceScale = 0.86f;
    Vec2 spotTrigger{0.95f, 0.66f};
    Vec2 pieceCollider{0.5f, 0.5f};
    // The level badge on a spot, in the spot's own units.
    Vec2 badgeAt{0.44f, -0.36f};
    float badgeScale = 1.25f;
};

struct TrackLayout {
    float left = -2.33f, right = 2.33f, top = 3.4f, bottom = -3.2f;
    float cornerRadius = 0.7f;
    float roadScale = 0.8f;
    float roadSpacing = 0.3f;
    float dashSpacing = 0.7f;
    Vec2 startMarker{-2.33f, 0};
    Vec2 startTrigger{1.0f, 1.3f};
    Vec2 finishCross{-2.33f, 0};
};

struct SceneLayout {
    BoardLayout board;
    TrackLayout track;
    Color hoverColor = Color::Hex(0xffe9a8);
    float toastScale = 200;
};

Vec2 ReadVec2(const nlohmann::json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() != 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->template get<T>();
}

SceneLayout ParseLayout(const nlohmann::json& j) {
    SceneLayout layout;
    if (auto b = j.find("board"); b != j.end() && b->is_object()) {
        BoardLayout& board = layout.board;
        Read(*b, "rows", board.rows);
        Read(*b, "columns", board.columns);
        Read(*b, "visibleAtStart", board.visibleAtStart);
        Read(*b, "firstRowY", board.firstRowY);
        Read(*b, "rowSpacing", board.rowSpacing);
        Read(*b, "columnSpacing", board.columnSpacing);
        Read(*b, "spotScale", board.spotScale);
        Read(*b, "partialRowSpotScale", board.partialRowSpotScale);
        Read(*b, "pieceScale", board.pieceScale);
        board.spotTrigger = ReadVec2(b->value("spotTrigger", nlohmann::json()), board.spotTrigger);
        board.pieceCollider = ReadVec2(b->value("pieceCollider", nlohmann::json()), board.pieceCollider);
        board.badgeAt = ReadVec2(b->value("badgeAt", nlohmann::json()), board.badgeAt);
        Read(*b, "badgeScale", board.badgeScale);
    }
    if (auto t = j.find("track"); t != j.end() && t->is_object()) {
        TrackLayout& track = layout.track;
        Read(*t, "left", track.left);
        Read(*t, "right", track.right);
        Read(*t, "top", track.top);
        Read(*t, "bottom", track.bottom);
        Read(*t, "cornerRadius", track.cornerRadius);
        Read(*t, "roadScale", track.roadScale);
        Read(*t, "roadSpacing", track.roadSpacing);
        Read(*t, "dashSpacing", track.dashSpacing);
        track.startMarker = ReadVec2(t->value("startMarker", nlohmann::json()), track.startMarker);
        track.startTrigger = ReadVec2(t->value("startTrigger", nlohmann::json()), track.startTrigger);
        track.finishCross = ReadVec2(t->value("finishCross", nlohmann::json()), track.finishCross);
    }
    if (auto c = j.find("hoverColor"); c != j.end() && c->is_string())
        if (auto color = LevelConfigLoader::ParseColor(c->get<std::string>())) layout.hoverColor = *color;
    Read(j, "toastScale", layout.toastScale);
    return layout;
}

// The shipped layout, or the defaults (with a logged reason) when the file is missing or broken.
SceneLayout LoadLayout() {
    std::string path = Resources::FindAsset("layout/level.json");
    if (path.empty()) {
        Log::Warning("layout/level.json not found; the board uses its built-in layout");
        return {};
    }
    try {
        std::ifstream in(path);
        SceneLayout layout = ParseLayout(nlohmann::json::parse(in));
        if (layout.board.rows < 1 || layout.board.columns < 1) throw std::invalid_argument("empty board");
        return layout;
    } catch (const std::exception& e) {
        Log::Error(path + ": " + e.what() + "; the board uses its built-in layout");
        return {};
    }
}

std::optional<LevelConfig> LoadConfig(const std::string& sceneName) {
    std::string path = Resources::FindAsset("levels/" + sceneName + ".json");
    if (path.empty()) {
        Log::Error("level table levels/" + sceneName + ".json not found");
        return std::nullopt;
    }
    LevelConfigLoader::Result loaded = LevelConfigLoader::FromFile(path);
    if (!loaded.config) {
        Log::Error(loaded.error);
        return std::nullopt;
    }
    return loaded.config;
}

std::string Theme(const LevelConfig& config) {
    return config.theme.empty() ? std::string("dragons") : config.theme;
}

// --- world objects ------------------------------------------------------------------------

GameObject* WorldSprite(Transform* parent, const std::string& name, const std::string& sprite, Vec3 at,
                        float scale, const char* layer, int order = 0, Color color = Color::White()) {
    GameObject* go = World::Current().Create(name, parent);
    go->transform()->localPosition(at);
    go->transform()->localScale({scale, scale, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    if (!sprite.empty()) sr->SetSprite(sprite);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    sr->color = color;
    return go;
}

BoxCollider2D* AddTrigger(GameObject* go, Vec2 size) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

TweenAnimation* AddAnimation(GameObject* go, const std::string& id, TweenAnimationType type, float duration) {
    auto* animation = go->AddComponent<TweenAnimation>();
    animation->id = id;
    animation->animationType = type;
    animation->duration = duration;
    return animation;
}

TweenAnimation* AddPunch(GameObject* go, const std::string& id, float size, float duration, int vibrato = 6) {
    TweenAnimation* punch = AddAnimation(go, id, TweenAnimationType::PunchScale, duration);
    punch->endValue = {size, size, 0};
    punch->vibrato = vibrato;
    return punch;
}

TweenAnimation* AddFade(GameObject* go, const std::string& id, float alpha, float duration) {
    TweenAnimation* fade = AddAnimation(go, id, TweenAnimationType::Fade, duration);
    fade->endAlpha = alpha;
    return fade;
}

ParticleSystem* Burst(Transform* parent, const std::string& name, const std::string& sprite, Color color,
                      int count, float speed, float size) {
    GameObject* go = World::Current().Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = Resources::GetSprite(sprite);
    ps->startColor = color;
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.6f;
    ps->rateOverTime = 0;
    ps->bursts.push_back({0, count});
    ps->startLifetime = 0.6f;
    ps->startSpeedMin = speed * 0.5f;
    ps->startSpeedMax = speed;
    ps->startSizeMin = size * 0.6f;
    ps->startSizeMax = size;
    ps->sizeEnd = 0.3f;
    ps->spreadAngle = 180;
    ps->gravity = 1.5f;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->sortingLayerName = "Effects";
    return ps;
}

void BuildCamera(World& world) {
    auto* camera = world.Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = kScreenHeight / kPixelsPerUnit / 2;
    camera->backgroundColor = Color::Hex(0x1e2a3a);
}

// A rounded rectangle of road dabs with a dashed centre line.
void BuildTrack(World& world, const TrackLayout& t) {
    GameObject* track = world.Create("Track");
    auto pointAt = [&t](float along, float perimeter) {
        // Walks the rounded rectangle clockwise from the top-left straight.
        float r = t.cornerRadius;
        float w = t.right - t.left - 2 * r, h = t.top - t.bottom - 2 * r;
        float arc = 3.14159265f * r / 2;
        float s = std::fmod(along, perimeter);
        Vec2 corners[4] = {{t.right - r, t.top - r},
                           {t.right - r, t.bottom + r},
                           {t.left + r, t.bottom + r},
                           {t.left + r, t.top - r}};
        float straights[4] = {w, h, w, h};
        for (int side = 0; side < 4; ++side) {
            if (s <= straights[side]) {
                switch (side) {
                    case 0:
                        return Vec2{t.left + r + s, t.top};
                    case 1:
                        return Vec2{t.right, t.top - r - s};
                    case 2:
                        return Vec2{t.right - r - s, t.bottom};
                    default:
                        return Vec2{t.left, t.bottom + r + s};
                }
            }
            s -= straights[side];
            if (s <= arc) {
                float start = 90.0f - side * 90.0f;
                float angle = (start - s / arc * 90.0f) * 3.14159265f / 180.0f;
                return Vec2{corners[side].x + r * std::cos(angle), corners[side].y + r * std::sin(angle)};
            }
            s -= arc;
        }
        return Vec2{t.left, t.top - r};
    };
    float r = t.cornerRadius;
    float perimeter = 2 * (t.right - t.left - 2 * r) + 2 * (t.top - t.bottom - 2 * r) + 2 * 3.14159265f * r;
    int dabs = static_cast<int>(perimeter / t.roadSpacing);
    for (int i = 0; i < dabs; ++i) {
        Vec2 p = pointAt(i * perimeter / dabs, perimeter);
        WorldSprite(track->transform(), "Road", "track/road", {p.x, p.y, 0}, t.roadScale, "Track", 0);
    }
    int dashes = static_cast<int>(perimeter / t.dashSpacing);
    for (int i = 0; i < dashes; ++i) {
        float s = i * perimeter / dashes;
        Vec2 p = pointAt(s, perimeter), q = pointAt(s + 0.05f, perimeter);
        GameObject* dash =
            WorldSprite(track->transform(), "Dash", "track/lane_dash", {p.x, p.y, 0}, 0.8f, "Track", 1);
        float angle = std::atan2(q.y - p.y, q.x - p.x) * 180.0f / 3.14159265f;
        dash->transform()->localEulerAngles({0, 0, angle});
    }
}

struct SpotParts {
    ParkingSpot* spot;
    GameObject* row;
};

GameObject* BuildSpot(Transform* row, int index, Vec3 at, const BoardLayout& b, Color hoverColor) {
    GameObject* go =
        WorldSprite(row, "Spot" + std::to_string(index), "board/spot", at, b.spotScale, "Default", 0);
    go->tag("ParkingSpot");
    // Child 0: the hover marker; child 1: the merge-partner highlight. Both fade in and out.
    GameObject* hover =
        WorldSprite(go->transform(), "Hover", "board/spot_hover", {}, 1, "Default", 1, Color(1, 1, 1, 0));
    AddFade(hover, "Hover", 1, 0.1f);
    GameObject* highlight = WorldSprite(go->transform(), "Highlight", "board/spot_highlight", {}, 1.08f,
                                        "Default", 2, Color(1, 1, 1, 0));
    TweenAnimation* glow = AddFade(highlight, "Highlight", 1, 0.15f);
    glow->ease = Ease::OutQuad;
    // A faint silhouette of the parked level, seen when its piece is lifted away.
    // The spot draws its piece's picture at (spot scale + 0.3); the silhouette matches it.
    float pictureScale = b.pieceScale * (b.spotScale + 0.3f) / b.spotScale;
    GameObject* floor = WorldSprite(go->transform(), "Occupied", "", {0, 0.1f / b.spotScale, 0}, pictureScale,
                                    "Default", 3, Color(0.05f, 0.1f, 0.2f, 0.18f));
    GameObject* shadow =
        WorldSprite(go->transform(), "Shadow", "", {0, -0.28f, 0}, 0.9f, "Track", 5, Color(1, 1, 1, 0.6f));
    GameObject* badge = WorldSprite(go->transform(), "LevelBadge", "", {b.badgeAt.x, b.badgeAt.y, 0},
                                    b.badgeScale, "Effects", 0);
    GameObject* sign = WorldSprite(go->transform(), "ParkingSign", "icons/star", {0, 0.5f, 0}, 0.5f,
                                   "Effects", 1, Color(1, 1, 1, 0));
    TweenAnimation* signFade = AddFade(sign, "ParkingSign", 1, 0.4f);
    signFade->loops = 4;
    signFade->loopType = LoopType::Yoyo;
    AddPunch(go, "HighlightAfterLevelup", 0.25f, 0.6f);
    AddTrigger(go, {b.spotTrigger.x / b.spotScale, b.spotTrigger.y / b.spotScale});

    auto* spot = go->AddComponent<ParkingSpot>();
    spot->occupiedSprite = floor->GetComponent<SpriteRenderer>();
    spot->currentShadowSprite = shadow->GetComponent<SpriteRenderer>();
    spot->currentLevelSprite = badge->GetComponent<SpriteRenderer>();
    spot->parkingSign = signFade;
    spot->hoverColor = hoverColor;
    return go;
}

ParkingController* BuildBoard(World& world, const SceneLayout& layout) {
    const BoardLayout& b = layout.board;
    GameObject* root = world.Create("ParkingSpots");
    root->AddComponent<RectTransform>();
    auto* grid = root->AddComponent<ParkingSpotsGrid>();
    grid->fullRowScale = b.spotScale;
    grid->partialRowScale = b.partialRowSpotScale;
    std::vector<Ref<ParkingSpot>> spots;
    for (int r = 0; r < b.rows; ++r) {
        GameObject* row = world.Create("Row" + std::to_string(r), root->transform());
        row->transform()->localPosition({0, b.firstRowY - r * b.rowSpacing, 0});
        row->AddComponent<SpotRowLayout>()->spacing = b.columnSpacing;
        grid->parkingSpotRows.emplace_back(row);
        for (int c = 0; c < b.columns; ++c) {
            int index = r * b.columns + c;
            Vec3 at{(c - (b.columns - 1) * 0.5f) * b.columnSpacing, 0, 0};
            GameObject* spot = BuildSpot(row->transform(), index, at, b, layout.hoverColor);
            if (index >= b.visibleAtStart) spot->SetActive(false);
            spots.emplace_back(spot->GetComponent<ParkingSpot>());
        }
        if (r * b.columns >= b.visibleAtStart) row->SetActive(false);
    }
    auto* board = world.Create("ParkingController")->AddComponent<ParkingController>();
    board->parkingSpots = spots;
    board->grid = grid;
    world.Create("HeldPieceOverlay")->AddComponent<HeldPieceOverlay>();
    return board;
}

Prefab ExperienceParticleTemplate() {
    return {"ExpParticle", [](Transform* parent) {
                GameObject* go = World::Current().Create("ExpParticle", parent);
                auto* sr = go->AddComponent<SpriteRenderer>();
                sr->SetSprite("particles/exp");
                sr->sortingLayerName = "Effects";
                sr->sortingOrder = 10;
                auto* trail = go->AddComponent<ParticleSystem>();
                trail->sprite = Resources::GetSprite("particles/glow");
                trail->startColor = Color::Hex(0x7fe3ff, 0.8f);
                trail->rateOverTime = 30;
                trail->startLifetime = 0.35f;
                trail->startSpeedMin = 0;
                trail->startSpeedMax = 0.2f;
                trail->startSizeMin = 0.15f;
                trail->startSizeMax = 0.3f;
                trail->sizeEnd = 0.2f;
                trail->simulationSpace = ParticleSimulationSpace::World;
                trail->sortingLayerName = "Effects";
                go->AddComponent<ExperienceParticles>();
                return go;
            }};
}

// The piece: a body scaled to the board, its picture (SR) with a lift while held, one model
// object per level, the wrapping, merge particles, the collider that meets the triggers and the
// tween animations the board and the controller replay by id.
Prefab CarTemplate(int levels, const BoardLayout& b) {
    return {"Car", [levels, b](Transform* parent) {
                World& world = World::Current();
                GameObject* root = world.Create("Car", parent);
                root->tag("Car");
                GameObject* body = world.Create("Body", root->transform());
                body->transform()->localScale({b.pieceScale, b.pieceScale, 1});
                GameObject* picture = WorldSprite(body->transform(), "Sprite", "", {}, 1.3f, "Foreground", 5);
                auto* animator = picture->AddComponent<Animator>();
                animator->AddState({"Lift", AnimationKind::Bob, 0.6f, 0.06f, true});
                animator->BindBool("Selecet", "Lift");
                // Sent off, the piece swells as it sets out; called back, it shakes itself off.
                animator->AddState({"Launch", AnimationKind::Pop, 0.4f, 0.35f, false});
                animator->BindTrigger("Racing", "Launch");
                animator->AddState({"Return", AnimationKind::HatchWiggle, 0.5f, 25.0f, false});
                animator->BindTrigger("Recall", "Return");
                GameObject* wrapping = WorldSprite(body->transform(), "GiftWrapping", "icons/wrapped", {},
                                                   1.2f, "Foreground", 6);
                wrapping->GetComponent<SpriteRenderer>()->enabled(false);
                Burst(root->transform(), "MergeParticles", "particles/star", Color::Hex(0xffe066), 18, 2.2f,
                      0.22f);

                Car* car = root->AddComponent<Car>();
                // Every level is drawn by the one picture (CarSkin swaps its sprite), so every
                // level's model slot holds it: the animator's triggers reach it whatever the
                // level, without thirty idle objects per piece.
                car->dragModelArr.assign(static_cast<size_t>(levels), Ref<GameObject>(picture));
                car->SR = picture->GetComponent<SpriteRenderer>();
                car->giftWrapping = wrapping->GetComponent<SpriteRenderer>();
                car->expParticlesPrefab = ExperienceParticleTemplate();

                // Solid, not a trigger: pieces meet spots, the sell button and the start marker,
                // never each other.
                root->AddComponent<BoxCollider2D>()->size = b.pieceCollider;
                root->AddComponent<Rigidbody2D>();

                AddPunch(root, "Merge", 0.35f, 0.35f, 8);
                AddPunch(root, "SwitchSpot", 0.15f, 0.25f);
                AddPunch(root, "Highlight", 0.2f, 0.4f);
                TweenAnimation* freeGlow = AddPunch(root, "HighlightAfterFreeCarAd", 0.2f, 0.5f);
                freeGlow->loops = 3;

                auto* skin = root->AddComponent<CarSkin>();
                skin->car = car;
                skin->pictureAnimator = animator;
                TrackBuilder::AddRaceParts(root, car);
                return root;
            }};
}

struct TrackObjects {
    GameObject* startMarker;
    SpriteRenderer* crossFinish;
};

TrackObjects BuildRaceMarkers(World& world, const TrackLayout& t) {
    GameObject* marker =
        WorldSprite(nullptr, "RaceStart", "track/start_marker", {t.startMarker.x, t.startMarker.y, 0}, 1,
                    "Track", 5, Color(1, 1, 1, 0.85f));
    marker->transform()->localEulerAngles({0, 0, 90});
    marker->tag("Start");
    // The collider turns with the marker, so its size is given across and along the road.
    AddTrigger(marker, {t.startTrigger.y, t.startTrigger.x});
    WorldSprite(nullptr, "StartArrow", "track/arrow_full", {t.startMarker.x, t.startMarker.y + 0.45f, 0},
                0.45f, "Track", 6);
    GameObject* cross = WorldSprite(nullptr, "FinishCross", "track/finish_line",
                                    {t.finishCross.x, t.finishCross.y, 0}, 1.0f, "Effects", 2);
    cross->transform()->localEulerAngles({0, 0, 90});
    auto* sr = cross->GetComponent<SpriteRenderer>();
    sr->enabled(false);
    (void)world;
    return {marker, sr};
}

// --- UI ---------------------------------------------------------------------------------

// Maps logical pixels onto world units: a canvas placed under it has its UI at the world
// position where it shows on screen.
Transform* UiSpace(World& world) {
    GameObject* space = world.Create("UiSpace");
    space->transform()->localPosition(
        {-kScreenWidth / 2 / kPixelsPerUnit, -kScreenHeight / 2 / kPixelsPerUnit, 0});
    space->transform()->localScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    return space->transform();
}

Image* RoundButton(Transform* parent, const std::string& name, const std::string& icon, Color tint,
                   Vec2 anchor, Vec2 at, float size) {
    Image* shadow = UF::MakeImage(parent, name + "Shadow", "ui/shadow", anchor, {at.x, at.y - size * 0.42f},
                                  {size * 0.9f, size * 0.3f}, Color(0, 0, 0, 0.35f));
    shadow->raycastTarget = false;
    Button* button = UF::MakeButton(parent, name, "ui/button_round", "", anchor, at, {size, size});
    auto* image = button->gameObject()->GetComponent<Image>();
    image->color = tint;
    UF::MakeImage(button->transform(), "Icon", icon, {0.5f, 0.5f}, {0, 4}, {size * 0.58f, size * 0.58f})
        ->raycastTarget = false;
    return image;
}

struct Hud {
    GameObject* root;
    GameObject* buyButton;
    GameObject* shopButton;
    GameObject* sellButton;
};

void BuildTopBar(Transform* ui, GameController* game) {
    UF::MakeImage(ui, "TopStrip", "ui/hud_strip", {0.5f, 1}, {0, -50}, {540, 100})->raycastTarget = false;

    RectTransform* balance = UF::Rect(ui, "Balance", {0, 1}, {128, -36}, {228, 52});
    AddPunch(balance->gameObject(), "Pulse", 0.06f, 0.2f, 4);
    UF::MakeImage(balance->transform(), "BalanceBack", "ui/bar_bg", {0.5f, 0.5f}, {8, 0}, {212, 46},
                  Color(0.1f, 0.14f, 0.25f, 0.85f))
        ->raycastTarget = false;
    UF::MakeImage(balance->transform(), "CoinIcon", "icons/coin", {0, 0.5f}, {12, 0}, {56, 56})
        ->raycastTarget = false;
    UF::LabelStyle money;
    money.fontSize = 30;
    money.alignment = Text::Alignment::MiddleLeft;
    money.color = Color::Hex(0xfff3c4);
    game->currency =
        UF::MakeLabel(balance->transform(), "Currency", "1000", {0, 0.5f}, {130, 0}, {160, 44}, money);

    UF::MakeImage(ui, "RateIcon", "icons/clock", {0, 1}, {50, -80}, {22, 22})->raycastTarget = false;
    UF::LabelStyle rate;
    rate.fontSize = 18;
    rate.alignment = Text::Alignment::MiddleLeft;
    rate.color = Color::Hex(0xc9f7ff);
    game->currencyPerSec = UF::MakeLabel(ui, "CurrencyPerSec", "0", {0, 1}, {118, -80}, {110, 24}, rate);
    UF::LabelStyle perSec = rate;
    perSec.fontSize = 15;
    perSec.outline = false;
    perSec.localise = true;
    Text* perSecCaption = UF::MakeLabel(ui, "PerSecCaption", "/ sec", {0, 1}, {200, -80}, {60, 22}, perSec);
    // The caption follows the end of the number, however long it is.
    auto* follow = perSecCaption->gameObject()->AddComponent<TrailingCaption>();
    follow->lead = game->currencyPerSec;
    follow->caption = perSecCaption->gameObject()->GetComponent<RectTransform>();

    // Level: the experience bar with a caption, and the digit badge ringed by its fill.
    UF::LabelStyle caption;
    caption.fontSize = 16;
    caption.alignment = Text::Alignment::MiddleLeft;
    caption.localise = true;
    UF::MakeLabel(ui, "LevelCaption", "LEVEL", {1, 1}, {-176, -24}, {120, 22}, caption);
    Slider* bar = UF::MakeSlider(ui, "LevelBar", {1, 1}, {-166, -50}, {150, 20}, 0);
    bar->draggable = false;
    bar->interactable(false);
    game->levelProgressBar = bar;
    if (GameObject* knob =
            bar->transform()->Find("Handle") ? bar->transform()->Find("Handle")->gameObject() : nullptr)
        knob->SetActive(false);
    UF::LabelStyle small;
    small.fontSize = 14;
    game->levelIndicator = UF::MakeLabel(ui, "LevelIndicator", "1", {1, 1}, {-60, -92}, {40, 16}, small);
    game->levelIndicator->gameObject()->SetActive(false);

    Image* ring =
        UF::MakeImage(ui, "LevelRing", "ui/circle", {1, 1}, {-52, -50}, {88, 88}, Color::Hex(0x2b3d63));
    ring->raycastTarget = false;
    Image* fill =
        UF::MakeImage(ui, "LevelFill", "ui/circle", {1, 1}, {-52, -50}, {88, 88}, Color::Hex(0xffc93c));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillAmount(0);
    fill->raycastTarget = false;
    game->levelUPImage = fill;
    UF::MakeImage(ui, "LevelBadge", "ui/button_round", {1, 1}, {-52, -50}, {70, 70}, Color::Hex(0x5b7bd5))
        ->raycastTarget = false;
    RectTransform* digits = UF::Rect(ui, "LevelNumber", {1, 1}, {-52, -48}, {60, 50});
    digits->transform()->localScale({0.8f, 0.8f, 1});
    // Level 1 shows one digit; the controller redraws both whenever the level changes.
    Image* tens = UF::MakeImage(digits->transform(), "Tens", "digits/0", {0.5f, 0.5f}, {-22, 0}, {38, 50});
    tens->raycastTarget = false;
    tens->enabled(false);
    UF::MakeImage(digits->transform(), "Ones", "digits/1", {0.5f, 0.5f}, {6, 0}, {38, 50})->raycastTarget =
        false;
    game->levelImage = digits->gameObject();
    // Merge particles fly into the badge.
    game->expParticleTarget = UF::Rect(ui, "ExpParticleTarget", {1, 1}, {-52, -50}, {10, 10})->gameObject();
}

GameObject* BuildBuyButton(Transform* ui, GameController* game) {
    UF::MakeImage(ui, "BuyShadow", "ui/shadow", {0.5f, 0}, {0, 18}, {210, 30}, Color(0, 0, 0, 0.35f))
        ->raycastTarget = false;
    Button* buy = UF::MakeButton(ui, "BuyButton", "ui/button_green", "", {0.5f, 0}, {0, 60}, {230, 92});
    buy->interactable(false);
    Transform* t = buy->transform();
    UF::MakeImage(t, "PictureBack", "ui/circle", {0, 0.5f}, {50, 4}, {72, 72}, Color(1, 1, 1, 0.35f))
        ->raycastTarget = false;
    Image* picture = UF::MakeImage(t, "BuyPicture", "", {0, 0.5f}, {50, 4}, {60, 60});
    picture->raycastTarget = false;
    game->currentBuyDragon = picture;
    UF::LabelStyle title;
    title.fontSize = 28;
    title.localise = true;
    UF::MakeLabel(t, "BuyCaption", "BUY", {0.5f, 0.5f}, {38, 16}, {120, 34}, title);
    UF::MakeImage(t, "PriceCoin", "icons/coin", {0.5f, 0.5f}, {-6, -18}, {28, 28})->raycastTarget = false;
    UF::LabelStyle price;
    price.fontSize = 22;
    price.alignment = Text::Alignment::MiddleLeft;
    price.color = Color::Hex(0xfff3c4);
    game->carPriceText = UF::MakeLabel(t, "CarPrice", "100", {0.5f, 0.5f}, {54, -18}, {96, 28}, price);
    Burst(t, "BuyParticles", "particles/coin", Color::White(), 14, 2.5f, 0.25f);
    Ref<GameController> controller(game);
    buy->onClick.AddListener([controller] {
        if (controller) controller->BuyButtonPressed();
    });
    return buy->gameObject();
}

GameObject* BuildSellButton(Transform* ui) {
    Image* sell = RoundButton(ui, "SellButton", "icons/sell", Color::Hex(0xff6b5e), {0, 0}, {72, 62}, 96);
    GameObject* go = sell->gameObject();
    go->tag("SellButton");
    go->AddComponent<CanvasGroup>()->alpha = GameController::kSellIdleAlpha;
    TweenAnimation* grow = AddAnimation(go, "SellHover", TweenAnimationType::Scale, 0.12f);
    grow->endValue = {1.2f, 1.2f, 1};
    // Pixels: the UI space scales it onto the world like the picture.
    AddTrigger(go, {110, 110});
    UF::LabelStyle caption;
    caption.fontSize = 16;
    caption.localise = true;
    UF::MakeLabel(go->transform(), "SellCaption", "SELL", {0.5f, 0}, {0, 12}, {70, 20}, caption);
    Burst(go->transform(), "SellParticles", "particles/coin", Color::White(), 16, 2.5f, 0.25f);
    return go;
}

GameObject* BuildShopButton(Transform* ui) {
    Image* shop = RoundButton(ui, "ShopButton", "icons/shop", Color::Hex(0x4fa3ff), {1, 0}, {-72, 62}, 96);
    UF::LabelStyle caption;
    caption.fontSize = 16;
    caption.localise = true;
    UF::MakeLabel(shop->transform(), "ShopCaption", "SHOP", {0.5f, 0}, {0, 12}, {70, 20}, caption);
    // Opens once the first piece above level 5 is reached.
    shop->gameObject()->SetActive(false);
    return shop->gameObject();
}

Hud BuildHud(Transform* space, GameController* game) {
    Canvas* canvas = UF::MakeCanvas("GamePlayUI", 0);
    canvas->transform()->SetParent(space, false);
    Transform* ui = canvas->transform();
    BuildTopBar(ui, game);
    UF::MakeImage(ui, "BottomStrip", "ui/hud_strip", {0.5f, 0}, {0, 55}, {540, 110})->raycastTarget = false;
    Hud hud{canvas->gameObject(), BuildBuyButton(ui, game), BuildShopButton(ui), BuildSellButton(ui)};
    game->buyButton = hud.buyButton;
    game->shopButton = hud.shopButton;
    game->sellButton = hud.sellButton;
    game->GamePlayUI = hud.root;
    return hud;
}

// --- popups -------------------------------------------------------------------------------

constexpr const char* kLevelUnlockedTerm = "Level {0} unlocked";
constexpr const char* kLevelNotLoadedTerm = "The level '{0}' could not be loaded";

// A caption with a value in it: the wording is translated with "{0}" standing for the value,
// and redone on every change of language for as long as the label lives.
void ShowFormatted(Text* label, const std::string& term, const std::string& value) {
    auto show = [label, term, value] {
        std::string shown = Localization::Translate(term);
        const size_t at = shown.find("{0}");
        if (at != std::string::npos) shown.replace(at, 3, value);
        label->text = shown;
    };
    show();
    Localization::AddLanguageChanged(show, label->Token());
}

struct PopupFrame {
    GameObject* root;  // the popup's own object (hidden when it wakes)
    Transform* panel;  // what the open and close animations scale
};

PopupFrame BuildPopupFrame(Transform* space, const std::string& name, const std::string& title,
                           const std::string& animationId, int order) {
    Canvas* canvas = UF::MakeCanvas(name, order);
    canvas->transform()->SetParent(space, false);
    GameObject* root = canvas->gameObject();
    RectTransform* dim = UF::Fill(canvas->transform(), "Dim");
    auto* dimImage = dim->gameObject()->AddComponent<Image>();
    dimImage->sprite(Resources::GetSprite("ui/white"));
    dimImage->color = Color(0.02f, 0.04f, 0.1f, 0);  // blocks the board behind the popup
    TweenAnimation* dimIn = AddFade(dim->gameObject(), animationId, 0.65f, 0.25f);
    dimIn->colorTarget = dimImage;

    RectTransform* panel = UF::Rect(canvas->transform(), "Panel", {0.5f, 0.5f}, {0, 10}, {460, 500});
    panel->transform()->localScale({0, 0, 1});
    TweenAnimation* open = AddAnimation(panel->gameObject(), animationId, TweenAnimationType::Scale, 0.3f);
    open->endValue = {1, 1, 1};
    open->ease = Ease::OutBack;
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, {460, 500});
    UF::MakeImage(panel->transform(), "Header", "ui/panel_header", {0.5f, 1}, {0, -4}, {400, 90});
    UF::LabelStyle header;
    header.fontSize = 34;
    header.color = Color::Hex(0xfff7d6);
    header.localise = true;
    UF::MakeLabel(panel->transform(), "Title", title, {0.5f, 1}, {0, -2}, {340, 50}, header);
    return {root, panel->transform()};
}

Button* CloseButton(Transform* panel, const std::string& caption) {
    return UF::MakeButton(panel, "CloseButton", "ui/button_green", caption, {0.5f, 0}, {0, 56}, {220, 80},
                          28);
}

GameObject* RewardLine(Transform* panel, const std::string& name, const std::string& icon,
                       const std::string& text, float y, bool localise = true) {
    RectTransform* line = UF::Rect(panel, name, {0.5f, 0.5f}, {0, y}, {380, 54});
    UF::MakeImage(line->transform(), "LineBack", "ui/bar_bg", {0.5f, 0.5f}, {0, 0}, {380, 54},
                  Color(0.15f, 0.2f, 0.35f, 0.6f));
    UF::MakeImage(line->transform(), "Icon", icon, {0, 0.5f}, {34, 0}, {46, 46});
    UF::LabelStyle style;
    style.fontSize = 22;
    style.alignment = Text::Alignment::MiddleLeft;
    style.localise = localise;
    UF::MakeLabel(line->transform(), "Text", text, {0, 0.5f}, {210, 0}, {290, 40}, style);
    return line->gameObject();
}

void BuildLevelPopup(Transform* space) {
    PopupFrame frame =
        BuildPopupFrame(space, "LevelPopup", "LEVEL UP!", LevelPopupController::kAnimationId, 10);
    Transform* panel = frame.panel;
    Image* burst = UF::MakeImage(panel, "Glow", "particles/glow", {0.5f, 0.5f}, {0, 120}, {200, 200},
                                 Color::Hex(0xffe27a, 0.8f));
    burst->raycastTarget = false;
    UF::MakeImage(panel, "LevelIcon", "icons/levelup", {0.5f, 0.5f}, {0, 120}, {120, 120});
    GameObject* race = RewardLine(panel, "UnlockRaceSpot", "icons/truck", "+1 place on the track", 10);
    GameObject* spot = RewardLine(panel, "UnlockParkingSpot", "board/spot", "+1 parking spot", -52);
    GameObject* reward = RewardLine(panel, "UnlockCurrencyReward", "icons/coin", "", -52, false);
    UF::LabelStyle value;
    value.fontSize = 24;
    value.alignment = Text::Alignment::MiddleLeft;
    value.color = Color::Hex(0xfff3c4);
    Text* amount = reward->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    reward->SetActive(false);
    Button* close = CloseButton(panel, "GREAT!");

    auto* popup = frame.root->AddComponent<LevelPopupController>();
    popup->bgAnim = frame.root;
    popup->unlockRaceSpot = race;
    popup->unlockParkingSpot = spot;
    popup->unlockCurrencyReward = reward;
    popup->currencyValue = amount;
    Ref<LevelPopupController> ref(popup);
    close->onClick.AddListener([ref] {
        if (ref) ref->HideLevelPopup();
    });
}

void BuildUnlockPopup(Transform* space, const LevelConfig& config) {
    const std::string title = Theme(config) == "fish"        ? "NEW FISH!"
                              : Theme(config) == "dinosaurs" ? "NEW DINOSAUR!"
                                                             : "NEW DRAGON!";
    PopupFrame frame = BuildPopupFrame(space, "UnlockPopup", title, UnlockPopupController::kAnimationId, 11);
    Transform* panel = frame.panel;
    UF::MakeImage(panel, "Glow", "particles/glow", {0.5f, 0.5f}, {0, 40}, {300, 300},
                  Color::Hex(0xfff1a6, 0.9f))
        ->raycastTarget = false;
    Image* picture = UF::MakeImage(panel, "UnlockedObject", "", {0.5f, 0.5f}, {0, 40}, {220, 220});
    RectTransform* postCard = UF::Rect(panel, "PostCard", {0.5f, 0.5f}, {0, 30}, {300, 300});
    UF::MakeImage(postCard->transform(), "PostCardImage", config.unlockArea, {0.5f, 0.5f}, {0, 0},
                  {169, 300});
    UF::LabelStyle style;
    style.fontSize = 22;
    RectTransform* showcase = UF::Rect(panel, "DragonUnlockShow", {0.5f, 0.5f}, {0, -110}, {380, 40});
    for (size_t i = 0; i < config.cars.size(); ++i) {
        Text* line = UF::MakeLabel(showcase->transform(), "Level" + std::to_string(i + 1), "", {0.5f, 0.5f},
                                   {0, 0}, {360, 36}, style);
        ShowFormatted(line, kLevelUnlockedTerm, std::to_string(i + 1));
        line->gameObject()->SetActive(false);
    }
    UF::MakeImage(showcase->transform(), "EggShowcase", "icons/egg", {0.5f, 0.5f}, {0, 0}, {40, 40})
        ->gameObject()
        ->SetActive(false);
    Button* close = CloseButton(panel, "AWESOME!");

    auto* popup = frame.root->AddComponent<UnlockPopupController>();
    popup->bgAnim = frame.root;
    popup->unlockedObject = picture;
    popup->postCardObject = postCard->gameObject();
    popup->dragonUnlockShow = showcase->gameObject();
    Ref<UnlockPopupController> ref(popup);
    close->onClick.AddListener([ref] {
        if (ref) ref->HideUnlockPopup();
    });
}

// The toast places itself at a fixed world point with a tiny scale when shown; the holder's
// scale turns that into full size just above the screen's centre.
void BuildToast(Transform* space, float holderScale) {
    Canvas* canvas = UF::MakeCanvas("ToastCanvas", 20);
    canvas->transform()->SetParent(space, false);
    RectTransform* holder = UF::Rect(canvas->transform(), "ToastSpace", {0.5f, 0.5f}, {0, 0}, {10, 10});
    holder->transform()->localScale({holderScale, holderScale, 1});
    RectTransform* toast = UF::Rect(holder->transform(), "InformationPopup", {0.5f, 0.5f}, {0, 0}, {460, 96});
    toast->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    UF::MakeImage(toast->transform(), "ToastBack", "ui/toast", {0.5f, 0.5f}, {0, 0}, {460, 80})
        ->raycastTarget = false;
    UF::LabelStyle main;
    main.fontSize = 26;
    Text* text =
        UF::MakeLabel(toast->transform(), "NotificationText", "", {0.5f, 0.5f}, {0, 8}, {420, 36}, main);
    UF::LabelStyle second;
    second.fontSize = 20;
    second.color = Color::Hex(0xffd6d0);
    Text* cantSell =
        UF::MakeLabel(toast->transform(), "CantSellMessage", " ", {0.5f, 0.5f}, {0, -20}, {420, 26}, second);
    auto* controller = toast->gameObject()->AddComponent<InformationPopupController>();
    controller->notificationText = text;
    controller->cantSellMessage = cantSell;
}

GameController* BuildController(World& world, const LevelConfig& config, const BoardLayout& board) {
    auto* game = world.Create("GameController")->AddComponent<GameController>();
    game->ApplyConfig(config);
    game->carPrefab = CarTemplate(static_cast<int>(config.cars.size()), board);
    return game;
}

void BuildPools(World& world, const GameController& game) {
    world.Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    auto* preloader = world.Create("PoolPreloader")->AddComponent<PoolPreloader>();
    preloader->objectsToPreload.push_back(ExperienceParticleTemplate());
    preloader->objectPreloadCounts.push_back(4);
    (void)game;
}

void BuildBrokenLevel(World& world, const std::string& sceneName) {
    BuildCamera(world);
    Canvas* canvas = UF::MakeCanvas("Error", 0);
    Text* message = UF::MakeLabel(canvas->transform(), "Message", "", {0.5f, 0.5f}, {0, 0}, {500, 80}, 24);
    ShowFormatted(message, kLevelNotLoadedTerm, sceneName);
}

}  // namespace

Vec3 LevelSceneBuilder::ScreenToWorld(Vec2 screen) {
    return {(screen.x - kScreenWidth / 2) / kPixelsPerUnit, (kScreenHeight / 2 - screen.y) / kPixelsPerUnit,
            0};
}

void LevelSceneBuilder::Build(World& world, const std::string& sceneName) {
    World::BuildScope scope(world);
    std::optional<LevelConfig> config = LoadConfig(sceneName);
    if (!config) {
        BuildBrokenLevel(world, sceneName);
        return;
    }
    SceneLayout layout = LoadLayout();
    BuildCamera(world);
    WorldSprite(nullptr, "Background", "bg/" + Theme(*config), {}, 1, "Background");
    BuildTrack(world, layout.track);

    GameController* game = BuildController(world, *config, layout.board);
    ParkingController* board = BuildBoard(world, layout);
    TrackObjects markers = BuildRaceMarkers(world, layout.track);
    game->raceStartObject = markers.startMarker;
    game->crossFinish = markers.crossFinish;

    Transform* space = UiSpace(world);
    BuildHud(space, game);
    TrackBuilder::Build(world, sceneName, space, game, board);
    TutorialBuilder::Build(space, game);
    BuildLevelPopup(space);
    BuildUnlockPopup(space, *config);
    IdlePopupBuilder::Build(space);
    BuildToast(space, layout.toastScale);
    BuildPools(world, *game);
    // Last: the save-file controller restores into everything built above when it wakes.
    GameScenes::AddLevelServices(world, sceneName, space);
}

void LevelSceneBuilder::Register(World& world) {
    world.scenes().Register(kMainScene, kMainBuildIndex, [](World& w) { Build(w, kMainScene); });
    world.scenes().Register(kSecondScene, kSecondBuildIndex, [](World& w) { Build(w, kSecondScene); });
}
