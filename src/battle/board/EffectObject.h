#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

// One effect row played in the scene, for the time its row gives. The effects
// subsystem installs the player; without one (headless battles) nothing
// plays, and nothing that decides the battle depends on it.
class EffectObject {
public:
    class Player {
    public:
        virtual ~Player() = default;
        virtual std::shared_ptr<EffectObject> PlayEffect(int effectID, glm::vec3 pos, engine::Transform* parent) = 0;
    };

    virtual ~EffectObject() = default;

    static void SetPlayer(Player* player);
    // Plays the row at a point, under parent or the shared effect container;
    // null when nothing plays.
    static std::shared_ptr<EffectObject> PlayEffect(int effectID, glm::vec3 pos, engine::Transform* parent = nullptr);

    // Ends the effect at once and destroys its object; nothing for an effect
    // that has already ended.
    virtual void Destroy() = 0;
    // Shows or hides an effect that still plays.
    virtual void SetActive(bool show) = 0;

private:
    static Player* player_;
};

} // namespace game
