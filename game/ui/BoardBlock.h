#pragma once
#include <functional>

// Popups and menus say when they cover the board. The level's controller listens (it stops drags
// and slides the level buttons away); the views cannot include that controller, so it subscribes
// here while it lives.
class BoardBlock {
  public:
    using Listener = std::function<void(bool blocked)>;

    static void SetListener(Listener listener);
    static void ClearListener();
    static void Set(bool blocked);
};
