/*
 * Reads an atlas index straight from JSON parse events into atlas and sprite entries, without
 * building a document tree. The scanner drives PlainReader, which keeps a stack of the containers
 * it is inside plus the latest key, and stores each number or text in the newest atlas or sprite.
 * Unknown keys are passed over with whatever they hold. A repeated known key, a missing required
 * field or a misplaced value makes a handler return false, and ReadPlainAtlasIndex then gives
 * nullopt instead of a partial result.
 */
#include "engine/render/AtlasIndex.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/platform/PlainJsonScanner.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Where the reader is: which object or array holds the next value.
enum class Place { Top, Index, Atlases, Atlas, Sprites, Sprite, Border, Skip };

// Fields of an object seen so far, so that a repeated key (the document keeps the last of them)
// goes to the document.
enum Field : uint32_t {
    kAtlases = 1u << 0,
    kImage = 1u << 1,
    kWidth = 1u << 2,
    kHeight = 1u << 3,
    kSpriteList = 1u << 4,
    kName = 1u << 5,
    kX = 1u << 6,
    kY = 1u << 7,
    kW = 1u << 8,
    kH = 1u << 9,
    kPivotX = 1u << 10,
    kPivotY = 1u << 11,
    kPpu = 1u << 12,
    kBorder = 1u << 13,
};

