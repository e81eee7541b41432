#pragma once

namespace engine {
class Transform;
}  // namespace engine

// The tip that offers a video to fill the energy bar: a shade over the board and a panel with the
// question, a watch button and a close button, opened and closed by its controller.
class VideoTipBuilder {
  public:
    static void Build(engine::Transform* uiSpace);
};
