/*
 * Parses one line of the automation language into a DriverCommand, without touching the game. The
 * line is split into words, the first word picks the branch, and each branch checks its word count
 * and ranges before it sets the kind. The result is a command, an error message or a skip mark,
 * and the caller tells them apart by those fields. Command names for answers come from here too.
 */
#include "app/DriverCommand.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "engine/platform/Clock.h"

namespace {

// Splits on runs of whitespace; quotes have no special meaning, and the original spacing is lost.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// from_chars also reads "inf" and "nan", which is why the finite test is needed. Trailing
// characters make the text no number.
bool ToDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Points and wheel notches are floats: a number beyond a float's range is no point on any screen,
// and turning it into one is undefined.
bool ToFloatRange(const std::string& s, double& out) {
    return ToDouble(s, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// A fraction such as "2.5" stops at the dot and is refused.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

ParsedCommand Fail(std::string message) {
    ParsedCommand r;
    r.error = std::move(message);
    return r;
}

ParsedCommand Ok(DriverCommand c) {
    ParsedCommand r;
    r.command = std::move(c);
    return r;
}

// Reads one target starting at tokens[i]: "X Y" or a name.
bool ReadTarget(const std::vector<std::string>& t, size_t& i, DriverTarget& out) {
    if (i >= t.size()) return false;
    double x = 0, y = 0;
    // Two numbers in a row win over a name. In "drag 10 20 track" the first call takes the point
    // and moves i from 1 to 3, and the second takes "track". i moves only on success.
    if (i + 1 < t.size() && ToFloatRange(t[i], x) && ToFloatRange(t[i + 1], y)) {
        out = DriverTarget{{}, static_cast<float>(x), static_cast<float>(y)};
        i += 2;
        return true;
    }
    double ignored = 0;
    if (ToDouble(t[i], ignored)) return false;  // a lone number is half a point
    out = DriverTarget{t[i], 0, 0};
    i += 1;
    return true;
}

ParsedCommand ParseFlag(DriverCommand::Kind kind, const std::vector<std::string>& t) {
    if (t.size() != 2 || (t[1] != "0" && t[1] != "1"))
        return Fail(std::string(DriverCommandName(kind)) + " needs 0 or 1");
    DriverCommand c;
    c.kind = kind;
    c.flag = t[1] == "1";
    return Ok(c);
}

}  // namespace

// These names fill the "cmd" field of answers and match the verbs parsed below. A new kind needs a
// case here, or it is reported as "?".
const char* DriverCommandName(DriverCommand::Kind kind) {
    switch (kind) {
        case DriverCommand::Kind::Frames:
            return "frames";
        case DriverCommand::Kind::Wait:
            return "wait";
        case DriverCommand::Kind::Tap:
            return "tap";
        case DriverCommand::Kind::Drag:
            return "drag";
        case DriverCommand::Kind::Clock:
            return "clock";
        case DriverCommand::Kind::Focus:
            return "focus";
        case DriverCommand::Kind::Pause:
            return "pause";
        case DriverCommand::Kind::Quit:
            return "quit";
        case DriverCommand::Kind::Dump:
            return "dump";
        case DriverCommand::Kind::Log:
            return "log";
        case DriverCommand::Kind::Screenshot:
            return "screenshot";
        case DriverCommand::Kind::Locate:
            return "locate";
        case DriverCommand::Kind::Wheel:
            return "wheel";
    }
    return "?";
}

ParsedCommand ParseDriverCommand(const std::string& line) {
    std::vector<std::string> t = Split(line);
    // The empty test must come first; a word read by >> has at least one character, so t[0][0]
    // then exists. A '#' later in the line is an ordinary argument.
    if (t.empty() || t[0][0] == '#') {
        ParsedCommand r;
        r.skip = true;
        return r;
    }
    const std::string& verb = t[0];
    DriverCommand c;
    if (verb == "frames") {
        if (t.size() != 2 || !ToInt(t[1], c.frames) || c.frames < 0)
            return Fail("frames needs a whole number of frames, 0 or more");
        c.kind = DriverCommand::Kind::Frames;
        return Ok(c);
    }
    if (verb == "wait") {
        // The count is tested first because t[1] exists only when there are two words. The upper
        // limit keeps the later conversion to a frame count within reach of an int.
        if (t.size() != 2 || !ToDouble(t[1], c.seconds) || c.seconds < 0 ||
            c.seconds > DriverCommand::kMaxWaitSeconds)
            return Fail("wait needs a number of seconds, 0 to 86400");
        c.kind = DriverCommand::Kind::Wait;
        return Ok(c);
    }
    if (verb == "clock") {
        // Accepts "+3600" and "3600" alike, as from_chars takes no plus. The empty fallback only
        // avoids reading a missing word; the size test below still refuses the line.
        std::string arg = t.size() == 2 ? t[1] : "";
        if (!arg.empty() && arg[0] == '+') arg = arg.substr(1);
        if (t.size() != 2 || !ToDouble(arg, c.seconds) || c.seconds < 0)
            return Fail("clock needs +SECONDS, 0 or more");
        // The cast in the message prints the limit as a whole number, where to_string on a double
        // would add decimals.
        if (c.seconds > engine::Clock::kMaxJumpSeconds)
            return Fail("clock jumps at most " +
                        std::to_string(static_cast<long long>(engine::Clock::kMaxJumpSeconds)) +
                        " seconds (a thousand years) at a time");
        c.kind = DriverCommand::Kind::Clock;
        return Ok(c);
    }
    if (verb == "tap") {
        size_t i = 1;
        if (!ReadTarget(t, i, c.from)) return Fail("tap needs NAME or X Y");
        // A name may have spaces ("Next Page"); a point may not have more after it.
        if (i != t.size()) {
            if (c.from.isPoint()) return Fail("tap needs NAME or X Y");
            // ReadTarget took only "Next" from "tap Next Page"; the rest is joined with single
            // spaces, so a name containing a double space cannot be matched. "tap 10 20 30" was
            // refused above.
            for (; i < t.size(); ++i) c.from.name += " " + t[i];
        }
        c.kind = DriverCommand::Kind::Tap;
        return Ok(c);
    }
    if (verb == "locate") {
        // Takes exactly one word and no point; even a number is treated as a name here.
        if (t.size() != 2) return Fail("locate needs a NAME");
        c.kind = DriverCommand::Kind::Locate;
        c.from.name = t[1];
        return Ok(c);
    }
    if (verb == "drag") {
        size_t i = 1;
        // Names are single words here, since nothing would mark where FROM ends and TO begins. Any
        // word left over fails the line.
        if (!ReadTarget(t, i, c.from) || !ReadTarget(t, i, c.to) || i != t.size())
            return Fail("drag needs FROM TO, each NAME or X Y");
        c.kind = DriverCommand::Kind::Drag;
        return Ok(c);
    }
    if (verb == "wheel") {
        size_t i = 1;
        // Exactly one word must follow the target. "wheel 10 20 -3" is a point and -3 notches, but
        // "wheel 10 2" is read as a point with no notches left and fails.
        if (!ReadTarget(t, i, c.from) || i + 1 != t.size() || !ToFloatRange(t[i], c.seconds))
            return Fail("wheel needs AT NOTCHES: AT a NAME or X Y, NOTCHES > 0 away from the user");
        c.kind = DriverCommand::Kind::Wheel;
        return Ok(c);
    }
    if (verb == "focus") return ParseFlag(DriverCommand::Kind::Focus, t);
    if (verb == "pause") return ParseFlag(DriverCommand::Kind::Pause, t);
    if (verb == "screenshot") {
        if (t.size() != 2) return Fail("screenshot needs FILE.png");
        c.kind = DriverCommand::Kind::Screenshot;
        c.path = t[1];
        return Ok(c);
    }
    // For verbs that stand alone: "quit now" is an error, so a mistyped line does not end the run.
    auto bare = [&](DriverCommand::Kind kind) {
        if (t.size() != 1) return Fail(verb + " takes no arguments");
        c.kind = kind;
        return Ok(c);
    };
    if (verb == "quit") return bare(DriverCommand::Kind::Quit);
    if (verb == "dump") return bare(DriverCommand::Kind::Dump);
    if (verb == "log") return bare(DriverCommand::Kind::Log);
    // Verbs are compared exactly, so "Tap" with a capital ends here.
    return Fail("unknown command '" + verb + "'");
}
