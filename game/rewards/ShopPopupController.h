#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/economy/Value.h"
#include "game/ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

// The piece shop: one row per piece level of the scene's theme. Every level up to four below the
// highest unlocked one can be bought (level 0 always) at the game controller's shop price; rows
// above that up to the highest level carry a not-yet-buyable overlay, higher rows are dark. The
// overlay shows, as a silhouette with its level number, the piece whose unlock makes the row
// buyable. Two rows carry a video offer: a one-time 10 % discount on the highest buyable level, and
// a free piece six levels below the highest whenever the ad controller's free-piece offer is ready.
//
// Scene wiring: shop (the window it shows and hides, holder of the "Shop" animations), rows,
// cantBuyButtons, adButtons, carSilhouettes, carLevels (one per piece level), freeSprite and
// discountSprite (the offer badge's two faces), currency, notificationIcon (the badge on the shop
// button); ShowShop on the shop button, HideShop on the close button, HandleBuy and
// HandleRewardedVideoButton on each row's buttons.
class ShopPopupController : public engine::Component {
  public:
    using Value = Quarrystone::Ferrowind::Value;

    static constexpr const char* kOpenAnimation = "Shop";
    static constexpr const char* kOpenedShopKey = "OpenedShop";
    static constexpr const char* kDiscountEvent = "dicount_Buy_Dragon";
    static constexpr const char* kFreeCarEvent = "free_GetDragon_Shop";
    static constexpr const char* kDiscountDesignEvent = "VideoReward:ShopDiscount:Complete";
    static constexpr int kDiscountPosition = -2;
    static constexpr int kFreeCarPosition = -3;
    static constexpr int kFreeCarLevelsBelowHighest = 6;

    // One row's parts.
    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> plate;       // the row's background, darkened while locked
        engine::Ref<engine::Image> offerBadge;  // the video offer's face: free or discount
        engine::Ref<engine::GameObject> discountTag;
        engine::Ref<engine::Text> discountText;  // "-10%"
        engine::Ref<engine::Image> namePlate;    // the level's name picture, hidden without one
        engine::Ref<engine::Image> carImage;
        std::vector<engine::Ref<engine::Image>> levelDigits;  // one or two digit images
        engine::Ref<engine::Button> buyButton;
        engine::Ref<engine::Text> price;
    };

    int carsBelowHighestLevel = 4;
    std::vector<Row> rows;
    std::vector<engine::Ref<engine::GameObject>> cantBuyButtons;
    std::vector<engine::Ref<engine::GameObject>> adButtons;
    std::vector<engine::Ref<engine::Image>> carSilhouettes;
    std::vector<engine::Ref<engine::Text>> carLevels;
    // Per row, what holds the silhouette and its level: shown on every row that cannot be bought.
    std::vector<engine::Ref<engine::GameObject>> unlockHints;
    std::vector<engine::Sprite> freeSprite, discountSprite;
    engine::Ref<engine::Text> currency;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<engine::GameObject> shop;
    // The scrolling list of rows; opening the shop brings the best row it sells into view.
    engine::Ref<engine::ScrollRect> list;
    Value prevCurrency = 0;
    int openedShop = 0;
    int discountCarLevel = 1;
    // What a buy without the money opens instead: the free-piece popup for that level.
    // Replaces the scene's free-piece popup (tests); empty, a buy without the money opens the popup.
    std::function<void(int level)> showFreeCar;

    static ShopPopupController* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowShop();
    // Closes the shop; the gift popups call it after a reward. The argument is not used.
    void HideShop(bool withoutAd);
    void HandleBuy(int rowId);
    void HandleRewardedVideoButton(int rowId);
    void CompletedRewardedVideoDiscount(bool success);
    void CompletedAd();
    void SetupShop();
    void SetPrices();

    bool IsShowing() const;
    // The row of the free-piece offer: max(highest unlocked level - 6, 0).
    int FreeCarRow() const;
    // Rows 0 up to this one can be bought.
    int HighestBuyableRow() const;
    // What a row shows, also without a window (headless runs and the driver's dump).
    bool RowBuyable(int row) const;
    bool RowOverlaid(int row) const;
    bool RowLocked(int row) const;
    bool RowVideoShown(int row) const;
    bool DiscountTagShown(int row) const;
    std::string RowPriceText(int row) const;
    std::string RowDigitsText(int row) const;
    std::string SilhouetteLevelText(int row) const;
    std::string SilhouetteSprite(int row) const;

  private:
    static Popup::Style PopupStyle();
    int RowCount() const { return static_cast<int>(rows.size()); }
    void ShowLockedLook(int id);
    void ShowUnlockedLook(int id);
    void MakeBuyable(int index);
    void ShowLevelBadge(int id);
    void SetDiscountOffer();
    void SetFreeCarOffer();
    void SetVideoButton(int row, bool shown);
    void ShowUnlockHints();
    void ShowBestRow();
    void SetCurrencyLabel();
    engine::Sprite DigitSprite(int digit) const;
    static bool NoFreeSpot();
    // The component the shared popup list knows the shop window by.
    engine::Component* Window() const;
    bool freeCarReady_ = false;
    int shownHighest_ = -1;
    inline static engine::Ref<ShopPopupController> instance_;
};
