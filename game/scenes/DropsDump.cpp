#include "game/scenes/DropsDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Car.h"
#include "game/board/GoldTruck.h"
#include "game/board/ParkingController.h"
#include "game/board/ParkingSpot.h"
#include "game/board/RandomRewardController.h"
#include "game/scenes/DumpJson.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using Json = DropsDump::Json;

namespace {

constexpr float kLanded = 0.3f;

Json Truck(const GoldTruck* truck) {
    Json j;
    j["present"] = truck != nullptr;
    if (!truck) return j;
    j["tapsLeft"] = truck->TapsLeft();
    j["earningsPerTap"] = DumpJson::FromValue(truck->earningsPerTap);
    j["earnPercentage"] = truck->earnPercentage;
    j["secondsLeft"] = truck->dissapearTimer - truck->currDissapearTimer;
    j["tappedOut"] = truck->isDead;
    j["leftUntapped"] = truck->isDissapeared;
    j["alpha"] = truck->Alpha();
    return j;
}

}  // namespace

Json DropsDump::Wrapped() {
    ParkingController* board = ParkingController::Instance();
    if (!board) return nullptr;
    Json pieces = Json::array();
    for (const auto& ref : board->GetParkingSpots()) {
        Car* car = ref ? ref->CurrCar() : nullptr;
        if (!car || car->WrappedKind().empty()) continue;
        Json j;
        j["spot"] = ref->ParkingIndex();
        j["kind"] = car->WrappedKind();
        j["opening"] = car->pressedGiftBox;
        // A crate or egg drops in from above the board; it can be tapped once it has landed.
        j["landed"] = engine::Vec3::Distance(car->transform()->position(), Car::RestPosition(*ref)) < kLanded;
        j["CarLevel"] = car->CarLevel();
        pieces.push_back(std::move(j));
    }
    Json j;
    j["pieces"] = std::move(pieces);
    j["filling"] = board->IsFilling();
    return j;
}

Json DropsDump::Drops() {
    RandomRewardController* drops = RandomRewardController::Instance();
    if (!drops) return nullptr;
    Json j;
    j["canCreate"] = drops->canCreate;
    j["fixedTimer"] = drops->fixedTimer;
    j["delayTimer"] = drops->delayTimer;
    j["crateSpawnFrequency"] = drops->GetCrateSpawnFrequency();
    j["goldTruck"] = Truck(drops->CurrentGoldTruck());
    return j;
}

std::vector<std::pair<std::string, DropsDump::Section>> DropsDump::Sections() {
    return {{"wrapped", &DropsDump::Wrapped}, {"drops", &DropsDump::Drops}};
}

std::optional<engine::Vec2> DropsDump::GoldTruckPoint() {
    RandomRewardController* drops = RandomRewardController::Instance();
    GoldTruck* truck = drops ? drops->CurrentGoldTruck() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!truck || truck->HasEnded() || !camera) return std::nullopt;
    engine::Vec2 at = camera->WorldToScreenPoint(truck->transform()->position());
    // Where a button of the screen lies over the track, a tap there reaches the button instead.
    engine::UiSystem* ui = engine::World::Current().TryGet<engine::UiSystem>();
    if (ui && ui->IsPointerOverUi(at)) return std::nullopt;
    return at;
}

std::vector<std::pair<std::string, DropsDump::Resolver>> DropsDump::Targets() {
    return {{"GoldTruck", [](const std::string&) { return GoldTruckPoint(); }}};
}
