#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// Re-skins the art shared by all level scenes for the scene it sits in: the
// currency layouts, chosen images, object templates and the parking spots'
// colour. Templates are shared by every scene, so each level scene applies its
// own look again when it loads. All fields are scene data.
class SceneDependentGraphics : public engine::Component {
  public:
    struct UIChange {
        engine::Ref<engine::Image> image;
        engine::Sprite sprite;
    };
    struct PrefabChange {
        engine::Prefab* prefab = nullptr;
        engine::Sprite sprite;
    };

    bool active = true;
    engine::Sprite currencyLayoutSprite;
    std::vector<UIChange> UIChanges;
    std::vector<PrefabChange> PrefabChanges;
    bool recolorParkingSpots = false;
    engine::Color parkingSpotColor = engine::Color::White();

    void Awake() override;
    std::string TypeName() const override { return "SceneDependentGraphics"; }

  private:
    void ApplyCurrencyLayouts() const;
    void ApplyUIChanges() const;
    void ApplyPrefabChanges() const;
    void RecolorParkingSpots() const;
};
