#pragma once
#include <string>

#include "engine/core/Prefab.h"
#include "game/economy/WheelTable.h"
#include "game/scenes/ScreenLayout.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// The parts both wheels are drawn from: a segment (icon and amount on the ring's radius), how it
// shows one reward of the wheel table, and rects placed from the wheel's layout file.
class WheelPieces {
  public:
    struct RingLook {
        float iconRadius, labelRadius, iconSize;
        int fontSize;
    };
    static RingLook InnerLook(const ScreenLayout& layout);
    static RingLook OuterLook(const ScreenLayout& layout);

    // A segment root (child "Icon", child "Label") to turn to its place on the ring.
    static engine::Prefab SegmentTemplate(const std::string& ring, const RingLook& look);
    static void WriteSegment(engine::GameObject* segment, const WheelTable::SpinReward& reward,
                             const WheelTable::Segment& look);

    // The shade (fading in) and the panel (growing) a wheel's popup shows on `animationId`, with
    // its ribbon and title; answers the panel.
    static engine::Transform* Panel(engine::Transform* popupRoot, const ScreenLayout& layout,
                                    const std::string& animationId);
    static engine::RectTransform* Place(engine::Transform* parent, const std::string& name,
                                        const ScreenLayout& layout);
    // An image that takes no pointer input.
    static engine::Image* PlaceImage(engine::Transform* parent, const std::string& name,
                                     const std::string& sprite, const ScreenLayout& layout);
};
