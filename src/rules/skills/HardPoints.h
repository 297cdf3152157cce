#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// The attach points an effect track can name on a unit. The numbers are
// stored in effect data and keep their values.
enum class HardPointLocation { None = 0, Root = 1, Head = 2, WeaponRight = 3, WeaponLeft = 4 };

// Where an effect attaches to one unit: the unit's stored position, its model
// root and the three named points below it. Skill uses fill the position and
// the root; the points are found by child name the first time they are asked
// for and found again once they have gone inactive or been destroyed.
struct HardPoints {
    static constexpr const char* HeadName = "HP_head";
    static constexpr const char* WeaponRightName = "HP_weapon_R";
    static constexpr const char* WeaponLeftName = "HP_weapon_L";

    HardPoints() = default;
    HardPoints(glm::vec3 position, engine::Transform* root, engine::Transform* head = nullptr,
               engine::Transform* weaponRight = nullptr, engine::Transform* weaponLeft = nullptr);

    glm::vec3 position{0.0f};
    engine::Ref<engine::Transform> root;
    // Found on demand, also through a shared (const) record: the prepared
    // data's records keep what was found for the next ask.
    mutable engine::Ref<engine::Transform> head;
    mutable engine::Ref<engine::Transform> weaponR;
    mutable engine::Ref<engine::Transform> weaponL;

    // Root: the root (no search); the named points: found first; None: none.
    engine::Transform* GetTransform(HardPointLocation hp) const;
    // The world position of that transform, else the stored position.
    glm::vec3 GetPosition(HardPointLocation hp) const;
    // Clears the points that have gone inactive or been destroyed and looks
    // for the missing ones among the root and its active descendants.
    void FindHardPoints() const;
};

} // namespace game
