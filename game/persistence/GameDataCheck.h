#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GameData;

// What a level scene can represent, which every loaded or written game record must fit.
// A count of zero means the scene did not say, and that bound is not checked.
struct GameDataLimits {
    int32_t pieceLevels = 0;  // piece levels run 0 .. pieceLevels - 1
    int32_t spots = 0;        // spot ids run 0 .. spots - 1
    int32_t trackLimit = 10;  // the most places the track can open
};

// Range checks of a game record. Loading repairs each value that is out of range to the
// nearest sound one; saving refuses a record that needs any repair, so the game never writes
// what it could not read back as it is.
class GameDataCheck {
  public:
    static constexpr int32_t kMaxPlayerLevel = 10'000;
    // An amount is mantissa x 10^exponent; these bounds keep every sum and product of two
    // amounts within a double.
    static constexpr double kMaxMantissa = 1e15;
    static constexpr int64_t kMaxAmountExponent = 300;
    // Timers run for minutes or hours; their own caps apply on restore (a video can extend
    // hypermode past the restore cap, which must not refuse the save).
    static constexpr float kMaxTimerSeconds = 86'400;

    // One line per repair, naming the field, what it held and what it holds now.
    static std::vector<std::string> Repair(GameData& data, const GameDataLimits& limits);
    // The lines Repair would give, leaving the record as it is.
    static std::vector<std::string> Problems(const GameData& data, const GameDataLimits& limits);
};
