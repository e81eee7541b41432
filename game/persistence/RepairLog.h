#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The range checks' findings about a loaded or to-be-written record: one line per value that was
// outside what the game can represent, with what it held and what it holds now. Loading logs the
// lines as repairs; saving refuses a record that has any.
class RepairLog {
  public:
    template <class T>
    void Clamp(const std::string& field, T& value, T low, T high) {
        const T sound = std::clamp(value, low, high);
        if (sound != value) Note(field, Text(value), Range(low, high), Text(sound));
        value = sound;
    }
    // Also repairs NaN and infinities, to `lost`: an infinity is no nearer to one end than a NaN.
    template <class T>
    void ClampFinite(const std::string& field, T& value, T low, T high, T lost) {
        if (std::isfinite(value)) return Clamp(field, value, low, high);
        Note(field, Text(value), Range(low, high), Text(lost));
        value = lost;
    }
    void Note(const std::string& field, const std::string& held, const std::string& range,
              const std::string& now);
    void Dropped(const std::string& what);

    std::vector<std::string> lines;

  private:
    template <class T>
    static std::string Text(T value) {
        std::ostringstream text;
        text.precision(9);
        text << value;
        return text.str();
    }
    template <class T>
    static std::string Range(T low, T high) {
        return Text(low) + ".." + Text(high);
    }
};

// A record with range checks: Repair() mends it and says what it changed.
template <class T>
concept CheckedRecord = requires(T record) {
    { record.Repair() } -> std::convertible_to<std::vector<std::string>>;
};

// The loaders' and writers' use of a record's checks; records without checks pass as they are.
struct RecordChecks {
    // Each repair is logged as a warning.
    template <class T>
    static void RepairOnLoad(T& record) {
        if constexpr (CheckedRecord<T>)
            for (const std::string& line : record.Repair()) engine::Log::Warning(line);
    }
    // False, with each problem logged as an error, for a record the loader would have to repair:
    // writing it would replace a file that reads back as it is.
    template <class T>
    static bool SoundToWrite(const T& record, const std::string& fileName) {
        if constexpr (CheckedRecord<T>) {
            T copy = record;
            const std::vector<std::string> problems = copy.Repair();
            for (const std::string& line : problems) engine::Log::Error(line);
            if (!problems.empty())
                engine::Log::Error(fileName + " fails its checks and is not written; the last save stays");
            return problems.empty();
        }
        return true;
    }
};
