/*
 * Assembles the board's objects in code from the numbers in BoardLayout. Build makes the grid, its
 * rows and their spots at once and hands the spots to the ParkingController in index order. The
 * piece and the experience particle are instead returned as prefabs, whose functions create a new
 * object each time they run. Parts are found later through the component fields wired here, by
 * child position, or by animation id, so those must stay in step with the code that uses them.
 */
#include "game/scenes/BoardBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Car.h"
#include "game/board/HeldPieceOverlay.h"
#include "game/board/ObjectPoolManager.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/ParkingSpotsGrid.h"
#include "game/board/PoolPreloader.h"
#include "game/board/SpotRowLayout.h"
#include "game/level/ExperienceParticles.h"
#include "game/scenes/CarSkin.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TrackBuilder.h"

using namespace engine;
using K = SceneKit;

namespace {

// Board pieces and spots punch softer than the tween's default.
constexpr int kBoardVibrato = 6;

// Creates one spot with its overlays as children. Children inherit the spot's scale, so a size or
// offset meant in row units is divided by spotScale first, which must therefore not be zero.
GameObject* BuildSpot(Transform* row, int index, Vec3 at, const BoardLayout& b, Color hoverColor) {
    GameObject* go =
        K::WorldSprite(row, "Spot" + std::to_string(index), "board/spot", at, b.spotScale, "Default", 0);
    go->tag("ParkingSpot");
    // Child 0: the hover marker; child 1: the merge-partner highlight. Both fade in and out.
    GameObject* hover =
        K::WorldSprite(go->transform(), "Hover", "board/spot_hover", {}, 1, "Default", 1, Color(1, 1, 1, 0));
    K::AddFade(hover, "Hover", 1, 0.1f);
    GameObject* highlight = K::WorldSprite(go->transform(), "Highlight", "board/spot_highlight", {}, 1.08f,
                                           "Default", 2, Color(1, 1, 1, 0));
    TweenAnimation* glow = K::AddFade(highlight, "Highlight", 1, 0.15f);
    glow->ease = Ease::OutQuad;
    // A faint silhouette of the parked level, seen when its piece is lifted away.
    // The spot draws its piece's picture at (spot scale + 0.3); the silhouette matches it.
    float pictureScale = b.pieceScale * (b.spotScale + 0.3f) / b.spotScale;
    // With pieceScale 1 and spotScale 0.8, pictureScale is 1.1 / 0.8 = 1.375, and the parent's 0.8
    // brings it back to 1.1. The 0.1 offset is divided for the same reason.
    GameObject* floor = K::WorldSprite(go->transform(), "Occupied", "", {0, 0.1f / b.spotScale, 0},
                                       pictureScale, "Default", 3, Color(0.05f, 0.1f, 0.2f, 0.18f));
    GameObject* shadow =
        K::WorldSprite(go->transform(), "Shadow", "", {0, -0.28f, 0}, 0.9f, "Track", 5, Color(1, 1, 1, 0.6f));
    GameObject* badge = K::WorldSprite(go->transform(), "LevelBadge", "", {b.badgeAt.x, b.badgeAt.y, 0},
                                       b.badgeScale, "Effects", 0);
    GameObject* sign = K::WorldSprite(go->transform(), "ParkingSign", "icons/star", {0, 0.5f, 0}, 0.5f,
                                      "Effects", 1, Color(1, 1, 1, 0));
    TweenAnimation* signFade = K::AddFade(sign, "ParkingSign", 1, 0.4f);
    // An even number of yoyo runs ends where it began: in, out, in, out leaves the sign
    // transparent again after 4 x 0.4 = 1.6 seconds.
    signFade->loops = 4;
    signFade->loopType = LoopType::Yoyo;
    K::AddPunch(go, "HighlightAfterLevelup", 0.25f, 0.6f, kBoardVibrato);
    // Dividing by the spot's scale keeps the trigger at the layout's size once the scale is
    // applied.
    K::AddTrigger(go, {b.spotTrigger.x / b.spotScale, b.spotTrigger.y / b.spotScale});

    auto* spot = go->AddComponent<ParkingSpot>();
    spot->occupiedSprite = floor->GetComponent<SpriteRenderer>();
    spot->currentShadowSprite = shadow->GetComponent<SpriteRenderer>();
    spot->currentLevelSprite = badge->GetComponent<SpriteRenderer>();
    spot->parkingSign = signFade;
    spot->hoverColor = hoverColor;
    return go;
}

}  // namespace

// Creates hidden rows and spots too, so that opening one later needs an activation rather than a
// new object.
ParkingController* BoardBuilder::Build(World& world, const LevelLayout& layout) {
    const BoardLayout& b = layout.board;
    GameObject* root = world.Create("ParkingSpots");
    root->AddComponent<RectTransform>();
    auto* grid = root->AddComponent<ParkingSpotsGrid>();
    grid->fullRowScale = b.spotScale;
    grid->partialRowScale = b.partialRowSpotScale;
    std::vector<Ref<ParkingSpot>> spots;
    for (int r = 0; r < b.rows; ++r) {
        GameObject* row = world.Create("Row" + std::to_string(r), root->transform());
        // Row 0 is the highest and later rows step down: with firstRowY 2 and rowSpacing 1.5, row
        // 2 sits at -1.
        row->transform()->localPosition({0, b.firstRowY - r * b.rowSpacing, 0});
        row->AddComponent<SpotRowLayout>()->spacing = b.columnSpacing;
        grid->parkingSpotRows.emplace_back(row);
        for (int c = 0; c < b.columns; ++c) {
            // Numbering runs along each row in turn: with 4 columns, row 1 column 2 is spot 6. The
            // list below is filled in the same order, so a spot's index is also its place in
            // parkingSpots.
            int index = r * b.columns + c;
            // Centres the row on x = 0: 4 columns give -1.5, -0.5, 0.5 and 1.5 times the spacing.
            Vec3 at{(c - (b.columns - 1) * 0.5f) * b.columnSpacing, 0, 0};
            GameObject* spot = BuildSpot(row->transform(), index, at, b, layout.hoverColor);
            if (index >= b.visibleAtStart) spot->SetActive(false);
            // A hidden spot is still listed; leaving it out would shift the indices of those after
            // it.
            spots.emplace_back(spot->GetComponent<ParkingSpot>());
        }
        // A row is hidden when even its first spot is. With 4 columns and 6 visible, row 1 starts
        // at 4 and stays on with two spots hidden, while row 2 starts at 8 and goes off.
        if (r * b.columns >= b.visibleAtStart) row->SetActive(false);
    }
    auto* board = world.Create("ParkingController")->AddComponent<ParkingController>();
    board->parkingSpots = spots;
    board->grid = grid;
    world.Create("HeldPieceOverlay")->AddComponent<HeldPieceOverlay>();
    return board;
}

