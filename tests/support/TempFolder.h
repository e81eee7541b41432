/*
 * Gives a test a uniquely named directory for the lifetime of one object, with small helpers to
 * write and read whole files in it.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        // Two random numbers in the name keep test programs running at the same time out of each
        // other's folders.
        path_ = std::filesystem::temp_directory_path() /
                ("md-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, so a file still held open
        // cannot end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Replaces existing content; binary mode keeps line endings exactly as given.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};
