/*
 * Registers a layout element with the current world's UI system on Awake.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::Awake() {
    World::Current().Get<UiSystem>().RegisterLayoutElement(this);
}

}  // namespace engine
