#pragma once
#include <string>

#include "engine/core/Component.h"

// On the start-up scene: loads the first level's scene, replacing every open scene.
class LoadSceneOnStart : public engine::Component {
  public:
    std::string SceneToLoad = "Main";

    void Start() override;
    std::string TypeName() const override { return "LoadSceneOnStart"; }
};
