/*
 * Turns sorting layer names into indices by their place in one process-wide list, so indices taken
 * before a Configure call may no longer match afterwards.
 */
#include "engine/core/Sorting.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Background", "Default", "Track",  "Cars",
                                           "Foreground", "Drag",    "Effects"};
    return layers;
}
}  // namespace

void SortingLayers::Configure(std::vector<std::string> backToFront) {
    Layers() = std::move(backToFront);
}

int SortingLayers::IndexOf(std::string_view layerName) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), layerName);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    // Without a "Default" layer an unknown name gets index 0, the back-most layer.
    auto def = std::find(l.begin(), l.end(), "Default");
    return def != l.end() ? static_cast<int>(def - l.begin()) : 0;
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

}  // namespace engine
