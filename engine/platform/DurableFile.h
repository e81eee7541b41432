#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// A record file replaced whole that keeps its last good version beside it, as NAME.previous.
//
// Replace writes NAME.temp, reads it back and checks that it decodes, hard-links the current
// NAME as NAME.previous and renames NAME.temp over NAME. NAME therefore always holds a
// complete version, old or new, whatever moment a kill lands on, and NAME.previous the one
// before it. Where hard links are not to be had, NAME is renamed to NAME.previous instead and
// for a moment only NAME.previous and NAME.temp exist: Load then takes NAME.previous. The
// flush to disk runs on a worker (DiskFlusher), so a power cut costs at most the latest save.
//
// Nothing here throws; failures come back as results and log lines.
class DurableFile {
  public:
    // Whether a file's text is one the game can load; `reason` says why not.
    using Check = std::function<bool(const std::string& text, std::string& reason)>;

    enum class Outcome { Written, Unchanged, Failed };
    struct Written {
        Outcome outcome = Outcome::Failed;
        std::string error;
        explicit operator bool() const { return outcome != Outcome::Failed; }
    };
    // Text equal to the file's is not written again. Failures other than the first in a row
    // for a path are not logged again, so a broken save folder logs once, not every save.
    static Written Replace(const std::string& path, const std::string& text, const Check& check);

    enum class Source { None, Newest, Previous };
    struct Loaded {
        Source source = Source::None;
        std::string text;
    };
    // The newest text that passes `check`: NAME, else NAME.previous, with a log line for each
    // one passed over. A file that does not pass is kept aside (KeepAside); one that cannot be
    // read at all (a folder, an I/O error) is left where it is. None and silent when neither
    // exists.
    static Loaded Load(const std::string& path, const Check& check);

    // The whole file, or none with `error` set; a folder or an I/O error is an error too.
    static std::optional<std::string> ReadText(const std::string& path, std::string& error);

    // Renames an unloadable file to NAME.unreadable-<n> (the first n not taken) so that no save
    // overwrites it; the new path, or none with `error` set.
    static std::optional<std::string> KeepAside(const std::string& path, std::string& error);

    static std::string TempPathOf(const std::string& path);
    static std::string PreviousPathOf(const std::string& path);

    // Called with the name of each step of Replace just before it is taken ("temp", "check",
    // "previous", "rename", "flush"), so that tests can stop a save at every point.
    static inline std::function<void(const char* step)> stepHook;
};

}  // namespace engine
