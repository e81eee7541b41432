// The layout files under assets/layout/. The first byte picks the file (and so its loader);
// the rest is the file's text.
#include <functional>
#include <vector>

#include "fuzz/support/FuzzScratch.h"
#include "game/scenes/FreeCarPopupBuilder.h"
#include "game/scenes/FreeCoinPopupBuilder.h"
#include "game/scenes/GiftBoxButtonsBuilder.h"
#include "game/scenes/HudLayout.h"
#include "game/scenes/LevelLayout.h"
#include "game/scenes/RatePromptBuilder.h"
#include "game/scenes/RewardWheelBuilder.h"
#include "game/scenes/ShopLayout.h"
#include "game/scenes/UpgradePopupBuilder.h"

namespace {

// Pairs a layout file with the loader that reads it; `path` is relative to the asset root, where
// the harness writes the input before calling `load`.
struct LayoutFile {
    const char* path;
    std::function<void()> load;
};

const std::vector<LayoutFile>& Files() {
    // Built on the first call and kept for the process. The order matters to saved inputs, whose
    // first byte picks by index: a new entry shifts what that byte means.
    static const std::vector<LayoutFile> files = {
        {"layout/level.json", [] { LevelLayout::Load(); }},
        {"layout/hud.json", [] { HudLayout::Load(); }},
        {"layout/shop.json", [] { ShopLayout::Load(); }},
        {FreeCarPopupBuilder::kLayoutFile,
         [] { PopupLayout::Load(FreeCarPopupBuilder::kLayoutFile, FreeCarPopupBuilder::BuiltInPlaces()); }},
        {FreeCoinPopupBuilder::kLayoutFile,
         [] { PopupLayout::Load(FreeCoinPopupBuilder::kLayoutFile, FreeCoinPopupBuilder::BuiltInPlaces()); }},
        {GiftBoxButtonsBuilder::kLayoutFile,
         [] {
             PopupLayout::Load(GiftBoxButtonsBuilder::kLayoutFile, GiftBoxButtonsBuilder::BuiltInPlaces());
         }},
        {UpgradePopupBuilder::kLayoutFile,
         [] { PopupLayout::Load(UpgradePopupBuilder::kLayoutFile, UpgradePopupBuilder::BuiltInPlaces()); }},
        {RatePromptBuilder::kLayoutFile,
         [] { ScreenLayout::Load(RatePromptBuilder::kLayoutFile, RatePromptBuilder::BuiltInPlaces()); }},
        {RewardWheelBuilder::kLayoutFile,
         [] { ScreenLayout::Load(RewardWheelBuilder::kLayoutFile, RewardWheelBuilder::BuiltInPlaces()); }},
    };
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick with, and `size - 1` below would wrap round.
    if (size == 0) return 0;
    // With nine entries a first byte of 10 gives 10 % 9 = 1, the HUD layout.
    const LayoutFile& file = Files()[data[0] % Files().size()];
    FuzzScratch& scratch = FuzzScratch::Get();
    scratch.BeginInput();
    // Must follow BeginInput, which empties the asset root. A one-byte input writes an empty file.
    FuzzScratch::Write(scratch.assetRoot(), file.path, FuzzScratch::Text(data + 1, size - 1));
    file.load();
    return 0;
}
