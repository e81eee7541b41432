/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the help
 * text. Problems are collected as messages in errors and the parse goes on, so one run can report
 * several. Options with a separate value take the next argument through a shared lambda that also
 * moves the loop index past it. The rule that ties the clock offset to headless mode is checked
 * after the loop, so the two options may come in either order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>

#include "engine/platform/Clock.h"

namespace {

// Succeeds only when the whole text is one number: "12x" stops at the x and fails, as do empty
// text and a number too large for long long. from_chars accepts a leading minus but no plus.
bool ParseInt(const std::string& text, long long& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // Takes the following argument as it stands, so a negative number such as -60 can be a value.
    // With nothing left it records an error and returns empty text; the options that check their
    // value then add their own message too.
    auto value = [&](size_t& i, const std::string& flag) -> std::string {
        if (i + 1 >= args.size()) {
            cl.errors.push_back(flag + " needs a value");
            return {};
        }
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--driver") {
            cl.driver = true;
        } else if (a == "--showcase") {
            cl.showcase = true;
        } else if (a == "--script") {
            cl.script = value(i, a);
        } else if (a == "--data-dir") {
            cl.dataDir = value(i, a);
        } else if (a == "--scene") {
            cl.scene = value(i, a);
        } else if (a == "--seed") {
            long long n = 0;
            std::string v = value(i, a);
            // Parsing as signed lets "-1" be recognised and refused, where an unsigned conversion
            // would wrap it. The largest seed accepted is therefore the largest long long.
            if (ParseInt(v, n) && n >= 0)
                cl.seed = static_cast<unsigned long long>(n);
            else
                cl.errors.push_back("--seed needs a non-negative whole number, got '" + v + "'");
        } else if (a == "--clock-offset") {
            long long n = 0;
            std::string v = value(i, a);
            // ParseInt refuses a plus, so "+3600" is cut to "3600" first.
            if (!v.empty() && v[0] == '+') v = v.substr(1);
            // The bound is compared in whole seconds, before the value becomes a double, and holds
            // for both directions.
            const auto limit = static_cast<long long>(engine::Clock::kMaxJumpSeconds);
            if (!ParseInt(v, n))
                cl.errors.push_back("--clock-offset needs whole seconds, got '" + v + "'");
            else if (n > limit || n < -limit)
                cl.errors.push_back("--clock-offset is at most a thousand years either way (" +
                                    std::to_string(limit) + " seconds), got '" + v + "'");
            else
                cl.clockOffset = static_cast<double>(n);
        } else if (a == "--cohort") {
            std::string v = value(i, a);
            const size_t equals = v.find('=');
            // Splits at the first '=': "A=in" gives the answer "in", while "A=b=in" gives "b=in"
            // and is refused. Without '=' the answer is empty and fails the same test; equals == 0
            // catches an empty name. The name itself is not compared with any list here.
            const std::string answer = equals == std::string::npos ? "" : v.substr(equals + 1);
            if (equals == 0 || (answer != "in" && answer != "out"))
                cl.errors.push_back("--cohort needs NAME=in or NAME=out, got '" + v + "'");
            else
                cl.cohorts.push_back(v);
        } else if (a.rfind("--ads=", 0) == 0) {
            // Skips the six characters of "--ads=", so "--ads=OnFail" stores "OnFail". The mode is
            // not checked here, and "--ads" without the equals sign ends up as an unknown option.
            cl.adsMode = a.substr(6);
        } else if (a == "--decode-save") {
            cl.decodeSave = value(i, a);
        } else if (a == "--encode-save") {
            cl.encodeSave = value(i, a);
        } else if (a == "--kind") {
            cl.encodeKind = value(i, a);
        } else if (a == "--output" || a == "-o") {
            cl.output = value(i, a);
        } else if (a == "--window") {
            std::string v = value(i, a);
            size_t x = v.find('x');
            long long w = 0, h = 0;
            // "450x800" splits into "450" and "800". Both halves must be whole positive numbers,
            // so "450x800x2" fails on "800x2". The npos test has to come first, because the substr
            // calls rely on a found x.
            if (x != std::string::npos && ParseInt(v.substr(0, x), w) && ParseInt(v.substr(x + 1), h) &&
                w > 0 && h > 0) {
                cl.windowWidth = static_cast<int>(w);
                cl.windowHeight = static_cast<int>(h);
            } else {
                cl.errors.push_back("--window needs WIDTHxHEIGHT, got '" + v + "'");
            }
        } else {
            cl.errors.push_back("unknown option '" + a + "'");
        }
    }
    // A window follows the system clock; an offset it cannot apply must not pass unnoticed.
    if (cl.clockOffset != 0 && !cl.headless)
        cl.errors.push_back(
            "--clock-offset moves only a headless run's clock; a window follows the system clock");
    return cl;
}

// The defaults quoted here, 450x800 and editor, repeat the initial values in CommandLine and have
// to be changed together with them.
std::string CommandLine::HelpText() {
    return "Usage: mergederby [options]\n"
           "\n"
           "  (no options)          play the game in a window (the mouse is the finger)\n"
           "  --headless            run without a window, driven by commands (see below)\n"
           "  --script FILE         with --headless: read commands from FILE instead of stdin\n"
           "  --driver              in a window: also take headless commands from stdin\n"
           "  --showcase            open the showcase scene of art, widgets and effects\n"
           "  --scene NAME          start in the named scene\n"
           "  --data-dir DIR        keep settings, saves and logs in DIR\n"
           "  --seed N              seed the random number generator\n"
           "  --clock-offset S      with --headless: start the clock S seconds from now (time spent closed)\n"
           "  --window WxH          window size in pixels (default 450x800)\n"
           "  --ads=MODE            how rewarded videos answer on desktop: editor (default), simulate,\n"
           "                        OnFail, OnSkip, OnNoData, OnPlaying, OnLimit, OnCD\n"
           "  --cohort NAME=in|out  place the player in or out of an A/B cohort (TimelyChallenges,\n"
           "                        PushNotifications); kept in the settings; both are in by default\n"
           "  --decode-save FILE    print the JSON inside a save file\n"
           "  --encode-save FILE    encipher a JSON file as a save file (with --kind and --output)\n"
           "  --kind KIND           save-file kind for --encode-save: game, level, challenge\n"
           "  --output FILE         where --encode-save writes\n"
           "  --version             print the version and exit\n"
           "  --help                show this text\n"
           "\n"
           "Headless commands, one per line, each answered with one JSON line:\n"
           "  frames N | wait SECONDS | tap NAME | tap X Y | drag FROM TO | clock +SECONDS\n"
           "  focus 0|1 | pause 0|1 | dump | log | screenshot FILE.png | locate NAME | quit\n";
}
