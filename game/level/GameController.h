#pragma once
// The central controller of a level scene: balance, pending currency, prices, buying and the
// spawn family, unlocked piece levels, experience and player level.
//
// What the level scene must wire (all optional; every use is null-safe):
//   configuration  ApplyConfig(LevelConfigLoader::ForScene(assets, scene)) before the first
//                  frame, and carPrefab: the piece template (a Car with SR, giftWrapping,
//                  dragModelArr, expParticlesPrefab).
//   labels         currency (its parent carries the balance pulse TweenAnimation),
//                  currencyPerSec, carPriceText, levelIndicator
//   level bar      levelProgressBar (slider), levelUPImage (image with fill), levelImage
//                  (object whose child 0 and child 1 carry the two digit Images)
//   buttons        buyButton (Button + a ParticleSystem among its children), shopButton,
//                  sellButton (CanvasGroup + a TweenAnimation + a ParticleSystem among its
//                  children; tag "SellButton" with a trigger collider), currentBuyDragon (Image)
//   track          raceStartObject (tag "Start", SpriteRenderer, read through StartObject()),
//                  crossFinish (SpriteRenderer)
//   other          expParticleTarget (where merge particles fly), GamePlayUI
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/economy/LevelConfig.h"
#include "game/economy/Value.h"
#include "game/economy/ValueTextCache.h"
#include "game/ui/HudView.h"

namespace engine {
class SpriteRenderer;
class Image;
class Slider;
class Text;
}  // namespace engine
class Car;
class ParkingSpot;
enum class NotificationReason : int32_t;

class GameController : public engine::Component {
  public:
    using Value = Quarrystone::Ferrowind::Value;

    // --- level configuration ---------------------------------------------------
    float priceMultiplier = 1.07f;
    float shopMultiplier = 1.15f;
    float idleMultiplier = 0.01f;
    float timeCapInMinutes = 480;
    float earningsPercentageIncrease = 10;
    int unlockCarLevel = 14;
    std::string unlockArea;
    std::vector<int> carsBought;
    std::vector<Value> shopStartPrices;
    std::vector<int> carDiscountCounter;
    Value carIncome = 50;
    engine::Prefab carPrefab;
    std::vector<std::string> isoSprites, topSprites, levelSprites;
    std::vector<engine::Color> carColors;
    std::vector<float> carSpeeds;
    std::string shadowSprite;
    std::vector<std::string> BuyDragonSprites;
    std::vector<std::string> showlevelSprite;

    // --- scene references --------------------------------------------------------
    engine::Ref<engine::Text> currency;
    engine::Ref<engine::Text> currencyPerSec;
    engine::Ref<engine::Text> carPriceText;
    engine::Ref<engine::Text> levelIndicator;
    engine::Ref<engine::Slider> levelProgressBar;
    engine::Ref<engine::Image> levelUPImage;
    engine::Ref<engine::GameObject> levelImage;
    engine::Ref<engine::Image> currentBuyDragon;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> shopButton;
    engine::Ref<engine::GameObject> sellButton;
    engine::Ref<engine::GameObject> raceStartObject;
    engine::Ref<engine::SpriteRenderer> crossFinish;
    engine::Ref<engine::GameObject> expParticleTarget;
    engine::Ref<engine::GameObject> GamePlayUI;

    // --- runtime state -----------------------------------------------------------
    Value currCurrency = 1000;
    Value currencyToAdd = 0;
    Value lifetimeEarnings = 0;
    Value carPrice = 100;
    Value currencyPerLap = 0;
    Value prevTotalCurrencyPerSec = 0;
    int carsOwned = 0;
    int carsPurchased = 0;
    int lastCarLevelPurchased = 0;
    int lastParkingSpotId = 0;
    int currExp = 0;
    int currLevel = 1;
    std::vector<int> unlockedCars;
    int highestCarLevelUnlock = 0;
    bool areaUnlocked = false;
    bool uiIsOpen = false;
    bool playerIsDragging = false;
    engine::Ref<Car> currDragCar;
    int watchedTutorial = 0;
    float freeSpinCooldown = 0;
    // Whether the buy button takes presses; kept in step with its Button.
    bool buyButtonInteractable = false;
    static constexpr float kSellIdleAlpha = HudView::kSellIdleAlpha;
    // The level bar's slider value and fill, eased toward the experience share each frame.
    float levelProgressValue = 0;
    float levelUpFill = 0;

    static GameController* Instance();

