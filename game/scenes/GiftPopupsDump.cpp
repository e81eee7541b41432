/*
 * Turns the live gift popups, gift-box buttons and reward counters into JSON and finds the screen
 * points at which the automation driver can reach them. Section() and OpenPopups() read the
 * singletons at the moment of the call and keep nothing. Targets() instead hands out resolvers
 * that look their object up when run, so a list taken early still finds a popup created later.
 * Object paths are plain strings and have to match the names the popup builders use.
 */
#include "game/scenes/GiftPopupsDump.h"

#include <charconv>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/GameController.h"
#include "game/rewards/FreeCarPopup.h"
#include "game/rewards/FreeCoinPopup.h"
#include "game/rewards/RateUsRequests.h"
#include "game/rewards/UpgradeCarPopup.h"
#include "game/scenes/DumpJson.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using Json = GiftPopupsDump::Json;
using engine::Vec2;

namespace {

Json FreeCar(const FreeCarPopup& popup) {
    Json j;
    j["open"] = popup.IsOpen();
    j["freeCarLevel"] = popup.freeCarLevel;
    j["isGetEgg"] = popup.isGetEgg;
    j["videoButton"] = popup.VideoButtonShown();
    // The egg buttons' parent may be unset; that reads as not shown.
    j["eggButtons"] = popup.BtnsOfEgg && popup.BtnsOfEgg->activeInHierarchy();
    j["rewarded"] = popup.RewardShown();
    j["FreeCarsShown"] = popup.FreeCarsShown();
    return j;
}

Json FreeCoin(const FreeCoinPopup& popup) {
    Json j;
    j["open"] = popup.IsOpen();
    j["rewardID"] = popup.rewardID;
    j["CurrCurrency"] = DumpJson::FromValue(popup.CurrCurrency());
    j["amountText"] = popup.AmountText();
    j["timesTips"] = FreeCoinPopup::kTimesText;
    j["videoButton"] = popup.VideoButtonShown();
    j["videoBadge"] = popup.VideoBadgeShown();
    j["FreeCoinShown"] = popup.FreeCoinShown();
    return j;
}

Json Upgrade(const UpgradeCarPopup& popup) {
    Json j;
    j["open"] = popup.IsOpen();
    j["upgradeLevel"] = popup.upgradeLevel;
    j["videoButton"] = popup.VideoButtonShown();
    j["rewarded"] = popup.RewardShown();
    j["UpgradesShown"] = popup.UpgradesShown();
    j["prevPurchased"] = popup.prevPurchased;
    return j;
}

Json GiftBoxes(const GameController& game) {
    // There are three earn flags, while the button list has its own length. The `i < 3` test
    // guards the array read, so a fourth button would report its shown state with canEarn false.
    const bool canEarn[] = {game.canEarn_0, game.canEarn_1, game.canEarn_2};
    Json list = Json::array();
    for (size_t i = 0; i < game.button.size(); ++i) {
        engine::GameObject* button = game.button[i].get();
        list.push_back({{"shown", button && button->activeInHierarchy()}, {"canEarn", i < 3 && canEarn[i]}});
    }
    return list;
}

// A null root, or a path that finds nothing, gives null.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Captures the function that finds the root, not the root itself, so each run asks for the current
// popup. The path is kept as a bare pointer and must outlive the resolver, as string literals do.
LevelDump::Resolver Under(engine::GameObject* (*root)(), const char* path) {
    return [root, path](const std::string&) { return LevelDump::ScreenPointOf(Child(root(), path)); };
}

engine::GameObject* FreeCarRoot() {
    FreeCarPopup* popup = FreeCarPopup::Instance();
    return popup ? popup->gameObject() : nullptr;
}
engine::GameObject* FreeCoinRoot() {
    FreeCoinPopup* popup = FreeCoinPopup::Instance();
    return popup ? popup->gameObject() : nullptr;
}
engine::GameObject* UpgradeRoot() {
    UpgradeCarPopup* popup = UpgradeCarPopup::Instance();
    return popup ? popup->gameObject() : nullptr;
}

std::optional<Vec2> GiftBoxPoint(const std::string& argument) {
    int box = -1;
    // The whole argument must be a valid index: "1" gives box 1, "1x" stops short of the end and
    // is refused, and "-1" parses but fails the range check. That check has to precede the cast to
    // size_t, which would turn a negative index into a huge one.
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), box);
    GameController* game = GameController::Instance();
    if (error != std::errc() || end != argument.data() + argument.size() || !game || box < 0 ||
        box >= static_cast<int>(game->button.size()))
        return std::nullopt;
    return LevelDump::ScreenPointOf(game->button[static_cast<size_t>(box)].get());
}

}  // namespace

Json GiftPopupsDump::Section() {
    GameController* game = GameController::Instance();
    // No controller gives JSON null, not an empty object. Below, a popup's key is written only
    // when its pointer is non-null.
    if (!game) return nullptr;
    Json j;
    if (FreeCarPopup* popup = MD_REQUIRE(FreeCarPopup::Instance(), "a level scene builds it"))
        j["FreeCarPopup"] = FreeCar(*popup);
    if (FreeCoinPopup* popup = MD_REQUIRE(FreeCoinPopup::Instance(), "a level scene builds it"))
        j["FreeCoinPopup"] = FreeCoin(*popup);
    if (UpgradeCarPopup* popup = MD_REQUIRE(UpgradeCarPopup::Instance(), "a level scene builds it"))
        j["UpgradePopup"] = Upgrade(*popup);
    j["giftBoxes"] = GiftBoxes(*game);
    j["goldBoxTimer"] = game->timer;
    j["rateUsRequests"] = RateUsRequests::Count();
    return j;
}

std::vector<std::pair<std::string, bool>> GiftPopupsDump::OpenPopups() {
    FreeCarPopup* car = FreeCarPopup::Instance();
    FreeCoinPopup* coin = FreeCoinPopup::Instance();
    UpgradeCarPopup* upgrade = UpgradeCarPopup::Instance();
    // A popup that does not exist is listed as closed, so the three names are present in every
    // scene.
    return {{"FreeCarPopup", car && car->IsOpen()},
            {"FreeCoinPopup", coin && coin->IsOpen()},
            {"UpgradePopup", upgrade && upgrade->IsOpen()}};
}

std::vector<std::pair<std::string, LevelDump::Resolver>> GiftPopupsDump::Targets() {
    // Only GiftBox uses its argument; the others lead to one fixed object each.
    return {{"GiftBox", &GiftBoxPoint},
            {"FreeCarVideo", Under(&FreeCarRoot, "Panel/Offer/VideoButton")},
            {"EggOpen", Under(&FreeCarRoot, "Panel/Offer/EggButtons/OpenEggButton")},
            {"EggVideo", Under(&FreeCarRoot, "Panel/Offer/EggButtons/EggVideoButton")},
            {"FreeCarClose", Under(&FreeCarRoot, "Panel/CloseButton")},
            {"FreeCoinCollect", Under(&FreeCoinRoot, "Panel/Offer/CollectButton")},
            {"FreeCoinClose", Under(&FreeCoinRoot, "Panel/CloseButton")},
            {"UpgradeVideo", Under(&UpgradeRoot, "Panel/Offer/VideoButton")},
            {"UpgradeClose", Under(&UpgradeRoot, "Panel/CloseButton")}};
}
