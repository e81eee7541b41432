/*
 * Gives the automation driver two views of a running level: JSON sections copied out of the live
 * controllers, and screen points at which it can tap or drag. Sections() and Targets() are the
 * tables that pair a name with the function behind it. The point functions look up an object
 * through a controller and then go through one of two local helpers, ScreenPoint for UI elements
 * and WorldPoint for things on the board. BoardBlocked and DragSourceProblem explain in words why
 * a drag would fail. Nothing is kept between calls, so an answer describes the moment it was asked
 * for.
 */
#include "game/scenes/LevelDump.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/TutorialController.h"
#include "game/level/GameController.h"
#include "game/level/LevelPopupController.h"
#include "game/level/UnlockPopupController.h"
#include "game/rewards/IdleEarningsPopupController.h"
#include "game/rewards/ShopPopupController.h"
#include "game/rewards/VideoTipsController.h"
#include "game/scenes/DumpJson.h"
#include "game/scenes/GiftPopupsDump.h"
#include "game/ui/InformationPopupController.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using Json = LevelDump::Json;
using engine::Vec2;

namespace {

// Projects the object's position through the main camera. A null object, a scene without a camera
// and an object hidden by itself or by a parent all give no point, so callers may pass a lookup's
// result on unchecked.
std::optional<Vec2> WorldPoint(engine::GameObject* object) {
    engine::Camera* camera = engine::Camera::main();
    if (!object || !camera || !object->activeInHierarchy()) return std::nullopt;
    return camera->WorldToScreenPoint(object->transform()->position());
}

// A UI element's centre from its last layout; an object without a rect through the camera.
std::optional<Vec2> ScreenPoint(engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    // The rect is preferred because it is where the element was laid out. The centre is the corner
    // plus half the size: x 100 with width 60 gives 130.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        engine::RectF r = rect->screenRect();
        return Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    return WorldPoint(object);
}

}  // namespace

Json LevelDump::Economy() {
    GameController* game = GameController::Instance();
    if (!game) return nullptr;
    Json j;
    j["CurrCurrency"] = DumpJson::FromValue(game->CurrCurrency());
    j["CurrencyToAdd"] = DumpJson::FromValue(game->CurrencyToAdd());
    j["CurrLevel"] = game->CurrLevel();
    j["CurrExp"] = game->CurrExp();
    j["CarsOwned"] = game->CarsOwned();
    j["carsBought"] = game->carsBought;
    j["unlockedCars"] = game->unlockedCars;
    return j;
}

// Null spots are left out, so a position in the list can differ from the spot's number; readers
// should match on "ParkingIndex". "canDrag" is present only when a piece stands on the spot.
Json LevelDump::Spots() {
    ParkingController* board = ParkingController::Instance();
    if (!board) return nullptr;
    Json list = Json::array();
    for (const auto& ref : board->GetParkingSpots()) {
        ParkingSpot* spot = ref.get();
        if (!spot) continue;
        Car* car = spot->CurrCar();
        Json j;
        j["ParkingIndex"] = spot->ParkingIndex();
        j["visible"] = spot->IsVisible();
        j["IsTaken"] = spot->IsTaken();
        j["CarLevel"] = car ? car->CarLevel() : -1;
        if (car) j["canDrag"] = car->CanDrag();
        list.push_back(std::move(j));
    }
    return list;
}

// A popup whose controller is absent is reported as false, not null, because each lookup is joined
// with its open test by &&. "UIIsOpen" is different: without a game controller the key is missing
// altogether.
Json LevelDump::Popups() {
    Json j;
    LevelPopupController* level = LevelPopupController::Instance();
    UnlockPopupController* unlock = UnlockPopupController::Instance();
    j["LevelPopup"] = level && level->IsActive();
    j["UnlockPopup"] = unlock && unlock->IsShown();
    VideoTipsController* tips = VideoTipsController::Instance();
    j["VideoTips"] = tips && tips->IsOpen();
    // The gift popups are merged in under their own names, so BoardBlocked picks them up with no
    // extra code there.
    for (const auto& [name, open] : GiftPopupsDump::OpenPopups()) j[name] = open;
    ShopPopupController* shop = ShopPopupController::Instance();
    j["ShopPopup"] = shop && shop->IsShowing();
    // Optional: the driver dumps whatever scene is loaded, the splash and start scenes too.
    if (GameController* game = GameController::Instance()) j["UIIsOpen"] = game->UIIsOpen();
    return j;
}

