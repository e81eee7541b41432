/*
 * Sets up one folder tree per process and points the engine's data path and asset root at it once;
 * later inputs only empty and refill it.
 */
#include "fuzz/support/FuzzScratch.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Resources.h"

FuzzScratch& FuzzScratch::Get() {
    static FuzzScratch scratch;
    return scratch;
}

FuzzScratch::FuzzScratch() {
    // Saves are flushed to disk as they are written; in memory (tmpfs) that costs nothing, on a
    // disk it would be most of every input's time.
    std::error_code ignored;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's folders.
    root_ = base / ("mergederby-fuzz-" + std::to_string(getpid()));
    dataDir_ = root_ / "data";
    assetRoot_ = root_ / "assets";
    BeginInput();
    engine::Log::SetEchoToStderr(false);
    engine::Application::SetPersistentDataPath(dataDir_.string());
    engine::Resources::SetAssetRoots({assetRoot_.string()});
}

FuzzScratch::~FuzzScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void FuzzScratch::BeginInput() {
    engine::Log::TakeRecent();
    for (const auto& folder : {dataDir_, assetRoot_}) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        // Unlike the removal, this call throws when it fails.
        std::filesystem::create_directories(folder);
    }
}

void FuzzScratch::Write(const std::filesystem::path& folder, const std::string& relativePath,
                        std::string_view bytes) {
    // An absolute `relativePath` would replace `folder` altogether, so callers strip a leading
    // slash.
    const std::filesystem::path file = folder / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a loader opens it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
