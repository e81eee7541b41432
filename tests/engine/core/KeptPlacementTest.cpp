#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

bool SameBits(const Shape2D& a, const Shape2D& b) {
    return a.kind == b.kind && std::bit_cast<uint64_t>(a.center) == std::bit_cast<uint64_t>(b.center) &&
           std::bit_cast<uint64_t>(a.halfExtents) == std::bit_cast<uint64_t>(b.halfExtents) &&
           std::bit_cast<uint32_t>(a.radius) == std::bit_cast<uint32_t>(b.radius);
}

bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

Vec3 FreshPosition(const Transform& t) {
    return t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition();
}

// A board (root) holding a row (parent) holding a spot with a box and a circle; a second root to
// move the row to.
struct Scene {
    World world;
    GameObject* board = world.Create("Board");
    GameObject* shelf = world.Create("Shelf");
    GameObject* row = world.Create("Row", board->transform());
    GameObject* spot = world.Create("Spot", row->transform());
    BoxCollider2D* box = spot->AddComponent<BoxCollider2D>();
    CircleCollider2D* circle = spot->AddComponent<CircleCollider2D>();

    Scene() {
        board->transform()->position({3, 1, 0});
        shelf->transform()->position({-5, 2, 0});
        row->transform()->localPosition({1, 0, 0});
        box->size = {2, 1};
    }
};

struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
};

// Every change that moves a footprint, made after the footprints and world positions were kept: the
// kept ones must be what a fresh look gives, to the bit, and stay so when asked again.
TEST(KeptWorldShape, FollowsEveryChangeThatMovesTheFootprint) {
    const std::vector<Change> changes = {
        {"the root moves",
         [](Scene& s) {
             s.board->transform()->position({7, -2, 0});
         }},
        {"the root turns",
         [](Scene& s) {
             s.board->transform()->localEulerAngles({0, 0, 30});
         }},
        {"the root grows",
         [](Scene& s) {
             s.board->transform()->localScale({2, 3, 1});
         }},
        {"the parent moves",
         [](Scene& s) {
             s.row->transform()->localPosition({0, 4, 0});
         }},
        {"the object itself moves",
         [](Scene& s) {
             s.spot->transform()->localPosition({0.5f, 0, 0});
         }},
        {"a zero changes sign",
         [](Scene& s) {
             s.board->transform()->localPosition({-0.0f, 1, 0});
         }},
        {"the parent changes, world placement kept",
         [](Scene& s) { s.row->transform()->SetParent(s.shelf->transform()); }},
        {"the parent changes, local placement kept",
         [](Scene& s) { s.row->transform()->SetParent(s.shelf->transform(), false); }},
        {"the object leaves its parent", [](Scene& s) { s.spot->transform()->SetParent(nullptr, false); }},
        {"the offset changes",
         [](Scene& s) {
             s.box->offset = s.circle->offset = {0.25f, -1};
         }},
        {"the sizes change",
         [](Scene& s) {
             s.box->size = {4, 4};
             s.circle->radius = 2;
         }},
    };
    for (const Change& change : changes) {
        Scene s;
        s.box->KeptWorldShape();
        s.circle->KeptWorldShape();
        s.spot->transform()->position();
        s.row->transform()->position();
        change.apply(s);
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_TRUE(SameBits(s.box->KeptWorldShape(), s.box->worldShape())) << change.what;
            EXPECT_TRUE(SameBits(s.circle->KeptWorldShape(), s.circle->worldShape())) << change.what;
            for (const Transform* t : {s.spot->transform(), s.row->transform()})
                EXPECT_TRUE(SameBits(t->position(), FreshPosition(*t)))
                    << change.what << ", " << t->gameObject()->name();
        }
    }
}

// A change seen once must not leave later ones unseen: each kept footprint asks to be told again.
TEST(KeptWorldShape, FollowsChangesAfterTheFirst) {
    Scene s;
    for (int step = 1; step <= 4; ++step) {
        EXPECT_TRUE(SameBits(s.box->KeptWorldShape(), s.box->worldShape())) << "step " << step;
        s.board->transform()->position({static_cast<float>(step), 0, 0});
        s.row->transform()->localEulerAngles({0, 0, 10.0f * static_cast<float>(step)});
    }
    EXPECT_TRUE(SameBits(s.box->KeptWorldShape(), s.box->worldShape()));
}

// A sibling kept its footprint under the same root; a change above both reaches the one that was
// kept after the other's was refreshed.
TEST(KeptWorldShape, SiblingsUnderOneRootBothFollow) {
    Scene s;
    GameObject* other = s.world.Create("Other", s.row->transform());
    auto* otherBox = other->AddComponent<BoxCollider2D>();
    s.box->KeptWorldShape();
    s.board->transform()->position({1, 1, 0});
    s.box->KeptWorldShape();
    otherBox->KeptWorldShape();
    s.board->transform()->position({2, 2, 0});
    EXPECT_TRUE(SameBits(s.box->KeptWorldShape(), s.box->worldShape()));
    EXPECT_TRUE(SameBits(otherBox->KeptWorldShape(), otherBox->worldShape()));
    EXPECT_FLOAT_EQ(otherBox->KeptWorldShape().center.x, 3);
}

}  // namespace
