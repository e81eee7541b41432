// Draws every sprite of the game into PNG atlases with a JSON index. The output is a pure
// function of this source: no clock, no randomness without a fixed seed, no system fonts.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "AppIcon.h"
#include "AtlasPacker.h"
#include "ContactSheet.h"
#include "DropArt.h"
#include "SpriteCatalog.h"

namespace {

// Exit code 2 marks wrong arguments, as opposed to 1 for work that failed.
int usage() {
    std::fprintf(stderr,
                 "usage: md_artgen OUTPUT_DIR        write atlas*.png and atlas.json\n"
                 "       md_artgen --sheet FILE.png  write a contact sheet of all pieces\n"
                 "       md_artgen --drops FILE.png  write a sheet of the eggs, crates and gold truck\n"
                 "       md_artgen --icons DIR       write the desktop icons under DIR/hicolor\n");
    return 2;
}

// A previous run may have needed more pages; a stale page would only confuse whoever looks.
void removeOldAtlases(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 is a prefix test. Both the prefix and the extension must match, so
        // atlas.json and unrelated pictures are left alone.
        if (name.rfind("atlas", 0) == 0 && entry.path().extension() == ".png")
            std::filesystem::remove(entry.path());
    }
}

int writeAtlases(const std::string& dir) {
    // The timer feeds only the printed summary, so the written files don't depend on it.
    auto start = std::chrono::steady_clock::now();
    // Must come before the clean-up, since iterating over a missing directory throws. An existing
    // directory is fine.
    std::filesystem::create_directories(dir);
    removeOldAtlases(dir);
    artgen::AtlasPacker packer;
    size_t count = 0;
    // The loop keeps the returned vector alive until it ends, so its sprites can be moved into the
    // packer.
    for (auto& sprite : artgen::SpriteCatalog::build()) {
        packer.add(std::move(sprite));
        ++count;
    }
    long long pixels = 0;
    for (const auto& atlas : packer.write(dir)) {
        std::printf("md_artgen: %s %dx%d, %d sprites\n", atlas.image.c_str(), atlas.width, atlas.height,
                    atlas.sprites);
        // Widening before the multiplication keeps the product from overflowing int.
        pixels += static_cast<long long>(atlas.width) * atlas.height;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Four bytes per pixel: a 2048 x 2048 page would count as 16.0 MB.
    std::printf("md_artgen: %zu sprites, %.1f MB as RGBA, %.2f s\n", count, pixels * 4 / 1048576.0, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == "--sheet") {
            return artgen::ContactSheet::pieces().writePng(argv[2]) ? 0 : 1;
        }
        if (argc == 3 && std::string(argv[1]) == "--drops") {
            return artgen::DropArt::sheet().writePng(argv[2]) ? 0 : 1;
        }
        if (argc == 4 && std::string(argv[1]) == "--closeup") {
            // The theme is given as its enum number; text that isn't a number makes stoi throw,
            // which ends in exit code 1 below.
            int theme = std::stoi(argv[2]);
            return artgen::ContactSheet::closeup(static_cast<artgen::Theme>(theme)).writePng(argv[3]) ? 0 : 1;
        }
        if (argc == 3 && std::string(argv[1]) == "--icons")
            return artgen::AppIcon::writeTheme(argv[2]) ? 0 : 1;
        // A lone argument starting with a dash is taken as a mistyped option and gets the usage
        // text, not a directory of that name.
        if (argc == 2 && argv[1][0] != '-') return writeAtlases(argv[1]);
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "md_artgen: %s\n", e.what());
        return 1;
    }
}