    // Copies a level table into the configuration fields (and sizes the per-level counters).
    void ApplyConfig(const LevelConfig& config);

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- properties ----------------------------------------------------------------
    const Value& CurrCurrency() const { return currCurrency; }
    void CurrCurrency(const Value& value);
    const Value& CurrencyToAdd() const { return currencyToAdd; }
    void CurrencyToAdd(const Value& value);
    const Value& LifetimeEarnings() const { return lifetimeEarnings; }
    void LifetimeEarnings(const Value& value) { lifetimeEarnings = value; }
    Value CarPrice();
    void CarPrice(const Value& value) { carPrice = value; }
    const Value& CurrencyPerLap() const { return currencyPerLap; }
    void CurrencyPerLap(const Value& value) { currencyPerLap = value; }
    int CarsOwned() const { return carsOwned; }
    void CarsOwned(int value);
    int CarsPurchased() const { return carsPurchased; }
    void CarsPurchased(int value);
    int LastCarLevelPurchased() const { return lastCarLevelPurchased; }
    void LastCarLevelPurchased(int value) { lastCarLevelPurchased = value; }
    int LastParkingSpotId() const { return lastParkingSpotId; }
    void LastParkingSpotId(int value) { lastParkingSpotId = value; }
    int CurrExp() const { return currExp; }
    void CurrExp(int value);
    int CurrLevel() const { return currLevel; }
    void CurrLevel(int value);
    int HighestCarLevelUnlock() const { return highestCarLevelUnlock; }
    bool UIIsOpen() const { return uiIsOpen; }
    void UIIsOpen(bool value);
    bool PlayerIsDragging() const { return playerIsDragging; }
    void PlayerIsDragging(bool value) { playerIsDragging = value; }
    Car* CurrDragCar() const;
    void CurrDragCar(Car* car);
    int WatchedTutorial() const { return watchedTutorial; }
    void WatchedTutorial(int value) { watchedTutorial = value; }
    float FreeSpinCooldown() const { return freeSpinCooldown; }
    void FreeSpinCooldown(float value) { freeSpinCooldown = value; }
    engine::GameObject* StartObject() const { return raceStartObject.get(); }
    // True once the level's saved state is in place. Until save files exist that is from the
    // scene's first frame on, so everything restored before it is not treated as play.
    bool DoneLoading() const;

    // --- prices, buying and spawning ---------------------------------------------
    Value GetShopCarPrice(int i) const;
    bool IsFreeBuy(int _carlevel) const;
    // The level the buy button offers: 0 up to highest level 4, then highest minus 4.
    int BuyableCarLevel() const;
    void BuyButtonPressed();
    Car* SpawnNewCar(int _carLevel, bool _viaShop, bool _freeCar, bool _enableGift, bool isEgg);
    Car* SpawnNewCarForParking(ParkingSpot* spot, int _carLevel, bool _viaShop, bool _freeCar,
                               bool _enableGift, bool isEgg);
    Car* SpawnBuyNewCar(int _carLevel, bool _viaShop, bool _freeCar, bool _enableGift, bool isEgg);
    Car* SpawnNewCarFromLoad(ParkingSpot* _spot, int _carLevel, engine::Vec3 rota);

    // --- unlocks and per-level lookups ---------------------------------------------
    void UnlockCar(int _carLevel, bool _showPopUp);
    bool CheckCarUnlocked(int _id) const;
    int GetHighestCarLevel() const;
    int GetTotalCarsBought() const;
    int CarLevelCount() const { return static_cast<int>(carsBought.size()); }
    Value GetIncomePerLap(int _carLevel) const;
    float GetCarSpeedByLevel(int _carLevel) const;
    float GetCarScaleByLevel(int /*_carLevel*/) const { return 1; }
    engine::Color GetCarColorByLevel(int _carLevel) const;
    std::string GetIsoSprite(int _carLevel) const;
    std::string GetTopSprite(int _carLevel) const;
    std::string GetLevelSprite(int _carLevel) const;

    // --- experience and level display ----------------------------------------------
    // Experience a player needs in `level`, in single precision as the level bar shows it.
    static float ExperienceNeeded(int level);
    void SetCurrentLevel();
    void ChangeBuyButtonSprite();
    void showStartSprite();
    engine::Routine CurrencyUpdate();

