#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sorting layers in their configured order (back to front), then the order
// within the layer. The pointer picks the front-most collider by the same key.
struct SortKey {
    int layer = 0;
    int order = 0;
    bool operator<(const SortKey& o) const { return layer != o.layer ? layer < o.layer : order < o.order; }
    bool operator==(const SortKey&) const = default;
};

class SortingLayers {
  public:
    // Default order: "Background", "Default", "Track", "Cars", "Foreground", "Drag", "Effects".
    static void Configure(std::vector<std::string> backToFront);
    static int IndexOf(std::string_view layerName);  // unknown names sort as "Default"
    static const std::vector<std::string>& Names();
};

// Implemented by anything drawn in the world so that input can ask what is in front.
class Sortable {
  public:
    virtual ~Sortable() = default;
    virtual SortKey sortKey() const = 0;
};

}  // namespace engine
