#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"

namespace engine {
class CanvasGroup;
}

// The splash overlay of the start-up scene: survives the scene switch and fades out once the
// scene it waits for has loaded. Scene wiring: a CanvasGroup on the overlay, and the three
// device pictures (the desktop shows the phone one).
class SplashScreenHelper : public engine::Component {
  public:
    std::string sceneToWaitFor = "Main";
    float fadeTime = 0.6f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> AndroidObject, IOSObjectIPad, IOSObjectIPhone;

    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "SplashScreenHelper"; }

    void OnSceneLoaded(const engine::Scene& scene);
    engine::Routine Fade();

  private:
    void Unsubscribe();
    int sceneLoadedId_ = 0;
};
