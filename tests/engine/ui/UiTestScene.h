#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A world with one canvas; helpers add UI elements under it.
struct UiTestScene {
    engine::World world;
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");

    engine::RectTransform* Add(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.Create(name, parent ? parent : canvas->transform());
        return go->AddComponent<engine::RectTransform>();
    }
    engine::Image* AddImage(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                            engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = Add(name, parent);
        // Centre given in screen pixels (y down) for readable tests.
        rt->SetPointAnchor({0, 1}, {centre.x, -centre.y}, size);
        return rt->gameObject()->AddComponent<engine::Image>();
    }
    engine::UiSystem& ui() { return world.Get<engine::UiSystem>(); }
    void Layout() { ui().Layout(world); }
};
