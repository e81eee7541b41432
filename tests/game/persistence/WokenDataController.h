#pragma once
#include <memory>

#include "engine/core/World.h"
#include "game/persistence/DataController.h"
#include "tests/game/persistence/FakeGameDataHost.h"

// A level scene's save controller in `world`, wired to `host` and then woken, as a scene
// builder does it: it loads the save into the host as it wakes.
inline DataController* WakeDataController(engine::World& world, std::shared_ptr<FakeGameDataHost> host) {
    engine::GameObject* object = world.Create("DataController");
    object->SetActive(false);
    auto* controller = object->AddComponent<DataController>();
    controller->host = std::move(host);
    object->SetActive(true);
    return controller;
}
