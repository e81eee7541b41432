/*
 * Sets only the local x of the active children, in child order, each time Arrange is called.
 */
#include "game/board/SpotRowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SpotRowLayout::Arrange() {
    std::vector<engine::Transform*> shown;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (engine::Transform* child = transform()->GetChild(i); child->gameObject()->activeSelf())
            shown.push_back(child);
    // Four spots give middle 1.5, so at spacing 1.15 they stand at x -1.725, -0.575, 0.575 and
    // 1.725.
    const float middle = (static_cast<float>(shown.size()) - 1) * 0.5f;
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Vec3 at = shown[i]->localPosition();
        shown[i]->localPosition({(static_cast<float>(i) - middle) * spacing, at.y, at.z});
    }
}
