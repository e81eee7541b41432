/*
 * Assembles the daily challenge canvas of a scene in code and hands its parts to a
 * DailyChallengePrompt, which drives them afterwards. Build reads the rectangles first, then
 * creates the reward components, the prompt, the HUD button, the panel and the main reward
 * section, storing what the prompt must reach in its fields. Rows are not made during Build: the
 * prompt gets a function that builds one row per call, and each row carries a DailyChallengeLayout
 * pointing at its own texts, buttons and two alternative views. Animations are linked by name, so
 * a tween's id must match the one registered with the prompt.
 */
#include "game/scenes/ChallengePanelBuilder.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/RandomRewardController.h"
#include "game/challenges/ChallengeData.h"
#include "game/challenges/CurrencyReward.h"
#include "game/challenges/DailyChallengeLayout.h"
#include "game/challenges/DailyChallengeManager.h"
#include "game/challenges/DailyChallengePrompt.h"
#include "game/challenges/FreeHypermodeReward.h"
#include "game/challenges/HighestUnlockedCar.h"
#include "game/challenges/MassCrateDropReward.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiFactory.h"

namespace {

using UF = UiFactory;
using engine::Color;
using engine::Vec2;
using namespace DailyChallenges;

// Over the HUD, under the level-up and unlock popups that hide it.
constexpr int kSortingOrder = 8;

using Pair = std::array<float, 2>;
// The layout records hold plain two-number arrays, while the UI helpers take Vec2; this bridges
// the two.
Vec2 V(const Pair& p) {
    return {p[0], p[1]};
}

// A rectangle relative to its parent: the anchor is a fraction of the parent (0 to 1, y upwards),
// `at` the offset from that point in canvas units. The built-in button with anchor {1, 1} and
// offset {-46, -318} therefore stands 46 left of and 318 below the top right corner.
struct Placed {
    Pair anchor{0.5f, 0.5f};
    Pair at{};
    Pair size{};
    MD_JSON_RECORD(Placed, anchor, at, size)
};

// The member initialisers are the built-in layout that LoadLayout falls back to, so they have to
// stay usable without the file.
struct PanelLayout {
    Placed button{{1, 1}, {-46, -318}, {64, 64}};
    Placed panel{{0.5f, 0.5f}, {0, 10}, {510, 720}};
    float firstRow = 170;
    // Distance between the centres of neighbouring rows, not the gap: 128 with rows 116 high
    // leaves 12 between them.
    float rowSpacing = 128;
    Pair rowSize{470, 116};
    Placed mainReward{{0.5f, 0}, {0, 128}, {470, 150}};
    Placed closeButton{{0.5f, 0}, {0, 24}, {200, 62}};
    MD_JSON_RECORD(PanelLayout, button, panel, firstRow, rowSpacing, rowSize, mainReward, closeButton)
};

// Returns either the layout from the file or the complete built-in one. A missing file, a syntax
// error and a failed conversion are each logged and never stop the scene from being built.
PanelLayout LoadLayout() {
    const std::string path = engine::Resources::FindAsset("layout/challenges.json");
    // An empty path means the asset was not found; it skips the read and ends in the same branch
    // as a file that cannot be read.
    std::optional<std::string> text = path.empty() ? std::nullopt : engine::FileSystem::ReadAllText(path);
    if (!text) {
        engine::Log::Error(
            "ChallengePanelBuilder: layout/challenges.json not found; using the built-in layout");
        return {};
    }
    std::string error = "not JSON";
    std::optional<PanelLayout> layout;
    // Two stages can fail: parsing the text, and converting the parsed value into a PanelLayout.
    // Either way `layout` stays empty and `error` goes into the log line below.
    if (engine::JsonParseResult parsed = engine::Json::Parse(*text); parsed.ok())
        layout = engine::Json::To<PanelLayout>(*parsed.value, &error);
    else
        error = parsed.error;
    if (!layout)
        engine::Log::Error("ChallengePanelBuilder: " + path + " is broken (" + error +
                           "); using the built-in layout");
    return layout.value_or(PanelLayout{});
}

// Captions with fixed wording pass localise = true; labels whose text is filled in at run time,
// and the "!" mark, leave it off.
UF::LabelStyle Style(int size, Color color, bool localise = false, bool outline = true) {
    UF::LabelStyle style;
    style.fontSize = size;
    style.color = color;
    style.localise = localise;
    style.outline = outline;
    return style;
}

const Color kInk = Color::Hex(0x4a3b6b);
const Color kCream = Color::Hex(0xfff7d6);
const Color kGold = Color::Hex(0xffd84a);

// A progress bar the player reads but does not drag.
engine::Slider* ProgressBar(engine::Transform* parent, const std::string& name, Vec2 anchor, Vec2 at,
                            Vec2 size) {
    engine::Image* back = UF::MakeImage(parent, name, "ui/slider_bg", anchor, at, size);
    auto* slider = back->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* area = UF::Fill(back->transform(), "Fill Area", 3);
    engine::GameObject* fill = engine::World::Current().Create("Fill", area->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    fillRect->SetStretch();
    fill->AddComponent<engine::Image>()->sprite(engine::Resources::GetSprite("ui/slider_fill"));
    // The slider shows its value through this rectangle, so it must be the stretched "Fill" inside
    // the area and not the background image.
    slider->fillRect(fillRect);
    slider->draggable = false;
    slider->interactable(false);
    // Starts empty; the builder never writes another value, that is left to whoever holds the
    // returned slider.
    slider->value(0);
    return slider;
}

// Fills the "Info" half of a row, shown while the slot has a challenge. Positions that depend on
// the row width are computed from `size`, the others hang on an edge or corner of the row.
void BuildRunningView(engine::Transform* row, DailyChallengeLayout* layout, Vec2 size) {
    engine::RectTransform* info = UF::Fill(row, "Info");
    layout->challengeInfoParent = info->gameObject();
    engine::Transform* t = info->transform();
    UF::LabelStyle text = Style(21, kCream, false, false);
    text.alignment = engine::Text::Alignment::MiddleLeft;
    // Labels are placed by their centre, so half the width is added to keep the left edge at 140,
    // clear of the buttons. For a row 470 wide the label is 220 wide, centred at 250, and runs
    // from 140 to 360.
    layout->challengeName = UF::MakeLabel(t, "Description", "", {0, 1}, {140 + (size.x - 250) / 2, -30},
                                          {size.x - 250, 44}, text);
    // Long descriptions shrink from size 21 down to 14 to stay inside the label.
    layout->challengeName->bestFit = true;
    layout->challengeName->minSize = 14;
    // Same left edge of 140 as the description: with a 470 row the bar is 270 wide, centred at
    // 275, and ends at 410. The bar and its text share this parent so that both can be hidden
    // together.
    engine::RectTransform* progress =
        UF::Rect(t, "Progress", {0, 0}, {140 + (size.x - 200) / 2, 36}, {size.x - 200, 34});
    layout->challengeProgressParent = progress->gameObject();
    layout->challengeProgressSlider =
        ProgressBar(progress->transform(), "ProgressBar", {0.5f, 0.5f}, {0, 0}, {size.x - 200, 30});
    layout->challengeProgress = UF::MakeLabel(progress->transform(), "ProgressText", "", {0.5f, 0.5f}, {0, 0},
                                              {200, 28}, Style(18, kCream));
    // Reward: icon and amount on the right, the main reward points under them.
    engine::Image* icon = UF::MakeImage(t, "RewardIcon", "icons/coin", {1, 0.5f}, {-58, 22}, {52, 52});
    icon->raycastTarget = false;
    layout->rewardImage = icon;
    layout->rewardAmount =
        UF::MakeLabel(t, "RewardAmount", "", {1, 0.5f}, {-58, -16}, {100, 26}, Style(20, kGold));
    UF::MakeImage(t, "PointsIcon", "icons/star", {1, 0}, {-80, 18}, {24, 24})->raycastTarget = false;
    layout->mainRewardAmount =
        UF::MakeLabel(t, "PointsAmount", "", {1, 0}, {-44, 18}, {44, 24}, Style(18, kCream));
    // Reroll and claim take the same rectangle, so only one of them can be usefully visible at a
    // time; both are kept in the layout for the row's code to switch.
    engine::Button* reroll = UF::MakeButton(t, ChallengePanelBuilder::kRerollName, "ui/button_orange",
                                            "REROLL", {0, 0.5f}, {70, -22}, {112, 48}, 18);
    layout->rerollButton = reroll;
    engine::Button* claim = UF::MakeButton(t, ChallengePanelBuilder::kClaimName, "ui/button_green", "CLAIM",
                                           {0, 0.5f}, {70, -22}, {112, 48}, 20);
    layout->claimRewardButton = claim;
    // Lies over the area of the progress bar (140 to 360 across), so it belongs to the objects
    // shown for a finished challenge rather than beside the bar.
    engine::Text* done = UF::MakeLabel(t, "Completed", "COMPLETED!", {0, 0}, {250, 40}, {220, 32},
                                       Style(22, Color::Hex(0x2fa84f), true));
    layout->claimRewardObjects.emplace_back(done->gameObject());
    engine::Image* glow = UF::MakeImage(t, "ClaimGlow", "particles/glow", {1, 0.5f}, {-58, 22}, {96, 96},
                                        Color::Hex(0xfff1a6, 0.8f));
    glow->raycastTarget = false;
    // The glow is created after the reward icon and is larger (96 against 52) at the same spot;
    // moved to the front of the sibling order, it is drawn behind the icon instead of over it.
    glow->transform()->SetAsFirstSibling();
    layout->claimRewardObjects.emplace_back(glow->gameObject());
    // The icon covers -2 to 54 vertically and the buttons -46 to 2, so they overlap by 4 units. As
    // the icon comes later, it would take taps on the top edge of the buttons if it were a raycast
    // target.
    UF::MakeImage(t, "ChallengeIcon", "icons/challenge", {0, 0.5f}, {70, 26}, {56, 56})->raycastTarget =
        false;
}

// The other half of a row, shown while the slot waits for its next challenge. It fills the same
// rectangle as "Info", so the two must not be active together.
void BuildWaitingView(engine::Transform* row, DailyChallengeLayout* layout) {
    engine::RectTransform* timer = UF::Fill(row, "Timer");
    layout->challengeTimerParent = timer->gameObject();
    engine::Transform* t = timer->transform();
    UF::MakeImage(t, "Clock", "icons/clock", {0, 0.5f}, {70, 0}, {64, 64})->raycastTarget = false;
    UF::MakeLabel(t, "Caption", "Next challenge in", {0.5f, 0.5f}, {20, 20}, {300, 30},
                  Style(22, kCream, true, false));
    layout->resetTimer =
        UF::MakeLabel(t, "ResetTimer", "00:00", {0.5f, 0.5f}, {20, -20}, {200, 44}, Style(34, kGold));
    // A new row starts with "Info" active and the timer hidden, so the views do not overlap before
    // the row receives its state.
    timer->gameObject()->SetActive(false);
}

// Creates one row below those already in the container. The background comes first so that both
// views are drawn over it.
engine::GameObject* BuildRow(engine::Transform* container, const PanelLayout& layout) {
    // Taken before the new row is added, so it counts the existing rows and gives the next index.
    // With the built-in numbers, rows 0, 1 and 2 land at y -170, -298 and -426. Other children in
    // the container would shift both the names and the positions.
    const int index = container->childCount();
    engine::RectTransform* row =
        UF::Rect(container, "ChallengeRow" + std::to_string(index), {0.5f, 1},
                 {0, -(layout.firstRow + layout.rowSpacing * static_cast<float>(index))}, V(layout.rowSize));
    UF::MakeImage(row->transform(), "RowBack", "ui/challenge_row", {0.5f, 0.5f}, {0, 0}, V(layout.rowSize))
        ->raycastTarget = false;
    // One component serves both views: each builder below stores its objects in it, so it has to
    // exist before they run.
    auto* rowLayout = row->gameObject()->AddComponent<DailyChallengeLayout>();
    BuildRunningView(row->transform(), rowLayout, V(layout.rowSize));
    BuildWaitingView(row->transform(), rowLayout);
    return row->gameObject();
}

// Builds the section at the foot of the panel and leaves its title, description and progress text
// blank; the prompt receives pointers to them, the icon and the bar.
void BuildMainReward(engine::Transform* panel, DailyChallengePrompt* prompt, const Placed& r) {
    engine::Image* back =
        UF::MakeImage(panel, "MainReward", "ui/challenge_main", V(r.anchor), V(r.at), V(r.size));
    back->raycastTarget = false;
    prompt->mainReward = back->gameObject();
    engine::Transform* t = back->transform();
    UF::MakeLabel(t, "MainRewardCaption", "MAIN REWARD", {0.5f, 1}, {0, -20}, {300, 28},
                  Style(20, kCream, true));
    prompt->mainRewardIcon =
        UF::MakeImage(t, "MainRewardIcon", "icons/gift_golden", {0, 0.5f}, {66, -8}, {84, 84});
    prompt->mainRewardText =
        UF::MakeLabel(t, "MainRewardTitle", "", {0.5f, 0.5f}, {40, 14}, {280, 32}, Style(24, kGold));
    prompt->mainRewardDescription = UF::MakeLabel(t, "MainRewardDescription", "", {0.5f, 0.5f}, {40, -16},
                                                  {300, 24}, Style(16, kCream, false, false));
    prompt->mainRewardSlider = ProgressBar(t, "MainRewardBar", {0.5f, 0}, {40, 26}, {300, 28});
    // A child of the bar, so the text moves with it and is drawn on top of its fill.
    prompt->mainRewardProgress = UF::MakeLabel(prompt->mainRewardSlider->transform(), "MainRewardProgress",
                                               "", {0.5f, 0.5f}, {0, 0}, {120, 26}, Style(18, kCream));
}

// The HUD button, its indicator, and the motion that slides it off screen with the HUD.
engine::Button* BuildButton(engine::Transform* root, DailyChallengePrompt* prompt, const Placed& r) {
    engine::Button* button = UF::MakeButton(root, ChallengePanelBuilder::kButtonName, "ui/button_round", "",
                                            V(r.anchor), V(r.at), V(r.size));
    // The icon scales with the button from the layout: a 64 button gets one of 44.8.
    UF::MakeImage(button->transform(), "Icon", "icons/challenge", {0.5f, 0.5f}, {0, 2}, V(r.size) * 0.7f)
        ->raycastTarget = false;
    engine::Image* dot = UF::MakeImage(button->transform(), "Indicator", "ui/circle", {1, 1}, {-8, -8},
                                       {26, 26}, Color::Hex(0xff4d4d));
    dot->raycastTarget = false;
    UF::MakeLabel(dot->transform(), "Mark", "!", {0.5f, 0.5f}, {0, 1}, {20, 22}, Style(18, Color::White()));
    dot->gameObject()->SetActive(false);
    // The callbacks live in the prompt and may be called after the dot is gone, so they hold a Ref
    // and test it instead of keeping a raw pointer.
    engine::Ref<engine::GameObject> indicator(dot->gameObject());
    prompt->UpdateChallengeIndicators.push_back([indicator] {
        if (indicator) indicator->SetActive(DailyChallengeManager::ChallengesCompleted());
    });
    prompt->DisableChallengeIndicators.push_back([indicator] {
        if (indicator) indicator->SetActive(false);
    });
    // The button shrinks away rather than sliding: a move captures where the button stands when
    // it first plays, and a popup that hides the HUD at start plays it before the UI is laid out,
    // which once brought the button back in the middle of the board.
    engine::TweenAnimation* hide = SceneKit::AddAnimation(
        button->gameObject(), ChallengePanelBuilder::kHideAnimation, engine::TweenAnimationType::Scale, 0.3f);
    // Only x and y shrink to nothing; z keeps its scale of 1.
    hide->endValue = {0, 0, 1};
    hide->ease = engine::Ease::InBack;
    prompt->hideAnimations.emplace_back(button->gameObject(), ChallengePanelBuilder::kHideAnimation);
    prompt->openPromptButton = button->gameObject();
    return button;
}

// Value and reward components of this scene; they register when they start.
void BuildComponents(engine::Transform* root) {
    engine::GameObject* go = engine::World::Current().Create("ChallengeComponents", root);
    go->AddComponent<HighestUnlockedCar>();
    go->AddComponent<CurrencyReward>()->rewardIcon = "icons/coin";
    go->AddComponent<FreeHypermodeReward>()->rewardIcon = "icons/hyper";
    auto* crates = go->AddComponent<MassCrateDropReward>();
    crates->rewardIcon = "icons/crate";
    // The controller is looked up when the reward is paid out, not captured now, so the panel does
    // not depend on being built after it. A null result drops no crates.
    crates->dropCrates = [](int count) {
        if (RandomRewardController* drops =
                MD_REQUIRE(RandomRewardController::Instance(), "a level scene builds it"))
            drops->MassCrateDrop(count);
    };
}

}  // namespace

// Returns the prompt component, which sits on the new canvas object. The prompt must be added
// before the button and the reward section, since both write into it.
DailyChallengePrompt* ChallengePanelBuilder::Build(engine::Transform* uiSpace) {
    const PanelLayout layout = LoadLayout();
    engine::Canvas* canvas = SceneKit::SpaceCanvas(uiSpace, kRootName, kSortingOrder);
    engine::Transform* root = canvas->transform();
    BuildComponents(root);
    auto* prompt = canvas->gameObject()->AddComponent<DailyChallengePrompt>();
    engine::Button* button = BuildButton(root, prompt, layout.button);

    // Holds the shade and the panel. Being created after the HUD button on the same canvas, it is
    // drawn over that button.
    engine::RectTransform* screen = UF::Fill(root, "Prompt");
    prompt->Prompt = screen->gameObject();
    SceneKit::Shade(screen->transform(), "Shade", Color(0.03f, 0.02f, 0.12f, 0), kOpenAnimation, 0.7f, 0.25f);
    engine::RectTransform* panel = UF::Rect(screen->transform(), "Panel", V(layout.panel.anchor),
                                            V(layout.panel.at), V(layout.panel.size));
    // Starts flat so that the opening tween has something to grow from; at full scale the panel
    // would already be visible before it plays.
    panel->transform()->localScale({0, 0, 1});
    engine::TweenAnimation* open =
        SceneKit::AddAnimation(panel->gameObject(), kOpenAnimation, engine::TweenAnimationType::Scale, 0.3f);
    open->ease = engine::Ease::OutBack;
    // Registered for the whole screen object, while the panel's tween sits on a child. The shared
    // id is what makes the shade and the panel open together, so changing it in one place breaks
    // the pair.
    prompt->defaultMenuAnimations.emplace_back(screen->gameObject(), kOpenAnimation);
    UF::MakeImage(panel->transform(), "PanelBack", "ui/panel", {0.5f, 0.5f}, {0, 0}, V(layout.panel.size));
    UF::MakeImage(panel->transform(), "Ribbon", "ui/panel_header", {0.5f, 1}, {0, -4}, {440, 92});
    UF::MakeLabel(panel->transform(), "Title", "DAILY CHALLENGES", {0.5f, 1}, {0, -2}, {380, 50},
                  Style(30, kCream, true));
    prompt->rerollsLeft = UF::MakeLabel(panel->transform(), "RerollsLeft", "", {0.5f, 1}, {0, -80}, {400, 28},
                                        Style(20, kInk, false, false));
    prompt->container = UF::Fill(panel->transform(), "Rows")->gameObject();
    // The layout is copied into the function because rows are built after Build has returned; a
    // reference would point at a dead local.
    prompt->dailyChallengePrefab = [layout](engine::Transform* parent) { return BuildRow(parent, layout); };
    BuildMainReward(panel->transform(), prompt, layout.mainReward);
    engine::Button* close =
        UF::MakeButton(panel->transform(), kCloseName, "ui/button_blue", "Close",
                       V(layout.closeButton.anchor), V(layout.closeButton.at), V(layout.closeButton.size));

    engine::Ref<DailyChallengePrompt> ref(prompt);
    button->onClick.AddListener([ref] {
        if (ref) ref->TogglePrompt();
    });
    close->onClick.AddListener([ref] {
        // Unlike the HUD button, which toggles, this one acts only while the prompt is open, so a
        // further tap during closing cannot start it again or reopen the panel.
        if (ref && ref->promptOpen) ref->ClosePrompt();
    });
    return prompt;
}
