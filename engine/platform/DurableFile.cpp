/*
 * Saves text so that a whole version stays on disk at each stage, and loads the newest version
 * that passes a check. Replace writes a temp file, reads it back, keeps the current file as the
 * previous one, renames the temp file into place and queues the flush; the order matters, because
 * the old version is only touched once the new one is proven. Load tries the file and then its
 * previous version, moving text that fails the check aside. Failures come back as results with an
 * error text, and FailingPaths limits how often a failing save is logged.
 */
#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/DiskFlusher.h"

namespace engine {

namespace {

// Must be read straight after the failing call, since later calls may overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

enum class Kind { Missing, File, Other };

Kind KindOf(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link counts as Other and Replace refuses it
    // instead of renaming over it.
    if (::lstat(path.c_str(), &info) != 0) return Kind::Missing;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

bool WriteFully(int fd, const std::string& text) {
    size_t written = 0;
    // One write may take only part of the text. If 4,096 of 10,000 bytes are taken, the next call
    // starts at byte 4,096 with 5,904 left; an interrupted call is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + ErrnoText();
        return false;
    }
    const bool written = WriteFully(fd, text);
    if (!written) error = "cannot write " + path + ": " + ErrnoText();
    // Closing can report a write error that was held back until then. An earlier write error keeps
    // its own message.
    if (::close(fd) != 0 && written) {
        error = "cannot write " + path + ": " + ErrnoText();
        return false;
    }
    return written;
}

void Step(const char* name) {
    if (DurableFile::stepHook) DurableFile::stepHook(name);
}

// The paths whose last write failed: a save folder that stays broken logs once.
class FailingPaths {
  public:
    void Failed(const std::string& path, const std::string& error) {
        const std::lock_guard lock(mutex_);
        // insert reports true only for a path not yet in the set, so repeated failures stay quiet
        // until Succeeded removes the path and arms the log again.
        if (paths_.insert(path).second) Log::Error("Saving " + path + " failed: " + error);
    }
    void Succeeded(const std::string& path) {
        const std::lock_guard lock(mutex_);
        if (paths_.erase(path) > 0) Log::Info("Saving " + path + " works again");
    }