// Describes the flying experience particle: a sprite that leaves a glowing trail. Nothing is
// created until the returned function runs, and it builds in whichever world is current then.
Prefab BoardBuilder::ExperienceParticleTemplate() {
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
                // World space leaves emitted glows where they were born, so they trail behind the
                // moving sprite instead of travelling with it. At 30 a second living 0.35 seconds,
                // about ten exist at a time.
                trail->simulationSpace = ParticleSimulationSpace::World;
                trail->sortingLayerName = "Effects";
                go->AddComponent<ExperienceParticles>();
                return go;
            }};
}

Prefab BoardBuilder::PieceTemplate(int levels, const BoardLayout& b) {
    // The layout is captured by value although it arrives by reference, so the template can still
    // spawn pieces after the caller's layout is gone.
    return {"Car", [levels, b](Transform* parent) {
                World& world = World::Current();
                GameObject* root = world.Create("Car", parent);
                root->tag("Car");
                GameObject* body = world.Create("Body", root->transform());
                // The piece scale sits on Body rather than on the root, so it does not multiply
                // the collider, the merge burst or other parts attached to the root.
                body->transform()->localScale({b.pieceScale, b.pieceScale, 1});
                GameObject* picture =
                    K::WorldSprite(body->transform(), "Sprite", "", {}, 1.3f, "Foreground", 5);
                auto* animator = picture->AddComponent<Animator>();
                animator->AddState({"Lift", AnimationKind::Bob, 0.6f, 0.06f, true});
                // The parameter's spelling must match the one CarSkin passes to SetBool, or the
                // lift will not play.
                animator->BindBool("Selecet", "Lift");
                // Sent off, the piece swells as it sets out; called back, it shakes itself off.
                animator->AddState({"Launch", AnimationKind::Pop, 0.4f, 0.35f, false});
                animator->BindTrigger("Racing", "Launch");
                animator->AddState({"Return", AnimationKind::HatchWiggle, 0.5f, 25.0f, false});
                animator->BindTrigger("Recall", "Return");
                GameObject* wrapping = K::WorldSprite(body->transform(), "GiftWrapping", "icons/wrapped", {},
                                                      1.2f, "Foreground", 6);
                // Just the renderer is switched off; the object stays active. Its order of 6 draws
                // the wrapping over the picture at 5 when it is enabled.
                wrapping->GetComponent<SpriteRenderer>()->enabled(false);
                K::Burst(root->transform(), "MergeParticles", "particles/star", Color::Hex(0xffe066), 18,
                         2.2f, 0.22f);

                Car* car = root->AddComponent<Car>();
                // Every level is drawn by the one picture (CarSkin swaps its sprite), so every
                // level's model slot holds it: the animator's triggers reach it whatever the
                // level, without thirty idle objects per piece.
                car->dragModelArr.assign(static_cast<size_t>(levels), Ref<GameObject>(picture));
                car->SR = picture->GetComponent<SpriteRenderer>();
                car->giftWrapping = wrapping->GetComponent<SpriteRenderer>();
                // Each piece carries the particle template, not a particle, so nothing is spawned
                // along with the piece.
                car->expParticlesPrefab = ExperienceParticleTemplate();

                // Solid, not a trigger: pieces meet spots, the sell button and the start marker,
                // never each other.
                root->AddComponent<BoxCollider2D>()->size = b.pieceCollider;
                root->AddComponent<Rigidbody2D>();

                K::AddPunch(root, "Merge", 0.35f, 0.35f, 8);
                K::AddPunch(root, "SwitchSpot", 0.15f, 0.25f, kBoardVibrato);
                K::AddPunch(root, "Highlight", 0.2f, 0.4f, kBoardVibrato);
                TweenAnimation* freeGlow =
                    K::AddPunch(root, "HighlightAfterFreeCarAd", 0.2f, 0.5f, kBoardVibrato);
                freeGlow->loops = 3;

                auto* skin = root->AddComponent<CarSkin>();
                // CarSkin gets both ends of its link here: the piece it reads and the animator it
                // drives.
                skin->car = car;
                skin->pictureAnimator = animator;
                // The race parts come last, when the piece's own fields and components are already
                // in place.
                TrackBuilder::AddRaceParts(root, car);
                return root;
            }};
}

void BoardBuilder::BuildPools(World& world) {
    world.Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    auto* preloader = world.Create("PoolPreloader")->AddComponent<PoolPreloader>();
    // Both lists are pushed together, template and then count, to keep their entries paired: here,
    // four experience particles.
    preloader->objectsToPreload.push_back(ExperienceParticleTemplate());
    preloader->objectPreloadCounts.push_back(4);
}
