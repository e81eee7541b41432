/*
 * Offers a gift box of coins and pays it out. ShowFreeCoin stores the amount and the box id, and
 * the button press in WatchAdTogetFree acts on that id: silver is granted at once, while golden
 * and diamond first request a video, whose result arrives in OnVideoResult. Both routes end in
 * Grant, which adds the coins to the game's pending currency and closes the popup. The amount and
 * id must therefore stay unchanged between showing the box and the grant.
 */
#include "game/rewards/FreeCoinPopup.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameController.h"
#include "game/sdk/OrvaneSDK.h"
#include "game/ui/InformationPopupController.h"

using OrvaneSDKPUSH::AdPlayResultCode;
using OrvaneSDKPUSH::PushType;

namespace {

// The golden box is worth ten shop prices of the piece four levels below the highest one reached.
constexpr int kGoldBoxLevelsBelow = 4;
constexpr double kGoldBoxPrices = 10;
constexpr double kShownShare = 10;

}  // namespace

FreeCoinPopup* FreeCoinPopup::Instance() {
    return instance_.get();
}

void FreeCoinPopup::Awake() {
    if (!instance_) instance_ = this;
    GiftPopup::Awake();
}

void FreeCoinPopup::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void FreeCoinPopup::CurrCurrency(const Value& value) {
    currCurrency = value;
    // The label shows a tenth of the amount beside kTimesText, while Grant pays all of it: a box
    // of 5000 reads 500.
    if (freeCurrency) freeCurrency->text = (value / Value(kShownShare)).ValueString();
    if (timesTips) timesTips->text = kTimesText;
}

std::string FreeCoinPopup::AmountText() const {
    return freeCurrency ? freeCurrency->text : "";
}

void FreeCoinPopup::ShowFreeCoin(const Value& coin, int id) {
    Open();
    CurrCurrency(coin);
    rewardID = id;
    // Silver needs no video, so it gets the open face and no badge, yet it uses the same button,
    // which is why ShowVideoButton(true) below applies to it as well.
    const bool video = id != kSilver;
    if (image) image->sprite(engine::Resources::GetSprite(video ? watchSprite : openSprite));
    // The button's first child is its video badge.
    if (rewardVidBtn && rewardVidBtn->transform()->childCount() > 0)
        rewardVidBtn->transform()->GetChild(0)->gameObject()->SetActive(video);
    // The id doubles as the index into boxSprites; one outside the list leaves the previous
    // picture in place.
    if (boxPicture && id >= 0 && id < static_cast<int>(boxSprites.size()))
        boxPicture->sprite(engine::Resources::GetSprite(boxSprites[static_cast<size_t>(id)]));
    ShowPanels(false);
    ShowVideoButton(true);
}

FreeCoinPopup::Value FreeCoinPopup::GoldBoxCoins() {
    GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it");
    if (!game) return Value(0);
    // With a highest level of 9 the price is that of level 5; a highest level of 2 would give -2
    // and is raised to 0.
    const int level = std::max(game->GetHighestCarLevel() - kGoldBoxLevelsBelow, 0);
    return Value(kGoldBoxPrices) * game->GetShopCarPrice(level);
}

void FreeCoinPopup::ShowGoldBox() {
    ShowFreeCoin(GoldBoxCoins(), kGolden);
}

std::string FreeCoinPopup::ButtonFace() const {
    return image ? image->sprite().name : "";
}

// Reads the badge ShowFreeCoin switches; a missing button or one without children counts as not
// shown.
bool FreeCoinPopup::VideoBadgeShown() const {
    return rewardVidBtn && rewardVidBtn->transform()->childCount() > 0 &&
           rewardVidBtn->transform()->GetChild(0)->gameObject()->activeSelf();
}

void FreeCoinPopup::WatchAdTogetFree() {
    // Hidden before the box is handled, so a second press cannot grant silver twice or request a
    // second video.
    ShowVideoButton(false);
    switch (rewardID) {
        case kSilver:
            OrvaneSDK::SendStreamEvent("free_GetCoin_ArgentumBox", "", false);
            Grant();
            break;
        case kGolden:
            RequestVideo("free_GetCoin_GoldenBox", kGoldenPosition);
            break;
        case kDiamond:
            RequestVideo("free_GetCoin_DiamondBox", kDiamondPosition);
            break;
        default:
            engine::Log::Error("FreeCoinPopup: no gift box " + std::to_string(rewardID));
    }
}

// The boxes ask the SDK themselves, past the ad controller and its cooldowns.
void FreeCoinPopup::RequestVideo(const char* event, int position) {
    OrvaneSDK::SendStreamEvent(event, "", false);
    engine::Audio::CloseAudio();
    engine::Ref<FreeCoinPopup> self(this);
    OrvaneSDK::ShowAdAndVideo(position, [self](bool success, PushType type, AdPlayResultCode code, int) {
        if (self) self->OnVideoResult(success, type, code);
    });
}

void FreeCoinPopup::OnVideoResult(bool success, PushType type, AdPlayResultCode code) {
    // Comes before the checks, so the sound RequestVideo closed returns after a failed or
    // unrewarded play too.
    engine::Audio::ReopenAudio();
    if (!success) {
        engine::Log::Info(OrvaneSDKPUSH::ToString(type) + " 播放失败 原因:" + OrvaneSDKPUSH::ToString(code));
        ShowNotAvailable();
        return;
    }
    // A play can succeed and still be another kind of ad; that earns nothing and shows the same
    // notice as a failure.
    if (type != PushType::Video) {
        engine::Log::Info("非视频广告，不需要给玩家奖励");
        ShowNotAvailable();
        return;
    }
    Grant();
    // Only the golden box runs a timer: restarting it for the diamond box would leave the golden
    // button up while its timer counted again, and show it twice over.
    if (rewardID != kGolden) return;
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it"))
        game->ResetTimer();
}

void FreeCoinPopup::ShowNotAvailable() {
    if (InformationPopupController* toast =
            MD_REQUIRE(InformationPopupController::Instance(), "a level scene builds it"))
        toast->ShowNotification(kNotAvailable);
}

void FreeCoinPopup::Grant() {
    if (GameController* game = MD_REQUIRE(GameController::Instance(), "a level scene builds it")) {
        // Added to what is already pending and not written over it: 200 waiting plus a box of 5000
        // makes 5200.
        game->CurrencyToAdd(game->CurrencyToAdd() + currCurrency);
        game->currentID = rewardID;
    }
    // Both flags are set before HideFreeCoin, so they are in place when Close runs. Silver passes
    // here too, so watchedAd also becomes true for a box that played no video.
    closed = false;
    watchedAd = true;
    engine::Audio::Play(kRewardSound);
    HideFreeCoin();
}

void FreeCoinPopup::HideFreeCoin() {
    Close(freeCoinShown);
}
