#pragma once

namespace engine {
struct Color;
class Transform;
} // namespace engine

namespace game {

// An entry of a lobby page's vertical side menu as the lobby's menu
// animations move and colour it (the menu entry widget implements it).
class ISideMenuEntry {
public:
    virtual ~ISideMenuEntry() = default;
    // The entry's object, whose local position the animations set.
    virtual engine::Transform& EntryTransform() = 0;
    virtual void setTextColor(const engine::Color& color) = 0;
    // The back plate coloured as the selected (true) or another entry.
    virtual void setBackSpriteColor(bool isActive) = 0;
};

} // namespace game