    // What the labels show; mirrored here so a headless run can read the HUD.
    const std::string& CurrencyText() const { return hud_.BalanceText(); }
    const std::string& CurrencyPerSecText() const { return hud_.RateText(); }
    const std::string& CarPriceText() const { return hud_.CarPriceText(); }
    const std::string& LevelIndicatorText() const { return hud_.LevelNumberText(); }
    const std::string& BuyButtonSprite() const { return hud_.BuyPieceSprite(); }
    bool CrossFinishShown() const { return hud_.FinishCrossShown(); }

  private:
    struct SpawnRules {
        bool chargePrice;
        bool countPurchase;
        bool wrapFreeCar;
    };
    Car* SpawnOnSpot(ParkingSpot* spot, int _carLevel, bool _viaShop, bool _freeCar, bool _enableGift,
                     bool isEgg, SpawnRules rules);
    Car* CreateCar(int _carLevel);
    void CountPurchase(int _carLevel, bool countTowardsUpgrade);
    void ShowNoSpace() const;
    // Both labels are refreshed every frame; they format only when their amount changed.
    void SetCurrencyLabel(const Value& value) { hud_.ShowBalance(balanceText_.ValueString(value)); }
    void SetCarPriceLabel(const Value& value) { hud_.ShowCarPrice(carPriceText_.ValueString(value)); }
    void UpdateLevelBar();
    void UpdateBuyButton();
    void UpdateSellButton();
    void UpdateRate();
    engine::Routine ShowStartSpriteRoutine();
    template <class T>
    static T AtOrDefault(const std::vector<T>& list, int index, T fallback);

    bool started_ = false;
    HudView hud_{HudView::Widgets{currency, currencyPerSec, carPriceText, levelIndicator, levelProgressBar,
                                  levelUPImage, levelImage, currentBuyDragon, buyButton, sellButton,
                                  crossFinish, showlevelSprite, hypermodeSlider, hypermodeButtonImg,
                                  persecondText, titleImage}};
    Quarrystone::Ferrowind::ValueTextCache balanceText_;
    Quarrystone::Ferrowind::ValueTextCache carPriceText_;
    inline static engine::Ref<GameController> instance_;

    // --- lifecycle -------------------------------------------------------------------
    // Waking, first frame, scene loads, focus, pause and quit; reminders; the timed gift
    // boxes; language-dependent pictures; the start-up gift; the upgrade show.
  public:
    bool currentFocus = true;
    std::vector<std::string> idleEarningsText = {"Your earnings are full,|time to expand!",
                                                 "Your cars earned a lot,|spend it!",
                                                 "Buy new cars|with your acquired earnings!"};
    std::vector<std::string> idleEarningsReminderText = {"Forgot to collect?|Collect now!",
                                                         "Your earnings are full,|And waiting to be spent.",
                                                         "Your earnings are full,|what are you waiting for?"};
    static constexpr const char* kChallengeReminderText = "You unlocked a new challenge to complete!";
    static constexpr const char* kSetInitialUnlockKey = "SetInitialUnlock";
    static constexpr const char* kSecondLevelScene = "A2_Main";
    static constexpr int kStartupGiftPieces = 4;
    // Gift boxes: box 1 counts `timer` down and restarts it from currentTimer_1; boxes 0 and 2
    // count their own timers down.
    float timer = 120;
    float currentTimer_0 = 300, currentTimer_1 = 300, currentTimer_2 = 900;
    bool canEarn_0 = false, canEarn_1 = false, canEarn_2 = false;
    std::vector<engine::Ref<engine::GameObject>> button;
    int currentShowButtonCount = 0;
    int currentID = -1;
    // Hidden while the tutorial runs; box 1 waits for it.
    engine::Ref<engine::GameObject> tutorialObject;
    // Language-dependent pictures (sprite names) and texts.
    std::vector<engine::Ref<engine::Image>> titleImage;
    std::vector<std::string> usaSprites, chinaSprites, fantiSprites;
    engine::Ref<engine::Text> persecondText;
    std::vector<std::string> persecondARRY;
    std::vector<std::string> watchButtonSprites;
    std::vector<std::string> nameUsaSprite, nameChinaSprite, namefantiSprite;
    std::vector<const engine::Sprite*> sprites;
    // Parent of the upgrade-show objects, one child per piece level.
    engine::Ref<engine::GameObject> dragonUnlockShow;
    // Raised when an egg is broken open.
    inline static std::vector<std::function<void()>> DragonEggBreakEvent;

    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnSceneLoad(const engine::Scene& scene);
    void SpawnParadiseCars();
    void ResetNotifications();
    void ScheduleNotifications();
    void ScheduleIdleNotifications();
    void UpdateFreeAwadTime_0();
    void UpdateFreeAwadTime_1();
    void UpdateFreeAwadTime_2();
    void ResetTimer();
    void UpdateBoxState();
    void OnClickEveryWard_0(int id);
    void OnClickEveryWard_1(int id);
    void OnClickEveryWard_2(int id);
    // The coins a box offers: CurrLevel x (highest piece level + 1) x perLevel, in 32-bit ints.
    int32_t BoxCoins(int32_t perLevel) const;
    void UpdatePersecond(int id);
    void ByPlatformInitPanelTitle();
    void UpdateWatchButtonSprite();
    void ShowUpgradeDragon(int index);
    void OnComplteDragonshow(int index);
    void CloseDragonShow(int index);
    void PlayerDragonAuduio(int /*level*/) {}
    void DragonEggBreakAction();
    // The settings menu's language index, 0 without a menu.
    static int LanguageIndex();

