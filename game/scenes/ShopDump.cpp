/*
 * Reports the live shop popup as JSON and turns the driver's target names into screen points to
 * tap. Section() and the resolvers from Targets() look the shop up at the moment they run, so
 * nothing is cached between scenes, and a missing shop gives null or no point. Rows are read
 * through the controller, while buttons are found by object name in the popup's tree. Both paths
 * share InsideList, so a row's "onScreen" and a row button's tap point follow one rule: active,
 * shop open, centre within the list's frame.
 */
#include "game/scenes/ShopDump.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/rewards/ShopPopupController.h"
#include "game/scenes/ShopBuilder.h"

// A dump reports what exists, so its silent Instance() lookups are optional: a scene without
// the object (the showcase, a broken level) answers with that part empty, and the game goes on.

using Json = ShopDump::Json;
using Shop = ShopPopupController;

namespace {

// Depth-first search that tests `t` itself before its children and returns the first match. Names
// must match in full, so "ShopBuy1" does not stop at "ShopBuy10".
engine::Transform* FindDeep(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (engine::Transform* child : t->children())
        if (engine::Transform* found = FindDeep(child, name)) return found;
    return nullptr;
}

// An empty rectangle stands for a popup, list or RectTransform that is not there, so callers need
// no null check.
engine::RectF ListRect(Shop* shop) {
    engine::Transform* list =
        shop->shop ? shop->shop->transform()->Find("Panel/" + std::string(ShopBuilder::kRowsName)) : nullptr;
    auto* rect = list ? list->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->screenRect() : engine::RectF{};
}

engine::ScrollRect* List(Shop* shop) {
    engine::Transform* list =
        shop->shop ? shop->shop->transform()->Find("Panel/" + std::string(ShopBuilder::kRowsName)) : nullptr;
    return list ? list->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
}

// The centre of `object` when the shop is open and the point lies inside the list's frame.
std::optional<engine::Vec2> InsideList(Shop* shop, engine::GameObject* object) {
    if (!object || !object->activeInHierarchy() || !shop->IsShowing()) return std::nullopt;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::RectF r = rect->screenRect();
    const engine::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    if (!ListRect(shop).Contains(centre)) return std::nullopt;
    return centre;
}

// Accepts a whole non-negative decimal number and nothing else: "12" gives 12, while "", "3x",
// "-1" and a value too large for int give no row. The end check is what refuses "3x", since
// from_chars alone would stop after the 3 and succeed.
std::optional<int> RowNumber(const std::string& argument) {
    int row = -1;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), row);
    if (error != std::errc() || end != argument.data() + argument.size() || row < 0) return std::nullopt;
    return row;
}

// The discount row's video counts as "discount"; a video shown on another row is "free".
std::string Offer(Shop* shop, int row) {
    if (!shop->RowVideoShown(row)) return "";
    return row == shop->discountCarLevel ? "discount" : "free";
}

// `row` indexes shop->rows unchecked, so it must lie within that list, as the loop in Section()
// ensures.
Json RowJson(Shop* shop, int row) {
    Json j;
    j["level"] = row;
    j["price"] = shop->RowPriceText(row);
    j["buyable"] = shop->RowBuyable(row);
    j["overlay"] = shop->RowOverlaid(row);
    j["locked"] = shop->RowLocked(row);
    j["offer"] = Offer(shop, row);
    const Shop::Row& parts = shop->rows[static_cast<size_t>(row)];
    j["discountTag"] = shop->DiscountTagShown(row) && parts.discountText ? parts.discountText->text : "";
    j["badge"] = shop->RowDigitsText(row);
    j["unlockedBy"] = shop->SilhouetteLevelText(row);
    j["onScreen"] = InsideList(shop, parts.root.get()).has_value();
    return j;
}

}  // namespace

Json ShopDump::Section() {
    Shop* shop = Shop::Instance();
    if (!shop) return nullptr;
    Json j;
    j["open"] = shop->IsShowing();
    j["OpenedShop"] = shop->openedShop;
    // Without a list the "scroll" key is left out altogether, not written as null.
    if (engine::ScrollRect* list = List(shop))
        j["scroll"] = {{"offset", list->offset()}, {"max", list->maxOffset()}};
    j["discountCarLevel"] = shop->discountCarLevel;
    j["freeCarRow"] = shop->FreeCarRow();
    j["notification"] = shop->notificationIcon && shop->notificationIcon->activeSelf();
    Json rows = Json::array();
    for (int row = 0; row < static_cast<int>(shop->rows.size()); ++row) rows.push_back(RowJson(shop, row));
    j["rows"] = std::move(rows);
    return j;
}

std::vector<std::pair<std::string, LevelDump::Resolver>> ShopDump::Targets() {
    auto button = [](const char* prefix) {
        // The closure keeps only the prefix pointer, which stays valid because the prefixes are
        // string constants. For "shopBuy:3" the argument "3" leads to the object "ShopBuy3".
        return [prefix](const std::string& argument) -> std::optional<engine::Vec2> {
            Shop* shop = Shop::Instance();
            std::optional<int> row = RowNumber(argument);
            if (!shop || !row || !shop->shop) return std::nullopt;
            engine::Transform* found = FindDeep(shop->shop->transform(), prefix + std::to_string(*row));
            return InsideList(shop, found ? found->gameObject() : nullptr);
        };
    };
    return {{"shopBuy", button(ShopBuilder::kBuyPrefix)},
            {"shopVideo", button(ShopBuilder::kVideoPrefix)},
            {"ShopClose", [](const std::string&) -> std::optional<engine::Vec2> {
                 // The close button belongs to the panel and not to the scrolling rows, so its
                 // centre is not tested against the list's frame.
                 Shop* shop = Shop::Instance();
                 if (!shop || !shop->IsShowing() || !shop->shop) return std::nullopt;
                 engine::Transform* close = FindDeep(shop->shop->transform(), ShopBuilder::kCloseButtonName);
                 auto* rect = close ? close->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
                 if (!rect) return std::nullopt;
                 const engine::RectF r = rect->screenRect();
                 return engine::Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
             }}};
}
