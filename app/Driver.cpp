/*
 * Carries out automation commands on a DriverHost and answers with JSON. RunLine parses a line,
 * hands a valid command to Execute and turns parse errors and standard exceptions into answers
 * with ok false, so a stream continues after a failure. Pointer commands first resolve their
 * target to a screen point, then mix pointer calls with frame steps so the game runs between the
 * phases. Resolvers, dump sections and the two report callbacks are registered from outside and
 * consulted when a command needs them.
 */
#include "app/Driver.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using engine::Vec2;

Driver::Driver(DriverHost& host) : host_(host) {}

void Driver::AddTargetResolver(const std::string& prefixOrName, TargetResolver resolver) {
    // A second resolver under the same key replaces the first.
    resolvers_[prefixOrName] = std::move(resolver);
}

void Driver::AddDumpSection(const std::string& name, DumpSection section) {
    sections_.emplace_back(name, std::move(section));
}

// The order matters: a point, then an exact key, then the prefix before the first colon, then a
// scene object. "spot:3" without an exact entry calls the "spot" resolver with "3". Once a
// resolver is found its answer is final, even an empty one; an unregistered prefix falls through
// to an object with the full name.
std::optional<Vec2> Driver::Resolve(const DriverTarget& target) const {
    if (target.isPoint()) return Vec2{target.x, target.y};
    if (auto exact = resolvers_.find(target.name); exact != resolvers_.end()) return exact->second("");
    size_t colon = target.name.find(':');
    if (colon != std::string::npos) {
        auto it = resolvers_.find(target.name.substr(0, colon));
        if (it != resolvers_.end()) return it->second(target.name.substr(colon + 1));
    }
    return ScreenPointOfObject(target.name);
}

std::string Driver::RunLine(const std::string& line) {
    ParsedCommand parsed = ParseDriverCommand(line);
    // The empty string tells RunStream to write nothing for this line.
    if (parsed.skip) return {};
    Json answer;
    if (!parsed.command) {
        answer["ok"] = false;
        answer["error"] = parsed.error;
        answer["line"] = line;
        return answer.dump();
    }
    try {
        answer = Execute(*parsed.command);
    } catch (const std::exception& e) {
        // Frames and pointer calls made before the exception stay done; only the answer is started
        // afresh.
        answer = Json::object();
        answer["ok"] = false;
        answer["cmd"] = DriverCommandName(parsed.command->kind);
        answer["error"] = e.what();
    }
    return answer.dump();
}

int Driver::RunStream(std::istream& in, std::ostream& out) {
    // quit_ is tested before getline, so after a quit no further read can block on the input.
    for (std::string line; !quit_ && std::getline(in, line);) {
        std::string answer = RunLine(line);
        // endl flushes, so a script at the other end of a pipe gets the answer before it sends its
        // next command.
        if (!answer.empty()) out << answer << std::endl;
    }
    return 0;
}

namespace {
Driver::Json Failure(const char* cmd, const std::string& error) {
    Driver::Json a;
    a["ok"] = false;
    a["cmd"] = cmd;
    a["error"] = error;
    return a;
}
Driver::Json PointJson(Vec2 p) {
    return Driver::Json::array({p.x, p.y});
}
}  // namespace

Driver::Json Driver::Execute(const DriverCommand& c) {
    using K = DriverCommand::Kind;
    Json a;
    a["ok"] = true;
    a["cmd"] = DriverCommandName(c.kind);
    switch (c.kind) {
        case K::Frames:
            host_.StepFrames(c.frames);
            a["frames"] = c.frames;
            break;
        case K::Wait: {
            // Rounds up so that at least the requested time passes: 0.6 seconds at 0.25 a frame is
            // 2.4, so 3 frames. The small subtraction keeps a quotient that rounding left just
            // above a whole number from costing an extra frame.
            int frames = static_cast<int>(std::ceil(c.seconds / host_.FrameSeconds() - 1e-9));
            host_.StepFrames(frames);
            a["frames"] = frames;
            break;
        }
        case K::Tap:
            return Tap(c);
        case K::Drag:
            return Drag(c);
        case K::Wheel:
            return Wheel(c);
        case K::Clock:
            if (!host_.AdvanceClock(c.seconds))
                return Failure("clock",
                               "a window follows the system clock; only a headless run's clock moves");
            a["seconds"] = c.seconds;
            break;
        case K::Focus:
            host_.SetFocus(c.flag);
            a["focus"] = c.flag;
            break;
        case K::Pause:
            host_.SetPause(c.flag);
            a["pause"] = c.flag;
            break;
        case K::Quit:
            host_.Quit();
            // The host ends the game, while this flag ends RunStream.
            quit_ = true;
            break;
        case K::Dump:
            a["state"] = Dump();
            break;
        case K::Locate: {
            auto at = Resolve(c.from);
            if (!at) return Failure("locate", MissingTarget(c.from.name));
            a["at"] = PointJson(*at);
            break;
        }
        case K::Log: {
            Json lines = Json::array();
            for (const auto& l : engine::Log::TakeRecent()) {
                Json line;
                line["level"] = engine::Log::LevelName(l.level);
                line["text"] = l.text;
                lines.push_back(line);
            }
            a["lines"] = lines;
            break;
        }
        case K::Screenshot: {
            std::string error;
            if (!host_.Screenshot(c.path, error)) {
                a["ok"] = false;
                a["error"] = error;
            } else {
                a["path"] = c.path;
            }
            break;
        }
    }
    return a;
}