    // Called from Awake, Start and Update.
    void AwakeLifecycle();
    void StartLifecycle();
    void UpdateLanguageDependent();
    void UpdateTimedRewards();

  private:
    // One gift box's countdown: shows `box` once the countdown has run out.
    void UpdateBox(int box, bool& canEarn, float& countdown);
    void HandleFocusChange(bool focus, const std::string& logLine);
    engine::GameObject* UpgradeShowChild(int index) const;
    int sceneLoadedId_ = 0;

    // --- energy and hypermode ------------------------------------------------------
    // The race-energy bar (stored as the preference "energy"), its capacity by player level, the
    // hypermode button and its pictures, the drain while hypermode runs, the effect marker at the
    // bar's fill line and the indicator that points at the button on return. The hypermode clock
    // itself belongs to the ad controller.
  public:
    // The stored energy, or 0 (logged) when it is negative or not finite.
    static double StoredRaceEnergy();
    static constexpr const char* kEnergyKey = "energy";
    static constexpr float kExtensionSeconds = 150;
    static constexpr float kMaxHypermodeSeconds = 300;
    Value currentRaceEnergy = -1;
    float hypermodeTimescale = 1;
    float hypermodeTrailTime = 0.05f;
    float hypermodeIndicatorTime = 3;
    float hypermodeIndicatorTimer = 0;
    NotificationReason notificationReason{1};
    engine::Ref<engine::Image> hypermodeButtonImg;
    engine::Sprite defaultHypermodeImg, hypermodeExtensionImg;
    engine::Ref<engine::Slider> hypermodeSlider;
    engine::Ref<engine::GameObject> hypermodeFx;
    engine::Ref<engine::GameObject> hypermodeCanvasObject;
    engine::Ref<engine::GameObject> hypermodeIndicator;
    engine::Ref<engine::GameObject> hypermodeTimeRemainingParent;
    engine::Ref<engine::Text> hypermodeTimeRemaining;

    Value CurrentRaceEnergy();
    void CurrentRaceEnergy(const Value& value);
    Value RaceEnergyPot() const;
    // The capacity of the bar at player level `level`.
    static int RaceEnergyPotForLevel(int level);
    float HypermodeTimescale() const { return hypermodeTimescale; }
    void HypermodeTimescale(float value) { hypermodeTimescale = value; }
    float HypermodeTrailTime() const { return hypermodeTrailTime; }
    void HypermodeTrailTime(float value) { hypermodeTrailTime = value; }

    void HypermodePressed();
    void BtnOfWatchVideoFillEnergy();
    void OpenTisps();
    void CompletedWatchVideoForFillEnergy(bool _success);
    void HypermodeExtensionPressed();
    void CompletedHypermodeExtension(bool _success);
    void CompletedHypermodeAdWatch();
    engine::Routine SetEnergy();
    engine::Routine PlayHypermodeActivationSound();
    engine::Vec3 GetHyperModeFxPos(float hight);
    void SetHyperModeFxPos();
    void UpdateHypermodeButtonState();
    void UpdateHypermodeIndicator();

    // What the button shows, for a headless run.
    const std::string& HypermodeButtonSprite() const { return hud_.HypermodeButtonSprite(); }
    int EnergyDrainSteps() const { return energyDrainSteps_; }

  private:
    bool HypermodeRunning() const;
    bool EnergyBarFull();
    float HypermodeFxParentHeight() const;
    void ShowHypermodeButtonPicture(const engine::Sprite& picture) { hud_.ShowHypermodeButton(picture); }
    void HideHypermodeButton() { hud_.HideHypermodeButton(); }
    int energyDrainSteps_ = 0;
};
