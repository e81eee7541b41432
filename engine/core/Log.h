#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log: plain lines to stderr and, once a file is attached, to the
// log file in the data folder. Tests attach a capture hook to read what was said.
class Log {
  public:
    using Hook = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines go to this file as well as stderr; an empty path detaches it.
    static void AttachFile(const std::string& path);
    static void SetEchoToStderr(bool echo);

    // Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Everything logged since the last call (the driver's `log` command).
    static std::vector<LogLine> TakeRecent();

    static const char* LevelName(LogLevel level);
};

// Collects every line logged while it lives; the usual way a test reads the log.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    int hook_ = 0;
    std::vector<LogLine> lines_;
};

}  // namespace engine
