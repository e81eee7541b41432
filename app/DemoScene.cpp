/*
 * Fills an empty world with a camera, a background, a pad, three draggable pieces and two
 * endlessly looping tweens. The pieces and the pad meet only through physics triggers and tags:
 * Draggable looks for the tag "Pad", and the driver's dump finds pieces by the tag "Draggable".
 */
#include "app/DemoScene.h"

#include "app/Draggable.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

GameObject* MakeSprite(World& world, const char* name, const char* sprite, Vec3 at, const char* layer) {
    GameObject* go = world.Create(name);
    go->transform()->position(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingLayerName = layer;
    return go;
}

}  // namespace

void DemoScene::Build(World& world) {
    GameObject* cam = world.Create("Main Camera");
    cam->AddComponent<Camera>();
    MakeSprite(world, "Background", "bg/dragons", {0, 0, 0}, "Background");

    GameObject* pad = MakeSprite(world, "Pad", "board/spot_highlight", {0, -2.6f, 0}, "Track");
    // Draggable compares against this exact tag; without it, pieces would bounce home even when
    // dropped here.
    pad->tag("Pad");
    auto* padTrigger = pad->AddComponent<CircleCollider2D>();
    padTrigger->radius = 0.6f;
    // A trigger reports overlap without pushing the piece away, and that report is what Draggable
    // listens for.
    padTrigger->isTrigger = true;

    const char* pieces[] = {"dragons/board_03", "dinosaurs/board_12", "fish/board_24"};
    for (int i = 0; i < 3; ++i) {
        // The x positions come out as -1.6, 0 and 1.6 for i = 0, 1 and 2.
        GameObject* go = MakeSprite(world, (std::string("Piece") + std::to_string(i)).c_str(), pieces[i],
                                    {-1.6f + 1.6f * i, 0.6f, 0}, "Cars");
        go->AddComponent<CircleCollider2D>()->radius = 0.5f;
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<Draggable>();
        go->tag("Draggable");
    }

    GameObject* racer = MakeSprite(world, "Racer", "dragons/top_10", {-2.0f, 3.0f, 0}, "Cars");
    // The path ends on the point where it starts, which is also where the racer was placed, so
    // each new lap begins without a jump. Linear easing keeps it from slowing down at the seam.
    Tweens::DOPath(racer->transform(),
                   {{-2.0f, 3.0f, 0}, {2.0f, 3.0f, 0}, {2.0f, 2.0f, 0}, {-2.0f, 2.0f, 0}, {-2.0f, 3.0f, 0}},
                   6.0f, PathType::CatmullRom, PathMode::TopDown2D, 10)
        .SetEase(Ease::Linear)
        .SetLoops(-1);

    GameObject* coin = MakeSprite(world, "Coin", "icons/coin", {0, -1.2f, 0}, "Effects");
    // Yoyo plays every second loop backwards: half a second up to 1.25, half a second back.
    Tweens::DOScale(coin->transform(), 1.25f, 0.5f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}
