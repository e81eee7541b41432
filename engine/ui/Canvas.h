#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

// The root of a UI tree: a screen-space overlay in logical pixels drawn above
// the world. Root canvases draw in ascending sortingOrder (creation order
// breaks ties); the pointer tries them front to back. A canvas inside another
// canvas's tree is drawn as part of that tree.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    // An object with a RectTransform and a Canvas, ready for children.
    static Canvas* Create(std::string name, int sortingOrder = 0, Transform* parent = nullptr);

    void Awake() override;
    void OnDestroy() override;
    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
};

}  // namespace engine
