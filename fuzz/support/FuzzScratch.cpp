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
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("mergederby-fuzz-" + std::to_string(getpid()));
    dataDir_ = root / "data";
    assetRoot_ = root / "assets";
    Clear();
    engine::Log::SetEchoToStderr(false);
    engine::Application::SetPersistentDataPath(dataDir_.string());
    engine::Resources::SetAssetRoots({assetRoot_.string()});
}

void FuzzScratch::Clear() {
    for (const auto& folder : {dataDir_, assetRoot_}) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
    }
}

void FuzzScratch::Write(const std::filesystem::path& folder, const std::string& relativePath,
                        std::string_view bytes) {
    const std::filesystem::path file = folder / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
