#pragma once

// Seconds a level spent away from the player, split by how the level manager saw
// them: "idle" while the game was closed, "active" while it was open on another
// level, plus the hypermode time that was left when the level was last left.
class Earnings {
  public:
    double totalIdleSeconds = 0;
    double totalActiveSeconds = 0;
    float hyperModeTime = 0;

    Earnings() = default;
    Earnings(double totalIdleSeconds, double totalActiveSeconds, float hyperModeTime);
};
