/*
 * Reads whole files and replaces them through a temporary neighbour. A write goes to the ".temp"
 * file, is synced and closed, and only then renamed over the target; a failure at any step removes
 * the temporary file and leaves the target as it was. Files that cannot be decoded are renamed to
 * a free numbered name instead of being deleted. Failures come back as results carrying the
 * system's message.
 */
#include "game/persistence/SaveFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Call this before anything else can change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteFully(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round starts at
        // offset 4096 with 5904 left.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Creates or truncates `path`, writes `text` and waits until it is on the disk.
CodecResult<bool> WriteAndSync(const fs::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return CodecResult<bool>::Fail("cannot write " + path.string() + ": " + ErrnoText());
    // The sync runs only after a complete write, and must finish before the caller renames the
    // file.
    const bool written = WriteFully(fd, text) && ::fsync(fd) == 0;
    // The text is taken now because close may overwrite errno.
    const std::string reason = written ? "" : ErrnoText();
    // close can still report a delayed write error, so its result counts as well.
    const bool closed = ::close(fd) == 0;
    if (!written) return CodecResult<bool>::Fail("cannot write " + path.string() + ": " + reason);
    if (!closed) return CodecResult<bool>::Fail("cannot write " + path.string() + ": " + ErrnoText());
    return CodecResult<bool>::Ok(true);
}

}  // namespace

CodecResult<std::string> SaveFileStore::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return CodecResult<std::string>::Fail("cannot open " + path.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return CodecResult<std::string>::Fail("cannot read " + path.string());
    return CodecResult<std::string>::Ok(std::move(text));
}

fs::path SaveFileStore::TempPathOf(const fs::path& path) {
    fs::path temp = path;
    // += appends to the file name itself, where /= would add a folder level. Staying in the same
    // folder lets the rename replace the target in one step.
    temp += ".temp";
    return temp;
}

CodecResult<bool> SaveFileStore::WriteReplacing(const fs::path& path, std::string_view text) {
    const fs::path temp = TempPathOf(path);
    auto written = WriteAndSync(temp, text);
    if (!written) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return written;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before the removal below can change errno.
        const std::string reason = ErrnoText();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return CodecResult<bool>::Fail("cannot move " + temp.string() + " to " + path.string() + ": " +
                                       reason);
    }
    return CodecResult<bool>::Ok(true);
}

CodecResult<fs::path> SaveFileStore::KeepAside(const fs::path& path) {
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path;
        aside += ".unreadable-" + std::to_string(n);
        std::error_code error;
        // With "-1" and "-2" taken, the file becomes ".unreadable-3".
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        if (error)
            return CodecResult<fs::path>::Fail("cannot move " + path.string() + " aside: " + error.message());
        return CodecResult<fs::path>::Ok(aside);
    }
    return CodecResult<fs::path>::Fail("no free name to keep " + path.string() + " aside");
}

void SaveFileStore::KeepUnreadable(const fs::path& path, const std::string& reason) {
    auto aside = KeepAside(path);
    if (aside) {
        engine::Log::Error("Unreadable save file " + path.string() + " (" + reason + ") kept as " +
                           aside.value().string() + "; starting from a fresh record");
    } else {
        engine::Log::Error("Unreadable save file " + path.string() + " (" + reason + "), and " +
                           aside.error());
    }
}