Driver::Json Driver::Tap(const DriverCommand& c) {
    auto at = Resolve(c.from);
    if (!at) return Failure("tap", MissingTarget(c.from.name));
    // Press and release are a frame apart, so the game runs once with the pointer down. An ok
    // answer says that the target was resolved, not that something reacted.
    host_.PointerDown(*at);
    host_.StepFrames(1);
    host_.PointerUp(*at);
    host_.StepFrames(1);
    Json a;
    a["ok"] = true;
    a["cmd"] = "tap";
    a["at"] = PointJson(*at);
    return a;
}

Driver::Json Driver::Drag(const DriverCommand& c) {
    auto from = Resolve(c.from);
    if (!from) return Failure("drag", MissingTarget(c.from.name));
    // Both ends are resolved before the press, so a missing target leaves the pointer untouched.
    auto to = Resolve(c.to);
    if (!to) return Failure("drag", MissingTarget(c.to.name));
    if (!c.from.isPoint() && dragSourceCheck_)
        if (std::string why = dragSourceCheck_(c.from.name); !why.empty()) return Failure("drag", why);
    // Read before the press, so the answer describes the board as the drag found it. A blocked
    // drag is still carried out and still answers ok.
    const std::string blocked = Blocked();
    host_.PointerDown(*from);
    host_.StepFrames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        // Starts at 1/8, since the press already covered the starting point, and ends at exactly
        // 1, on the target.
        float t = static_cast<float>(i) / kDragSteps;
        host_.PointerMove(engine::Lerp(*from, *to, t));
        host_.StepFrames(1);
    }
    // A finger rests on the target before it lifts: what is dropped there must first have met it.
    host_.StepFrames(kRestFrames);
    host_.PointerUp(*to);
    host_.StepFrames(1);
    Json a;
    a["ok"] = true;
    a["cmd"] = "drag";
    a["from"] = PointJson(*from);
    a["to"] = PointJson(*to);
    if (!blocked.empty()) a["blocked"] = blocked;
    return a;
}

// The turn lands in one frame; a few more let the list ease to where the notches take it.
Driver::Json Driver::Wheel(const DriverCommand& c) {
    auto at = Resolve(c.from);
    if (!at) return Failure("wheel", MissingTarget(c.from.name));
    // Brings the pointer over the target first, without pressing.
    host_.PointerMove(*at);
    host_.PointerWheel(*at, static_cast<float>(c.seconds));
    host_.StepFrames(kWheelFrames);
    Json a;
    a["ok"] = true;
    a["cmd"] = "wheel";
    a["at"] = PointJson(*at);
    a["notches"] = c.seconds;
    return a;
}

std::string Driver::Blocked() const {
    return blockedReport_ ? blockedReport_() : std::string();
}

std::string Driver::MissingTarget(const std::string& name) const {
    std::string error = "no target named '" + name + "'";
    if (const std::string blocked = Blocked(); !blocked.empty()) error += " (" + blocked + ")";
    return error;
}

Driver::Json Driver::Dump() const {
    Json d;
    // Without a world the frame and scene fields are left out, but the registered sections still
    // run.
    engine::World* w = engine::World::CurrentOrNull();
    if (w) {
        const auto& t = w->time();
        d["frameCount"] = t.frameCount;
        d["time"] = t.time;
        d["timeScale"] = t.timeScale;
        d["scene"] = w->scenes().GetActiveScene().name;
        d["buildIndex"] = w->scenes().GetActiveScene().buildIndex;
        d["objects"] = w->objects().size();
    }
    for (const auto& [name, section] : sections_) {
        try {
            // Sections are written after the fields above, so one named "time" would replace that
            // field. Each has its own catch, so one that throws leaves the others in the dump.
            d[name] = section();
        } catch (const std::exception& e) {
            d[name] = Json{{"error", e.what()}};
        }
    }
    return d;
}

std::optional<Vec2> ScreenPointOfObject(const std::string& name) {
    engine::World* w = engine::World::CurrentOrNull();
    if (!w) return std::nullopt;
    engine::GameObject* go = w->Find(name);
    if (!go) return std::nullopt;
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        engine::RectF r = rect->screenRect();
        return Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    // An object without a UI rect needs the main camera; without one the result is empty, which
    // the commands report as a missing target.
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(go->transform()->position());
}
