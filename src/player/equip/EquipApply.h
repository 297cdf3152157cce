#pragma once

#include <cstdint>
#include <span>

// What the weapon message (506) and the rune message (505) write into the
// player's inventory, one function per message.
namespace game::PlayerApply {

// One entry of either message: a removal, or the new count and lock flag.
struct EquipCount {
    std::int32_t id = 0;
    bool removed = false;
    std::int32_t count = 0;
    bool lock = false;
};

// 506: per known weapon, its count and lock, or cleared when removed; an
// unknown id is skipped. Stamps the Weapon module.
void Weapons(std::span<const EquipCount> entries);

// 505: per known rune not removed, its count (it is owned from then on);
// removals change nothing. Stamps the Rune module.
void Runes(std::span<const EquipCount> entries);

} // namespace game::PlayerApply
