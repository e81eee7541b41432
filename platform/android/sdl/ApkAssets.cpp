/*
 * Copies the files named in the package's index into a local folder and leaves a stamp there
 * holding the build line. Unpack compares that stamp with the index first and returns early on a
 * match, so the copying is done once per build. A file that cannot be read from the package ends
 * the copy before the stamp is written, and the next start tries again.
 */
#include "platform/android/sdl/ApkAssets.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace platform::android {

namespace {

// Reads a whole file of the package (SDL looks inside it for relative paths).
bool ReadPackaged(const std::string& path, std::string& out) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    Sint64 size = SDL_RWsize(file);
    out.assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    size_t read = out.empty() ? 0 : SDL_RWread(file, out.data(), 1, out.size());
    SDL_RWclose(file);
    // A short read counts as failure; an empty file succeeds with an empty string.
    return read == out.size();
}

// A file that cannot be opened reads as empty text.
std::string ReadLocal(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool ApkAssets::Unpack(const std::string& target) {
    std::string index;
    if (!ReadPackaged("asset-index.txt", index)) {
        engine::Log::Error("ApkAssets: the package has no asset-index.txt");
        return false;
    }
    std::istringstream lines(index);
    std::string build;
    // Takes the build line off the stream, so the loop below sees only paths.
    std::getline(lines, build);
    std::filesystem::path root(target);
    std::filesystem::path stamp = root / ".unpacked-build";
    // The stamp is written without a line end, so it can be compared whole with the line getline
    // returned.
    if (std::filesystem::exists(stamp) && ReadLocal(stamp) == build) return true;
    for (std::string path; std::getline(lines, path);) {
        if (path.empty()) continue;
        std::string content;
        if (!ReadPackaged(path, content)) {
            engine::Log::Error("ApkAssets: cannot read " + path + " from the package");
            return false;
        }
        std::filesystem::path destination = root / path;
        // Opening an output stream does not create missing folders, so a nested path needs its
        // parents first.
        std::filesystem::create_directories(destination.parent_path());
        std::ofstream(destination, std::ios::binary | std::ios::trunc) << content;
    }
    // Written last: an interrupted copy is redone on the next start.
    std::ofstream(stamp, std::ios::trunc) << build;
    return true;
}

}  // namespace platform::android
