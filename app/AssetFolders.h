#pragma once
#include <string>

// Where the game reads its generated art and sound and its source assets. An
// installed binary (PREFIX/bin) finds them under PREFIX/share/mergederby (the
// installed layout, relative to the binary), so an
// installed copy runs from any working directory; a binary in the build tree
// reads the build's own folders. A platform that packs its assets elsewhere
// (the phone) names the folders itself.
class AssetFolders {
  public:
    static std::string Generated();
    static std::string Source();
    static void Set(std::string generated, std::string source);

    // The installed data folder for a binary in binDir, or "" when there is none. An
    // incomplete one is still the install's (logged): the build tree's data would hide it.
    static std::string InstalledRoot(const std::string& binDir);
    // Where the installed data folder lies from the binary's folder ("../share/mergederby").
    static std::string DataFromBin();
};
