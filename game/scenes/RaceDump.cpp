/*
 * Snapshots the race, the energy pot and the ad controller as JSON, and turns a recall argument
 * into a screen point to tap. Sections() and Targets() pair names with these functions, so a
 * caller can work from the two tables alone. A section looks up its main singleton first and
 * answers null without it, while values owned by a second singleton turn null one by one. Nothing
 * is kept between calls: the values are those of the moment the function runs.
 */
#include "game/scenes/RaceDump.h"

#include <charconv>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/Car.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RaceController.h"
#include "game/board/TrackLimitIndicator.h"
#include "game/level/GameController.h"
#include "game/rewards/Ad.h"
#include "game/rewards/CM_AdController.h"
#include "game/scenes/DumpJson.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using engine::Vec2;
using Json = RaceDump::Json;

namespace {
// The rate goes out as the text ValueString() makes, so a reader finds a string there and not a
// number.
Json RacerJson(const Car& car) {
    Json j;
    j["spot"] = car.CurrParkingSpotId();
    j["CarLevel"] = car.CarLevel();
    j["currRacePoint"] = car.CurrRacePoint();
    j["boosted"] = car.IsBoosted();
    j["lapsDriven"] = car.LapsDriven();
    j["CurrencyPerSec"] = car.CurrencyPerSec().ValueString();
    return j;
}
}  // namespace

Json RaceDump::Track() {
    RaceController* race = RaceController::Instance();
    if (!race) return nullptr;
    Json j;
    j["maxCarsOnTrack"] = race->MaxCarsOnTrack();
    j["currCarsOnTrack"] = race->CurrCarsOnTrack();
    j["racePoints"] = race->GetRacePointCount();
    Json racers = Json::array();
    // Empty entries are skipped, so an index in the JSON need not match the index in activeRacers;
    // the "spot" value is what ties a racer to the board.
    for (const auto& racer : race->activeRacers)
        if (racer) racers.push_back(RacerJson(*racer));
    j["activeRacers"] = racers;
    Json onTrack = Json::array();
    // This list is gathered from the board's spots and not from activeRacers, which lets the two
    // views of the race be compared. With racing pieces on spots 2 and 5 alone it holds just those
    // two numbers.
    if (ParkingController* board = MD_REQUIRE(ParkingController::Instance(), "a level scene builds it"))
        for (const auto& spot : board->GetParkingSpots())
            if (spot && spot->CurrCar() && spot->CurrCar()->IsRacing())
                onTrack.push_back(spot->ParkingIndex());
    j["piecesOnTrack"] = onTrack;
    TrackLimitIndicator* indicator = TrackLimitIndicator::Instance();
    // Both arms are wrapped in Json to give the conditional one type; a bare bool or int and
    // nullptr have none in common.
    j["FullTrack"] = indicator ? Json(indicator->FullTrack()) : Json(nullptr);
    j["filledArrows"] = indicator ? Json(indicator->GetFilledArrowCount()) : Json(nullptr);
    j["shownArrows"] = indicator ? Json(indicator->GetActiveArrowLength()) : Json(nullptr);
    j["trackLimit"] = race->TrackLimitText();
    return j;
}

Json RaceDump::Energy() {
    GameController* game = GameController::Instance();
    if (!game) return nullptr;
    CM_AdController* ads = CM_AdController::Instance();
    Json j;
    j["CurrentRaceEnergy"] = DumpJson::FromValue(game->CurrentRaceEnergy());
    j["RaceEnergyPot"] = game->RaceEnergyPot().ToInt();
    // Derived by negation: it reads true whenever CanUseHyperMode() answers false.
    j["hypermode"] = ads ? Json(!ads->CanUseHyperMode()) : Json(nullptr);
    j["currHypermodeDuration"] = ads ? Json(ads->currHypermodeDuration) : Json(nullptr);
    j["hypermodeTime"] = ads ? Json(ads->HypermodeTimeText()) : Json(nullptr);
    j["HypermodeTimescale"] = game->HypermodeTimescale();
    j["HypermodeTrailTime"] = game->HypermodeTrailTime();
    j["timeScale"] = engine::Time::timeScale();
    j["hypermodeButton"] = game->HypermodeButtonSprite();
    return j;
}

Json RaceDump::Ads() {
    CM_AdController* ads = CM_AdController::Instance();
    if (!ads) return nullptr;
    Json j;
    j["justShownAd"] = ads->justShownAd;
    j["justWatchedVideo"] = ads->justWatchedVideo;
    j["currWatchedVideoCooldown"] = ads->currWatchedVideoCooldown;
    j["canShowShopInterstitial"] = ads->canShowShopInterstitial;
    j["canGetFreeCar"] = ads->canGetFreeCar;
    j["currFreeCarCooldown"] = ads->currFreeCarCooldown;
    j["freeCarCooldown"] = ads->freeCarCooldown;
    j["canUseHypermode"] = ads->canUseHypermode;
    j["hypermodeFinished"] = ads->hypermodeFinished;
    j["doubledEarnings"] = ads->doubledEarnings;
    // The guard is a singleton of its own, so its absence empties this one value and leaves the
    // rest of the section intact.
    auto* guard = Quarrystone::Lanternfall::Ads::Ad::Instance();
    j["cooldownFinished"] = guard ? Json(guard->cooldownFinished) : Json(nullptr);
    return j;
}

std::vector<std::pair<std::string, RaceDump::Section>> RaceDump::Sections() {
    return {{"track", &RaceDump::Track}, {"energy", &RaceDump::Energy}, {"ads", &RaceDump::Ads}};
}

// Takes the spot id as text and yields a point only for a recall control that can be tapped now.
// Bad text, an unknown spot and a hidden control all give the same empty answer.
std::optional<Vec2> RaceDump::RecallPoint(const std::string& argument) {
    int id = -1;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), id);
    // The whole text has to be the number: "7" passes, while "7x", " 7", "+7" and an empty
    // argument are refused, as from_chars skips no blanks and takes no plus sign.
    if (error != std::errc() || end != argument.data() + argument.size()) return std::nullopt;
    ParkingController* board = ParkingController::Instance();
    ParkingSpot* spot = board ? board->GetParkingSpotById(id) : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!spot || !camera || !spot->canRecall || !spot->recallCanvas) return std::nullopt;
    engine::GameObject* control = spot->recallCanvas->gameObject();
    // canRecall alone is not enough, since a control under an inactive parent is not on screen.
    if (!control->activeInHierarchy()) return std::nullopt;
    // The control is located by its world position, so the main camera has to project it to the
    // screen.
    return camera->WorldToScreenPoint(control->transform()->position());
}

std::vector<std::pair<std::string, RaceDump::Resolver>> RaceDump::Targets() {
    return {{"recall", &RaceDump::RecallPoint}};
}
