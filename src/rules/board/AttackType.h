#pragma once

namespace game {

// A normal attack is the action of a unit's skill slot 0; every other skill use
// and every reflected hit is a skill hit.
enum class AttackType { Attack = 0, Skill = 1 };

enum class DamageType { Physical = 0, Magic = 1, Real = 2, Max = 3 };

} // namespace game
