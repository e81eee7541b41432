#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The throwaway folder a harness feeds its input through when the loader it drives reads a
// file: a data folder for saves and settings, an asset root for tables and layouts. One per
// process, emptied before every input so nothing one input leaves (a file kept aside, a
// ".temp") changes what the next one meets. The log stays quiet: a loader that logs every
// broken input would spend the run writing to stderr.
class FuzzScratch {
  public:
    static FuzzScratch& Get();

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& assetRoot() const { return assetRoot_; }

    // Called first for every input: empties both folders and drops the log lines kept for the
    // driver, so that an input leaves nothing allocated behind it (libFuzzer then checks each
    // input for leaks only when one really leaks).
    void BeginInput();
    // Writes `bytes` to `relativePath` below `folder`, creating the folders in between.
    static void Write(const std::filesystem::path& folder, const std::string& relativePath,
                      std::string_view bytes);

    static std::string_view Text(const uint8_t* data, size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

  private:
    FuzzScratch();
    ~FuzzScratch();
    std::filesystem::path root_;
    std::filesystem::path dataDir_;
    std::filesystem::path assetRoot_;
};
