#pragma once
#include <string>

#include "game/scenes/PopupLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class GiftPopup;

// The frame every gift popup is built in: a shade over the board, a panel that grows in on
// "Unlock" with a ribbon and its title, a close button, the before and after panels, the video
// button with its badge, and the celebration burst. Each popup's builder fills the panels.
//
// Layout elements every gift popup's file has: "Panel", "Ribbon", "Title", "CloseButton",
// "VideoButton", "VideoBadge", and "Picture" for the main picture of each panel.
class GiftPopupKit {
  public:
    static constexpr int kSortingOrder = 13;

    struct Frame {
        engine::GameObject* root;   // the popup's own object
        engine::Transform* panel;   // scaled by the open and close animations
        engine::Transform* before;  // the offer
        engine::Transform* after;   // the reward, once granted
        engine::Button* close;
        engine::Text* title;
    };

    // The built-in places shared by every gift popup; a builder adds its own to them.
    static PopupLayout::Places CommonPlaces();
    static Frame Build(engine::Transform* uiSpace, const std::string& name, const std::string& title,
                       const PopupLayout& layout);
    // A green button with a video badge as its first child.
    static engine::Button* VideoButton(engine::Transform* parent, const std::string& name,
                                       const std::string& caption, const PopupLayout::Rect& place,
                                       const PopupLayout::Rect& badge);
    static engine::Image* Picture(engine::Transform* parent, const std::string& name,
                                  const std::string& sprite, const PopupLayout::Rect& place);
    static engine::Text* Caption(engine::Transform* parent, const std::string& name, const std::string& text,
                                 const PopupLayout::Rect& place, int fontSize);
    // Wires the shared scene references of `popup` to the frame.
    static void Wire(GiftPopup& popup, const Frame& frame, engine::GameObject* videoButton);
};
