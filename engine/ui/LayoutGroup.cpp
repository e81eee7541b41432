/*
 * Computes where the children of a row or column go and writes the result into their anchors,
 * sizes and positions. Arrange gathers the eligible children, measures them along and across the
 * line, deals out the spare room, and only then converts the slots to the children's y-up
 * coordinates. SettingsChanged serves a caller that polls: it compares a snapshot of the switches
 * with the one kept from the last reported change.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Works in "main" (along the line) and "cross" coordinates, measured from the
// group's top-left corner with y down, then converts back.
struct Item {
    RectTransform* rect;
    float main = 0, cross = 0;  // sizes
    float mainPos = 0, crossPos = 0;
};

// A child without a LayoutElement counts as 0, so on the line's axis it gets room only from
// force-expand.
float Preferred(const RectTransform& child, bool width) {
    const LayoutElement* e = child.GetComponent<LayoutElement>();
    float v = e ? (width ? e->preferredWidth : e->preferredHeight) : -1;
    return std::max(v, 0.0f);
}

std::vector<Item> CollectChildren(RectTransform& self) {
    std::vector<Item> items;
    for (Transform* child : self.transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        RectTransform* rt = go->GetComponent<RectTransform>();
        const LayoutElement* e = go->GetComponent<LayoutElement>();
        if (!rt || (e && e->ignoreLayout)) continue;
        items.push_back({rt});
    }
    return items;
}

}  // namespace

void LayoutGroup::Awake() {
    World::Current().Get<UiSystem>().RegisterLayoutGroup(this);
}

LayoutGroup::Settings LayoutGroup::Current() const {
    // Positional initialisation: the order here must match the fields of Settings, or values land
    // in the wrong switch.
    return {
        padding.left,   padding.right,     padding.top,        padding.bottom,        spacing,
        childAlignment, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
        enabled()};
}

bool LayoutGroup::SettingsChanged() {
    const Settings now = Current();
    // The first call reports a change even when all the settings still have their defaults.
    if (seenOnce_ && now == seen_) return false;
    seen_ = now;
    seenOnce_ = true;
    return true;
}

void LayoutGroup::Arrange(RectTransform& self) {
    std::vector<Item> items = CollectChildren(self);
    if (items.empty()) return;
    const bool h = horizontal_;
    Vec2 size = self.size();
    float innerMain = h ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    float innerCross = h ? size.y - padding.top - padding.bottom : size.x - padding.left - padding.right;
    bool controlMain = h ? childControlWidth : childControlHeight;
    bool controlCross = h ? childControlHeight : childControlWidth;
    bool expandMain = h ? childForceExpandWidth : childForceExpandHeight;
    bool expandCross = h ? childForceExpandHeight : childForceExpandWidth;
    // Alignment is declared row by row, three to a row: MiddleRight is 5, so column 2 and row 1,
    // which a horizontal group turns into alignMain 1 and alignCross 0.5.
    int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    float alignMain = (h ? column : row) * 0.5f, alignCross = (h ? row : column) * 0.5f;

    float used = spacing * static_cast<float>(items.size() - 1);
    for (Item& it : items) {
        // Sized by its own anchors against this group, as it would be without the group.
        const RectTransform& c = *it.rect;
        const Vec2 anchorMin = c.anchorMin(), anchorMax = c.anchorMax(), sizeDelta = c.sizeDelta();
        Vec2 own{(anchorMax.x - anchorMin.x) * size.x + sizeDelta.x,
                 (anchorMax.y - anchorMin.y) * size.y + sizeDelta.y};
        it.main = controlMain ? Preferred(*it.rect, h) : (h ? own.x : own.y);
        it.cross = controlCross ? (expandCross ? innerCross : Preferred(*it.rect, !h)) : (h ? own.y : own.x);
        used += it.main;
    }
    // A line that is too long gets no negative share; it starts at the padding and runs over the
    // far end. Example: inner width 280, spacing 10 and controlled children of 50 and 80 use 140,
    // so the spare 140 gives each child 70 more when expanding.
    float spare = std::max(0.0f, innerMain - used);
    float share = expandMain ? spare / static_cast<float>(items.size()) : 0;
    float cursor = (h ? padding.left : padding.top) + (expandMain ? 0 : spare * alignMain);
    for (Item& it : items) {
        if (controlMain) {
            it.main += share;
            it.mainPos = cursor;
        } else {
            // The child keeps its size inside a slot that is larger by `share`, and the alignment
            // decides which side of it the extra falls on.
            it.mainPos = cursor + share * alignMain;
        }
        cursor += it.main + spacing + (controlMain ? 0 : share);
        it.crossPos = (h ? padding.top : padding.left) + (innerCross - it.cross) * alignCross;
    }
    for (Item& it : items) {
        RectTransform& c = *it.rect;
        float w = h ? it.main : it.cross, hgt = h ? it.cross : it.main;
        float x = h ? it.mainPos : it.crossPos, y = h ? it.crossPos : it.mainPos;
        const Vec2 pivot = c.pivot();
        // With both anchors at the parent's top-left corner, sizeDelta is the size itself, and y
        // turns negative going down. A 100 by 40 child at x 10, y 20 with a centred pivot gets
        // anchoredPosition (60, -40).
        c.SetAnchors({0, 1}, {0, 1});
        c.sizeDelta({w, hgt});
        c.anchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * hgt)});
    }
}

}  // namespace engine
