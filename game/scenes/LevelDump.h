#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// What a level scene shows the automation driver: dump sections under the game's own names and
// named targets resolved to logical screen points (origin top-left, y down). Everything reads the
// scene's live singletons, so a section is empty (null) and a target unresolved in a scene
// without that part.
class LevelDump {
  public:
    using Json = nlohmann::ordered_json;
    using Section = std::function<Json()>;
    // Gets the text after "prefix:" ("3" for "spot:3"), or "" for an exact name.
    using Resolver = std::function<std::optional<engine::Vec2>(const std::string& argument)>;

    // CurrCurrency and CurrencyToAdd (mantissa, exponent, text), CurrLevel, CurrExp, CarsOwned,
    // carsBought, unlockedCars.
    static Json Economy();
    // Every spot: ParkingIndex, visible, taken, CarLevel (-1 when empty).
    static Json Spots();
    // Which popups are open.
    static Json Popups();
    // What covers the board and stops its pieces from being dragged ("" when nothing does).
    static std::string BoardBlocked();
    // Why a drag from `from` ("spot:N") picks nothing up: its piece is racing. Empty otherwise.
    static std::string DragSourceProblem(const std::string& from);
    // The toast's lines and whether it is showing.
    static Json Toast();

    // The first-run guidance: active, TutStage ("Buy" ... "Free") and the hint on screen
    // ("buy", "merge", "race", "recall" or "").
    static Json Tutorial();

    // ("economy", Economy), ("spots", Spots), ("popups", Popups), ("toast", Toast),
    // ("tutorial", Tutorial).
    static std::vector<std::pair<std::string, Section>> Sections();
    // "spot" (spot:N), "sell", "track" (the race start marker), "BuyButton".
    static std::vector<std::pair<std::string, Resolver>> Targets();

    static std::optional<engine::Vec2> SpotPoint(const std::string& argument);
    static std::optional<engine::Vec2> SellPoint();
    static std::optional<engine::Vec2> TrackPoint();
    static std::optional<engine::Vec2> BuyButtonPoint();
    // The centre of a shown UI element (or of a world object through the camera).
    static std::optional<engine::Vec2> ScreenPointOf(engine::GameObject* object);
};
