#pragma once
// One frame at the game's target rate of 30 a second: the step tests advance their worlds by.
inline constexpr float kFrame = 1.0f / 30.0f;

// A tenth of a second, for timing tests whose waits and delays should fall on whole frames.
inline constexpr float kTenthSecondFrame = 0.1f;
