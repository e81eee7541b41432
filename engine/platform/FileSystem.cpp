/*
 * Reads, writes, moves and deletes files by path, and turns failures into a result plus a log
 * line. The atomic write is the most involved path: the text goes to a temporary file next to the
 * target and is flushed to disk, a rename puts it in place, and then the folder is synced. Its
 * POSIX helpers report through errno, which must survive until the failure is logged, while the
 * std::filesystem calls use error codes instead of exceptions.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void LogFailure(const std::string& what, const std::string& path, const std::string& reason) {
    Log::Error("FileSystem: " + what + " '" + path + "' failed: " + reason);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteFully(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked. With 10 bytes to write and 4 accepted, the next
        // pass starts at offset 4 and asks for 6.
        written += static_cast<size_t>(n);
    }
    return true;
}

// Writes and flushes `text` to a fresh file at `path`; errno tells why when false.
bool WriteAndSync(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    // close may overwrite errno, and the caller logs the reason of the first failure.
    int savedErrno = errno;
    // A failed close after a good write still counts as a failure, and errno then holds the reason
    // from close.
    if (::close(fd) != 0 && ok) return false;
    errno = savedErrno;
    return ok;
}

// Makes a rename inside `folder` survive a power cut.
bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    // A bare name such as "a.txt" has an empty parent, which open would reject, so it maps to the
    // current folder.
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogFailure("reading", path, Exists(path) ? "cannot open" : "no such file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Only `in` is tested: an empty file inserts no characters, which sets the fail bit on `text`,
    // and the result is rightly an empty string.
    if (in.bad()) {
        LogFailure("reading", path, "read error");
        return std::nullopt;
    }
    return text.str();
}

bool FileSystem::WriteAllText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        LogFailure("writing", path, "cannot open");
        return false;
    }
    out << text;
    // Pushes out buffered text so that a write error shows in the check below rather than going
    // unseen in the destructor.
    out.flush();
    if (!out) {
        LogFailure("writing", path, "write error");
        return false;
    }
    return true;
}

std::string FileSystem::TemporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

bool FileSystem::WriteAllTextAtomic(const std::string& path, const std::string& text) {
    // The temporary file shares the target's folder, which normally keeps both on one file system,
    // as rename requires.
    const std::string temp = TemporaryPathFor(path);
    if (!WriteAndSync(temp, text)) {
        LogFailure("writing", temp, ErrnoText());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        LogFailure("replacing", path, ErrnoText());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    // The new text is in place; a folder that cannot be synced only weakens durability.
    if (!SyncFolder(FolderOf(path))) Log::Warning("FileSystem: could not sync the folder of '" + path + "'");
    return true;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileSystem::Delete(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        LogFailure("deleting", path, error.message());
        return false;
    }
    return true;
}

bool FileSystem::Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // rename cannot cross file systems.
    if (error == std::errc::cross_device_link) {
        // Another file system: copy, then remove the original only once the copy is whole.
        error.clear();
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
        if (!error) fs::remove(from, error);
    }
    if (error) {
        // LogFailure adds the outer quotes, so this reads as moving 'a' to 'b'.
        LogFailure("moving", from + "' to '" + to, error.message());
        return false;
    }
    return true;
}

bool FileSystem::CreateDirectories(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        LogFailure("creating folder", folder, error.message());
        return false;
    }
    return true;
}

}  // namespace engine