// The controller's UIIsOpen flag decides whether the board is covered; the popup names only
// explain it. With the level and shop popups open the answer is "a popup covers the board:
// LevelPopup, ShopPopup". When the flag is set but no popup reports itself open, the settings
// panel is taken to be the cause.
std::string LevelDump::BoardBlocked() {
    GameController* game = GameController::Instance();
    if (!game || !game->UIIsOpen()) return "";
    std::string open;
    // Kept in a local because items() only refers to the object it walks, which must outlive the
    // loop.
    const Json popups = Popups();
    // "UIIsOpen" sits among the popup names but is the overall flag, so it is skipped; otherwise
    // it would be listed as a popup.
    for (const auto& [name, shown] : popups.items())
        if (name != "UIIsOpen" && shown == true) open += (open.empty() ? "" : ", ") + name;
    // The idle popup is not part of Popups(), so it has to be asked separately.
    IdleEarningsPopupController* idle = IdleEarningsPopupController::Instance();
    if (idle && idle->IsOpen()) open += std::string(open.empty() ? "" : ", ") + "IdleEarningsPopup";
    return open.empty() ? "the settings panel covers the board" : "a popup covers the board: " + open;
}

Json LevelDump::Toast() {
    InformationPopupController* toast = InformationPopupController::Instance();
    if (!toast) return nullptr;
    Json j;
    j["notificationText"] = toast->NotificationString();
    j["cantSellMessage"] = toast->CantSellString();
    j["IsActive"] = toast->IsActive();
    return j;
}

Json LevelDump::Tutorial() {
    TutorialController* tutorial = TutorialController::Instance();
    if (!tutorial) return nullptr;
    Json j;
    j["active"] = TutorialController::Running();
    j["TutStage"] = TutorialController::StageName(tutorial->TutStage());
    j["hint"] = tutorial->ShownHint();
    return j;
}

std::vector<std::pair<std::string, LevelDump::Section>> LevelDump::Sections() {
    return {{"economy", &LevelDump::Economy},
            {"spots", &LevelDump::Spots},
            {"popups", &LevelDump::Popups},
            {"toast", &LevelDump::Toast},
            {"tutorial", &LevelDump::Tutorial}};
}

// The argument must be a whole number with nothing after it: "3" gives position 3 in the board's
// list, while "3a" stops the parse before the end and "" fails it, and both give no point.
std::optional<Vec2> LevelDump::SpotPoint(const std::string& argument) {
    int id = -1;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), id);
    if (error != std::errc() || end != argument.data() + argument.size()) return std::nullopt;
    ParkingController* board = ParkingController::Instance();
    const auto* spots = board ? &board->GetParkingSpots() : nullptr;
    // The range is tested while the number is still signed; cast first, -1 would turn into a huge
    // index.
    if (!spots || id < 0 || id >= static_cast<int>(spots->size())) return std::nullopt;
    ParkingSpot* spot = (*spots)[static_cast<size_t>(id)].get();
    return spot ? WorldPoint(spot->gameObject()) : std::nullopt;
}

// Returns text only when it is sure the piece is racing. Another kind of source, a malformed
// number, a missing board or an empty spot gives an empty string, which means no known problem and
// not that the drag will work. For "spot:3" the id is "3", and the message suggests "recall:3".
std::string LevelDump::DragSourceProblem(const std::string& from) {
    constexpr std::string_view kPrefix = "spot:";
    if (from.rfind(kPrefix, 0) != 0) return {};
    const std::string id = from.substr(kPrefix.size());
    ParkingController* board = ParkingController::Instance();
    int index = -1;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), index);
    if (!board || error != std::errc() || end != id.data() + id.size()) return {};
    ParkingSpot* spot = board->GetParkingSpotById(index);
    Car* car = spot ? spot->CurrCar() : nullptr;
    if (!car || !car->IsRacing()) return {};
    // The press would land on the racer's recall button over its spot and bring it home instead.
    return "the piece on spot " + id + " is racing and cannot be dragged; tap recall:" + id +
           " to bring it home first";
}

std::optional<Vec2> LevelDump::SellPoint() {
    GameController* game = GameController::Instance();
    return game ? ScreenPoint(game->sellButton.get()) : std::nullopt;
}

// The start marker is a world object, so it goes straight through the camera, unlike the sell and
// buy buttons.
std::optional<Vec2> LevelDump::TrackPoint() {
    GameController* game = GameController::Instance();
    return game ? WorldPoint(game->StartObject()) : std::nullopt;
}

std::optional<Vec2> LevelDump::BuyButtonPoint() {
    GameController* game = GameController::Instance();
    return game ? ScreenPoint(game->buyButton.get()) : std::nullopt;
}

// Opens the file-local helper to other classes, with the same rules for null and hidden objects.
std::optional<Vec2> LevelDump::ScreenPointOf(engine::GameObject* object) {
    return ScreenPoint(object);
}

// Only "spot" reads its argument. The other names stand for a single object, so their lambdas
// exist to fit the Resolver signature and drop the text.
std::vector<std::pair<std::string, LevelDump::Resolver>> LevelDump::Targets() {
    return {{"spot", &LevelDump::SpotPoint},
            {"sell", [](const std::string&) { return SellPoint(); }},
            {"track", [](const std::string&) { return TrackPoint(); }},
            {"BuyButton", [](const std::string&) { return BuyButtonPoint(); }}};
}
