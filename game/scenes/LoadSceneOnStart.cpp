/*
 * Asks the current world to load the chosen scene and logs an error if that fails.
 */
#include "game/scenes/LoadSceneOnStart.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

void LoadSceneOnStart::Start() {
    if (!engine::World::Current().scenes().LoadScene(SceneToLoad))
        engine::Log::Error("LoadSceneOnStart: no scene named " + SceneToLoad);
}
