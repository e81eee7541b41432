#pragma once
#include <string>

namespace platform::android {

// The game reads its art, sounds and layouts as files, but a phone ships them
// inside the package. On first start (and after an update) they are copied from
// the package to the app's internal storage. The package holds "asset-index.txt":
// a first line naming the build, then one relative path a line.
class ApkAssets {
  public:
    // Copies into `target` unless the copy there comes from the same build.
    // False (logged) when the package lacks the index or a file in it.
    static bool Unpack(const std::string& target);
};

}  // namespace platform::android
