/*
 * Carries the splash overlay across the scene switch: Start subscribes to scene loads, the awaited
 * scene's arrival ends that subscription and starts the fade, and the fade's last step destroys
 * the overlay.
 */
#include "game/scenes/SplashScreenHelper.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

void SplashScreenHelper::Start() {
    engine::World& world = engine::World::Current();
    sceneLoadedId_ =
        world.scenes().AddSceneLoaded([this](const engine::Scene& scene) { OnSceneLoaded(scene); }, Token());
    world.DontDestroyOnLoad(gameObject());
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    for (const auto& picture : {AndroidObject, IOSObjectIPad, IOSObjectIPhone})
        if (picture) picture->SetActive(false);
    if (AndroidObject) AndroidObject->SetActive(true);
}

void SplashScreenHelper::OnDestroy() {
    Unsubscribe();
}

void SplashScreenHelper::Unsubscribe() {
    // Zero means not subscribed, so the call from OnDestroy does nothing when the scene load has
    // already unsubscribed.
    if (sceneLoadedId_ == 0) return;
    if (engine::World* world = engine::World::CurrentOrNull())
        world->scenes().RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void SplashScreenHelper::OnSceneLoaded(const engine::Scene& scene) {
    if (scene.name != sceneToWaitFor) return;
    Unsubscribe();
    StartCoroutine(Fade());
}

engine::Routine SplashScreenHelper::Fade() {
    float t = 0;
    for (;;) {
        co_await engine::EndOfFrame();
        if (t < fadeTime) {
            t += engine::Time::deltaTime();
            // With a fadeTime of 0.6, t at 0.15 gives alpha 0.75; a fadeTime of 0 skips this
            // division and destroys the overlay at the end of the first frame.
            if (canvasGroup) canvasGroup->alpha = 1 - t / fadeTime;
        }
        if (t >= fadeTime) {
            engine::Destroy(gameObject());
            co_return;
        }
    }
}
