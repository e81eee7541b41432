/*
 * Turns the layout JSON into a LevelLayout by writing the values it finds over the built-in
 * defaults. Load locates and opens the file, and Parse hands the "board" and "track" objects to
 * their readers. A key that is left out keeps its default, while an exception during loading
 * discards the whole file.
 */
#include "game/scenes/LevelLayout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/JsonNumber.h"
#include "engine/render/Resources.h"
#include "game/economy/LevelConfigLoader.h"

using namespace engine;

namespace {

// Anything but a two-element array gives the fallback. An array of two with a non-number inside is
// not caught here: get<float> throws.
Vec2 ReadVec2(const nlohmann::json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() != 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// Leaves `out` untouched when the key is absent or null, which is how the defaults survive a
// partial file.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = engine::JsonNumber::As<T>(*it, key);
}

void ReadBoard(const nlohmann::json& b, BoardLayout& board) {
    Read(b, "rows", board.rows);
    Read(b, "columns", board.columns);
    Read(b, "visibleAtStart", board.visibleAtStart);
    Read(b, "firstRowY", board.firstRowY);
    Read(b, "rowSpacing", board.rowSpacing);
    Read(b, "columnSpacing", board.columnSpacing);
    Read(b, "spotScale", board.spotScale);
    Read(b, "partialRowSpotScale", board.partialRowSpotScale);
    Read(b, "pieceScale", board.pieceScale);
    // A missing key becomes a null value, which ReadVec2 answers with the current setting.
    board.spotTrigger = ReadVec2(b.value("spotTrigger", nlohmann::json()), board.spotTrigger);
    board.pieceCollider = ReadVec2(b.value("pieceCollider", nlohmann::json()), board.pieceCollider);
    board.badgeAt = ReadVec2(b.value("badgeAt", nlohmann::json()), board.badgeAt);
    Read(b, "badgeScale", board.badgeScale);
}

void ReadRoad(const nlohmann::json& t, RoadLayout& road) {
    Read(t, "left", road.left);
    Read(t, "right", road.right);
    Read(t, "top", road.top);
    Read(t, "bottom", road.bottom);
    Read(t, "cornerRadius", road.cornerRadius);
    Read(t, "roadScale", road.roadScale);
    Read(t, "roadSpacing", road.roadSpacing);
    Read(t, "dashSpacing", road.dashSpacing);
    road.startMarker = ReadVec2(t.value("startMarker", nlohmann::json()), road.startMarker);
    road.startTrigger = ReadVec2(t.value("startTrigger", nlohmann::json()), road.startTrigger);
    road.finishCross = ReadVec2(t.value("finishCross", nlohmann::json()), road.finishCross);
}

}  // namespace

// A "board" or "track" that is not an object is passed over, as is a hover colour that does not
// parse.
LevelLayout LevelLayout::Parse(const nlohmann::json& j) {
    LevelLayout layout;
    if (auto b = j.find("board"); b != j.end() && b->is_object()) ReadBoard(*b, layout.board);
    if (auto t = j.find("track"); t != j.end() && t->is_object()) ReadRoad(*t, layout.road);
    if (auto c = j.find("hoverColor"); c != j.end() && c->is_string())
        if (auto color = LevelConfigLoader::ParseColor(c->get<std::string>())) layout.hoverColor = *color;
    Read(j, "toastScale", layout.toastScale);
    return layout;
}

LevelLayout LevelLayout::Load() {
    std::string path = Resources::FindAsset("layout/level.json");
    if (path.empty()) {
        Log::Warning("layout/level.json not found; the board uses its built-in layout");
        return {};
    }
    // The result is all or nothing: after a failure the values already read are dropped with the
    // local layout, so file and default geometry never mix.
    try {
        std::ifstream in(path);
        LevelLayout layout = Parse(nlohmann::json::parse(in));
        // Thrown inside the try so that it takes the same path as a parse error: a file with 0
        // rows is logged and gives the default 8 by 3 board.
        if (layout.board.rows < 1 || layout.board.columns < 1) throw std::invalid_argument("empty board");
        return layout;
    } catch (const std::exception& e) {
        Log::Error(path + ": " + e.what() + "; the board uses its built-in layout");
        return {};
    }
}
