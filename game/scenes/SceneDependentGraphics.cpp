/*
 * Applies one scene's look when the component wakes: tagged currency layouts, listed images,
 * prefabs and, if asked, parking spots. The first two and the spots change existing objects,
 * whereas prefabs get a wrapped build function that swaps the sprite on each object they make
 * later. The original build functions are kept in a map shared by all instances, so looks do not
 * pile up across scenes.
 */
#include "game/scenes/SceneDependentGraphics.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/board/ParkingSpot.h"

namespace {

// What each template built before any scene re-skinned it, so that applying a
// look again replaces the previous one instead of stacking on it.
std::map<const engine::Prefab*, std::function<engine::GameObject*(engine::Transform*)>>& OriginalBuilds() {
    static std::map<const engine::Prefab*, std::function<engine::GameObject*(engine::Transform*)>> builds;
    return builds;
}

}  // namespace

void SceneDependentGraphics::Awake() {
    if (!active) return;
    // A sprite that is not valid but has a name is still applied; the layouts are left alone only
    // when it is neither valid nor named.
    if (currencyLayoutSprite.valid() || !currencyLayoutSprite.name.empty()) ApplyCurrencyLayouts();
    // Materials: the engine draws sprites without shared materials, so there is no texture to swap.
    ApplyUIChanges();
    ApplyPrefabChanges();
    if (recolorParkingSpots) RecolorParkingSpots();
}

void SceneDependentGraphics::ApplyCurrencyLayouts() const {
    for (engine::GameObject* layout : engine::GameObject::FindGameObjectsWithTag("CurrencyLayout"))
        if (auto* image = layout->GetComponentInChildren<engine::Image>(true))
            image->sprite(currencyLayoutSprite);
}

void SceneDependentGraphics::ApplyUIChanges() const {
    for (const UIChange& change : UIChanges)
        if (change.image) change.image->sprite(change.sprite);
}

void SceneDependentGraphics::ApplyPrefabChanges() const {
    for (const PrefabChange& change : PrefabChanges) {
        if (!change.prefab || !change.prefab->valid()) continue;
        auto& original = OriginalBuilds()[change.prefab];
        // Saved once per prefab. If one scene sets sprite A and the next sprite B, the second
        // wrapper calls the saved original and then sets B, instead of running A's wrapper first.
        if (!original) original = change.prefab->build;
        const std::string name = change.prefab->name;
        // The wrapper holds copies and no pointer to this component, so it keeps working after the
        // component's scene is gone.
        change.prefab->build = [build = original, sprite = change.sprite, name](engine::Transform* parent) {
            engine::GameObject* object = build(parent);
            // A null object or one without an Image leads to the warning, and the build result is
            // still returned unchanged.
            if (auto* image = object ? object->GetComponentInChildren<engine::Image>(true) : nullptr)
                image->sprite(sprite);
            else
                engine::Log::Warning("Warning, image could not be found on prefab: " + name);
            return object;
        };
        engine::Log::Info("Sprite set for prefab:" + name + " to sprite:" + change.sprite.name);
    }
}

void SceneDependentGraphics::RecolorParkingSpots() const {
    const auto spots = engine::World::Current().FindObjectsOfType<ParkingSpot>(true);
    engine::Log::Info("Updating parking spots:" + std::to_string(spots.size()));
    for (ParkingSpot* spot : spots) {
        // The search can return spots from other open scenes, so those with a different scene
        // handle are skipped. The count logged above includes them.
        if (spot->gameObject()->sceneHandle() != gameObject()->sceneHandle()) continue;
        if (auto* renderer = spot->GetComponent<engine::SpriteRenderer>()) renderer->color = parkingSpotColor;
    }
}
