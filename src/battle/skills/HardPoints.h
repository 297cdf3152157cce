#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

// Where an effect attaches to one unit. Skill uses fill the position and the
// root; the other points stay empty.
struct HardPoints {
    glm::vec3 position{0.0f};
    engine::Transform* root = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* weaponR = nullptr;
    engine::Transform* weaponL = nullptr;
};

} // namespace game
