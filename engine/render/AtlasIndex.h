#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// One atlas of the index (atlas.json) as Resources reads it: its image, its size when the index
// gives one (zero otherwise) and its sprites, in the index's order.
struct AtlasIndexEntry {
    std::string image;
    int width = 0;
    int height = 0;
    std::vector<Sprite> sprites;  // `atlas` not yet set
};

// Reads an atlas index straight from its text (engine/platform/PlainJsonScanner.h), without the JSON
// document: parsing that document, a few thousand small objects, cost more than anything else at
// start. Only the plain form is read here: plain JSON, every field where it belongs with the type
// it must have, each key once. For anything else (broken text, a missing field, a field of another
// type, a repeated key) the answer is none, and the caller reads the document as before, which
// says what is wrong.
std::optional<std::vector<AtlasIndexEntry>> ReadPlainAtlasIndex(std::string_view text);

}  // namespace engine
