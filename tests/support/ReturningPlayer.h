#pragma once
// A returning player for scenario tests that are about something other than the first-run
// guidance: a private data folder holding a real save of `scene` (written by the game itself on
// quit) in which the tutorial has been watched. Tests build their scene after constructing it and
// the scene's save controller restores that save like on any later start. The previous data
// folder comes back when it goes out of scope.
#include <string>

#include "tests/support/FreshDataFolder.h"

class ReturningPlayer {
  public:
    explicit ReturningPlayer(const std::string& scene = "Main");
    ~ReturningPlayer();
    ReturningPlayer(const ReturningPlayer&) = delete;
    ReturningPlayer& operator=(const ReturningPlayer&) = delete;

    const TempFolder& folder() const { return dir_; }

  private:
    FreshDataFolder dir_;
};