  private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

FailingPaths& Failing() {
    static FailingPaths paths;
    return paths;
}

DurableFile::Written Fail(const std::string& path, const std::string& error) {
    Failing().Failed(path, error);
    return {DurableFile::Outcome::Failed, error};
}

bool ReadsBackAs(const std::string& temp, const std::string& text, const DurableFile::Check& check,
                 std::string& error) {
    auto back = DurableFile::ReadText(temp, error);
    if (!back) return false;
    std::string reason;
    // The bytes must match exactly, and the check, if one is given, must accept them too. An empty
    // reason means that the bytes differed or that the check gave none.
    if (*back == text && (!check || check(*back, reason))) return true;
    error = "the written " + temp + " does not read back" + (reason.empty() ? "" : " (" + reason + ")");
    return false;
}

// NAME.previous becomes the version NAME holds now. A hard link keeps NAME in place; without
// one NAME moves, and until the rename that follows only NAME.previous holds a whole version.
bool KeepCurrentAsPrevious(const std::string& path, std::string& error) {
    const std::string previous = DurableFile::PreviousPathOf(path);
    // link fails if its target name exists, so the older copy goes first; having none yet is no
    // error. The current version still stands under its own name at this point.
    if (::unlink(previous.c_str()) != 0 && errno != ENOENT) {
        error = "cannot replace " + previous + ": " + ErrnoText();
        return false;
    }
    if (::link(path.c_str(), previous.c_str()) == 0) return true;
    if (::rename(path.c_str(), previous.c_str()) == 0) return true;
    error = "cannot keep " + path + " as " + previous + ": " + ErrnoText();
    return false;
}

}  // namespace

std::string DurableFile::TempPathOf(const std::string& path) {
    return path + ".temp";
}

std::string DurableFile::PreviousPathOf(const std::string& path) {
    return path + ".previous";
}

std::optional<std::string> DurableFile::ReadText(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path + ": " + ErrnoText();
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before close, which could change errno.
            error = "cannot read " + path + ": " + ErrnoText();
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

DurableFile::Written DurableFile::Replace(const std::string& path, const std::string& text,
                                          const Check& check) {
    const Kind kind = KindOf(path);
    if (kind == Kind::Other) return Fail(path, path + " is not a file");
    std::string error;
    if (kind == Kind::File) {
        auto current = ReadText(path, error);
        // Saving the same text again must not rotate the files: the previous version would become
        // a copy of the current one and the older text would be lost. A current file that cannot
        // be read goes on to the full write.
        if (current && *current == text) {
            Failing().Succeeded(path);
            return {Outcome::Unchanged, ""};
        }
    }
    const std::string temp = TempPathOf(path);
    Step("temp");
    // Once a stage fails, done short-circuits the later ones, though the hook still hears their
    // names.
    bool done = WriteFile(temp, text, error);
    Step("check");
    done = done && ReadsBackAs(temp, text, check, error);
    Step("previous");
    done = done && (kind == Kind::Missing || KeepCurrentAsPrevious(path, error));
    Step("rename");
    // The temp file lies in the same folder, so rename swaps it in as one step and a reader finds
    // either the old text or the new, not a part.
    if (done && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot move " + temp + " to " + path + ": " + ErrnoText();
        done = false;
    }
    if (!done) {
        ::unlink(temp.c_str());
        // If the current file had been moved to the previous name, Load still finds it there.
        return Fail(path, error);
    }
    Step("flush");
    // Queued only after the rename, because the worker opens the file by its final name and the
    // folder sync has to cover the new entry.
    DiskFlusher::Flush(path);
    Failing().Succeeded(path);
    return {Outcome::Written, ""};
}

std::optional<std::string> DurableFile::KeepAside(const std::string& path, std::string& error) {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".unreadable-" + std::to_string(n);
        // Takes the first free number, so files set aside earlier are not overwritten: with -1
        // present, the next becomes -2.
        if (KindOf(aside) != Kind::Missing) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        error = "cannot move " + path + " aside: " + ErrnoText();
        return std::nullopt;
    }
    error = "no free name to keep " + path + " aside";
    return std::nullopt;
}

namespace {

// The text of `file` if it is there and passes the check; logs why not otherwise.
std::optional<std::string> TryLoad(const std::string& file, const DurableFile::Check& check,
                                   bool& passedOver) {
    if (KindOf(file) == Kind::Missing) return std::nullopt;
    // Set before reading and taken back on success, so it tells a file that was there but unusable
    // from one that was missing.
    passedOver = true;
    std::string error;
    auto text = DurableFile::ReadText(file, error);
    if (!text) {
        Log::Error("Unreadable save file " + file + " (" + error + "), left where it is");
        return std::nullopt;
    }
    std::string reason;
    // The check is called without testing whether it is set, so Load needs a real one. Text it
    // rejects is moved away, which frees the name: the next Replace then sees no current file and
    // leaves the good previous version alone.
    if (check(*text, reason)) {
        passedOver = false;
        return text;
    }
    auto aside = DurableFile::KeepAside(file, error);
    Log::Error("Unreadable save file " + file + " (" + reason + ")" +
               (aside ? " kept as " + *aside : ", and " + error));
    return std::nullopt;
}

}  // namespace

DurableFile::Loaded DurableFile::Load(const std::string& path, const Check& check) {
    bool passedOver = false;
    if (auto newest = TryLoad(path, check, passedOver)) return {Source::Newest, std::move(*newest)};
    const std::string previous = PreviousPathOf(path);
    bool previousPassedOver = false;
    if (auto older = TryLoad(previous, check, previousPassedOver)) {
        Log::Warning("Loading " + previous + ", the last good copy, instead of " +
                     (passedOver ? "the unreadable " : "the missing ") + path);
        return {Source::Previous, std::move(*older)};
    }
    // With neither file present, as on a first start, the empty result is returned without an
    // error in the log.
    if (passedOver || previousPassedOver)
        Log::Error("No loadable copy of " + path + "; starting from a fresh record");
    return {};
}

}  // namespace engine
