#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class Transform;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// The small bar over a unit on the board: a hit-point fill with a shield
// fill behind it, the hit points as a number, and a frame whose look tells
// the local player's own hero, an ally and an enemy apart. The widgets are
// set by the bar template of the board screen; an operation that needs a
// missing widget does nothing.
class HPHandler : public engine::Component {
public:
    // The atlas of the side looks' sprites.
    static constexpr const char* kAtlas = "art/atlas/battle.json";

    engine::UILabel* damageLabel = nullptr;
    engine::UISprite* hpBar = nullptr;
    engine::UISprite* shieldBar = nullptr;
    engine::UISprite* hpRoot = nullptr;

    // Both fills measured against the larger of maxHP and hit points plus
    // shield, so the shield shows as the part past the hit points.
    void SetHP(int maxHP, int curHP, int shield);
    void SetHp(int hp);
    void SetATK(int atk);
    // isMe only matters for a unit of the local player's team.
    void SetHPTeam(bool isMyTeam, bool isMe);
    // A bar as wide as the frame per cell of the unit, from the same left edge.
    // The target stands on the board: its position is brought into UI space
    // through `project` (the screen that made the bar sets it); without one
    // the world point is taken as a UI point.
    void SetAnchor(engine::Transform* targetObject, int volume);
    std::function<glm::vec3(const glm::vec3&)> project;
    void SetWidth(float /*width*/) {}
    void SetActive(bool active);
    void Destroy();
};

} // namespace game
