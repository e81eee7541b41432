#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/DriverCommand.h"
#include "app/DriverHost.h"

// The automation driver: reads one command a line and answers each with one
// JSON line. Games extend it with named targets ("spot:3") and dump sections.
class Driver {
  public:
    using Json = nlohmann::ordered_json;
    // Maps the text after "prefix:" (or the whole name for an exact target) to a screen point.
    using TargetResolver = std::function<std::optional<engine::Vec2>(const std::string& argument)>;
    using DumpSection = std::function<Json()>;

    explicit Driver(DriverHost& host);

    // "spot" resolves "spot:3"; an exact name such as "track" resolves only itself.
    void AddTargetResolver(const std::string& prefixOrName, TargetResolver resolver);
    void AddDumpSection(const std::string& name, DumpSection section);
    // Why the board takes no pointer input right now (a popup covers it), or empty. Drag answers
    // and missing-target errors carry it, so a script learns why its move did nothing.
    void SetBlockedReport(std::function<std::string()> report) { blockedReport_ = std::move(report); }
    // Why a drag from the named target cannot pick anything up (a racing piece's spot), or empty.
    // Such a drag is refused with that reason before the pointer goes down: a press there would
    // do something else (recall the racer) and the answer would hide it.
    void SetDragSourceCheck(std::function<std::string(const std::string& from)> check) {
        dragSourceCheck_ = std::move(check);
    }

    // Runs one line; returns the answer (empty for blank lines and comments).
    std::string RunLine(const std::string& line);
    // Runs every line of `in`, writing answers to `out`, until the input ends or `quit`.
    int RunStream(std::istream& in, std::ostream& out);
    bool quitRequested() const { return quit_; }

    Json Dump() const;
    std::optional<engine::Vec2> Resolve(const DriverTarget& target) const;

    // Frames a drag takes from press to release.
    static constexpr int kDragSteps = 8;
    static constexpr int kWheelFrames = 10;
    // Frames the pointer rests on the target before the release, as a finger does: a dragged
    // piece only learns what lies under it in the frame after it arrives there.
    static constexpr int kRestFrames = 1;

  private:
    Json Execute(const DriverCommand& c);
    Json Tap(const DriverCommand& c);
    Json Drag(const DriverCommand& c);
    Json Wheel(const DriverCommand& c);
    std::string Blocked() const;
    std::string MissingTarget(const std::string& name) const;

    DriverHost& host_;
    std::map<std::string, TargetResolver> resolvers_;
    std::vector<std::pair<std::string, DumpSection>> sections_;
    std::function<std::string()> blockedReport_;
    std::function<std::string(const std::string&)> dragSourceCheck_;
    bool quit_ = false;
};

// Where a named scene object is on screen: the centre of its UI rect, or its
// world position through the main camera. Empty when no such active object exists.
std::optional<engine::Vec2> ScreenPointOfObject(const std::string& name);