class PlainReader : public nlohmann::json_sax<Json> {
  public:
    std::vector<AtlasIndexEntry> atlases;

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool) override { return Scalar(nullptr); }
    // The original integer goes along with the double, since a double holds integers exactly only
    // up to 2^53.
    bool number_integer(number_integer_t v) override { return Number(static_cast<double>(v), &v, nullptr); }
    bool number_unsigned(number_unsigned_t v) override { return Number(static_cast<double>(v), nullptr, &v); }
    bool number_float(number_float_t v, const string_t&) override { return Number(v, nullptr, nullptr); }
    bool string(string_t& v) override { return Scalar(&v); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        // This test comes first, so everything inside a passed-over value nests as Skip and its
        // end events still pop in balance.
        if (Skipping()) return Push(Place::Skip);
        switch (Current()) {
            case Place::Top:
                return Push(Place::Index);
            case Place::Atlases:
                atlases.emplace_back();
                return Push(Place::Atlas);
            case Place::Sprites:
                atlases.back().sprites.emplace_back();
                return Push(Place::Sprite);
            case Place::Border:
                // An object inside a border counts as one element that is not a number; its
                // contents are skipped, and end_array decides what the border is worth.
                borderAllNumbers_ = false;
                ++borderCount_;
                return Push(Place::Skip);
            default:
                return false;  // an object where a number or a text belongs
        }
    }

    bool start_array(std::size_t) override {
        if (Skipping()) return Push(Place::Skip);
        switch (Current()) {
            case Place::Index:
                // The key is already known here, so a mismatch means an array where a number or
                // text belongs, such as "width": [1].
                if (key_ != "atlases") return false;
                return Push(Place::Atlases);
            case Place::Atlas:
                if (key_ != "sprites") return false;
                return Push(Place::Sprites);
            case Place::Sprite:
                if (key_ != "border") return false;
                borderCount_ = 0;
                borderAllNumbers_ = true;
                return Push(Place::Border);
            case Place::Border:
                borderAllNumbers_ = false;
                ++borderCount_;
                return Push(Place::Skip);
            default:
                return false;
        }
    }

    bool key(string_t& k) override {
        key_ = k;
        keyIsKnown_ = false;
        // Keys inside a skipped value are not looked up, so they may repeat freely.
        if (Current() == Place::Skip) return true;
        uint32_t field = FieldOf(Current(), k);
        if (!field) return true;  // a key the index has no use for: its value is passed over
        uint32_t& seen = seen_.back();
        // With {"x": 1, "x": 2} the second key finds kX already set and the reading stops.
        if (seen & field) return false;
        seen |= field;
        keyIsKnown_ = true;
        return true;
    }

    bool end_object() override {
        const Place place = Current();
        // Taken before Pop, which discards this object's entry.
        const uint32_t seen = seen_.back();
        Pop();
        if (place == Place::Index) return (seen & kAtlases) != 0;
        // Width and height may be missing; the entry then keeps its defaults.
        if (place == Place::Atlas) return (seen & kImage) && (seen & kSpriteList);
        if (place == Place::Sprite)
            return (seen & (kName | kX | kY | kW | kH)) == (kName | kX | kY | kW | kH);
        return true;
    }

    bool end_array() override {
        const Place place = Current();
        Pop();
        if (place == Place::Border) {
            // Any border but four numbers is passed over; four values not all numbers are an error.
            if (borderCount_ != 4) return true;
            if (!borderAllNumbers_) return false;
            Sprite& s = atlases.back().sprites.back();
            // Four elements, all numbers, means each slot of border_ was written by this array, so
            // nothing is left over from an earlier sprite.
            for (int i = 0; i < 4; ++i) s.border[i] = border_[i];
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    static uint32_t FieldOf(Place place, const std::string& k) {
        if (place == Place::Index) return k == "atlases" ? uint32_t{kAtlases} : 0;
        if (place == Place::Atlas) {
            if (k == "image") return kImage;
            if (k == "width") return kWidth;
            if (k == "height") return kHeight;
            if (k == "sprites") return kSpriteList;
            return 0;
        }
        if (place == Place::Sprite) {
            static const std::pair<const char*, Field> fields[] = {
                {"name", kName},     {"x", kX},           {"y", kY},     {"w", kW},          {"h", kH},
                {"pivotX", kPivotX}, {"pivotY", kPivotY}, {"ppu", kPpu}, {"border", kBorder}};
            for (const auto& [name, field] : fields)
                if (k == name) return field;
        }
        return 0;
    }

    Place Current() const { return places_.empty() ? Place::Top : places_.back(); }
    // Inside an object a value counts only after a known key. Arrays have no keys, so there the
    // place alone decides.
    bool Skipping() const { return Current() == Place::Skip || (IsObject(Current()) && !keyIsKnown_); }
    static bool IsObject(Place p) { return p == Place::Index || p == Place::Atlas || p == Place::Sprite; }
    bool Push(Place p) {
        places_.push_back(p);
        seen_.push_back(0);
        // The flag belongs to the key just consumed; clearing it here and in Pop means the next
        // value in an object needs a key of its own.
        keyIsKnown_ = false;
        return true;
    }
    void Pop() {
        places_.pop_back();
        seen_.pop_back();
        keyIsKnown_ = false;
    }

    // A value that is not a number: text for the names, nothing else anywhere the index looks.
    bool Scalar(std::string* text) {
        if (Skipping()) return Passed();
        const Place place = Current();
        if (place == Place::Border) {
            borderAllNumbers_ = false;
            ++borderCount_;
            return true;
        }
        keyIsKnown_ = false;
        // Null and booleans arrive without text and are refused for every known key, including the
        // optional ones.
        if (!text) return false;
        if (place == Place::Atlas && key_ == "image") {
            atlases.back().image = std::move(*text);
            return true;
        }
        if (place == Place::Sprite && key_ == "name") {
            atlases.back().sprites.back().name = std::move(*text);
            return true;
        }
        return false;
    }

    // A number, converted as the document would convert it for the field it is in.
    bool Number(double asDouble, const number_integer_t* integer, const number_unsigned_t* unsignedValue) {
        // Passed-over numbers leave before any conversion.
        if (Skipping()) return Passed();
        const Place place = Current();
        // Fractions are cut toward zero: 12.9 is stored as 12.
        auto asInt = [&] {
            return integer         ? static_cast<int>(*integer)
                   : unsignedValue ? static_cast<int>(*unsignedValue)
                                   : static_cast<int>(asDouble);
        };
        // Integers convert directly to float, because going through double first could round twice
        // and end on a different value.
        auto asFloat = [&] {
            return integer         ? static_cast<float>(*integer)
                   : unsignedValue ? static_cast<float>(*unsignedValue)
                                   : static_cast<float>(asDouble);
        };
        if (place == Place::Border) {
            // Further values are counted but not stored, so a border of five is seen as the wrong
            // length without writing past the array.
            if (borderCount_ < 4) border_[borderCount_] = asFloat();
            ++borderCount_;
            return true;
        }
        keyIsKnown_ = false;
        if (place == Place::Atlas) {
            // The comma stores the value first and then returns true.
            if (key_ == "width") return atlases.back().width = asInt(), true;
            if (key_ == "height") return atlases.back().height = asInt(), true;
            return false;
        }
        if (place != Place::Sprite) return false;
        Sprite& s = atlases.back().sprites.back();
        if (key_ == "x") return s.x = asInt(), true;
        if (key_ == "y") return s.y = asInt(), true;
        if (key_ == "w") return s.w = asInt(), true;
        if (key_ == "h") return s.h = asInt(), true;
        if (key_ == "pivotX") return s.pivot.x = asFloat(), true;
        if (key_ == "pivotY") return s.pivot.y = asFloat(), true;
        if (key_ == "ppu") return s.ppu = asFloat(), true;
        // A known key whose value must be an array got a bare number.
        return false;  // border
    }

    // A value passed over: an unknown key's, or anything inside one.
    bool Passed() {
        if (Current() != Place::Skip) keyIsKnown_ = false;
        return true;
    }

    // Grows and shrinks together with seen_, one entry per open container. Inside a sprite it
    // holds Index, Atlases, Atlas, Sprites, Sprite; an Atlas or Sprite is pushed only after its
    // entry is appended, which is what makes the back() calls valid.
    std::vector<Place> places_;
    // Arrays and skipped containers get an entry too, though theirs stays 0.
    std::vector<uint32_t> seen_;
    std::string key_;
    bool keyIsKnown_ = false;
    // Both border fields start over at each "border" array, as one reader serves all sprites.
    int borderCount_ = 0;
    bool borderAllNumbers_ = true;
    float border_[4] = {0, 0, 0, 0};
};

}  // namespace

// Type and field checks happen during the scan; only the ppu fallback waits until the end, so a
// ppu of 0 or -5 becomes 100.
std::optional<std::vector<AtlasIndexEntry>> ReadPlainAtlasIndex(std::string_view text) {
    PlainReader reader;
    if (!PlainJsonScanner<PlainReader>::Scan(text, reader)) return std::nullopt;
    for (AtlasIndexEntry& atlas : reader.atlases)
        for (Sprite& s : atlas.sprites)
            if (s.ppu <= 0) s.ppu = 100.0f;
    // A member of a local is not moved implicitly, so without the move the whole list would be
    // copied.
    return std::move(reader.atlases);
}

}  // namespace engine
