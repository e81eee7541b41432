/*
 * Tells callers where generated and source assets are read from. The first question settles one
 * process-wide pair of folders: an installed data folder found relative to the running binary, or
 * else the paths compiled in through macros. Later questions reuse that pair, and Set replaces it,
 * skipping discovery when called first.
 */
#include "app/AssetFolders.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace {

struct Folders {
    std::string generated;
    std::string source;
};

std::string RunningBinaryDir() {
    // The error_code overload reports a failed lookup without throwing; the empty result then
    // makes InstalledRoot return "" and Discover use the compiled-in paths.
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : self.parent_path().string();
}

Folders Discover() {
    std::string installed = AssetFolders::InstalledRoot(RunningBinaryDir());
    if (!installed.empty()) return {installed + "/generated", installed + "/assets"};
    return {MD_GENERATED_DIR, MD_ASSETS_DIR};
}

std::optional<Folders>& Chosen() {
    static std::optional<Folders> chosen;
    return chosen;
}

const Folders& Current() {
    if (!Chosen()) Chosen() = Discover();
    return *Chosen();
}

}  // namespace

std::string AssetFolders::Generated() {
    return Current().generated;
}

std::string AssetFolders::Source() {
    return Current().source;
}

void AssetFolders::Set(std::string generated, std::string source) {
    Chosen() = Folders{std::move(generated), std::move(source)};
}

std::string AssetFolders::InstalledRoot(const std::string& binDir) {
    if (binDir.empty()) return "";
    std::filesystem::path root = std::filesystem::path(binDir) / MD_DATA_FROM_BIN;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return "";
    // Folds the ".." away for clean paths and messages: /opt/bin with ../share/mergederby becomes
    // /opt/share/mergederby.
    const std::string installed = root.lexically_normal().string();
    const bool complete = std::filesystem::exists(root / "generated" / "art" / "atlas.json", error) &&
                          std::filesystem::is_directory(root / "assets", error);
    if (!complete)
        engine::Log::Error("AssetFolders: the installed data in " + installed +
                           " lacks generated/art/atlas.json or assets/; reinstall the game");
    return installed;
}

std::string AssetFolders::DataFromBin() {
    return MD_DATA_FROM_BIN;
}
