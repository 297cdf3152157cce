#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 1: a hero's equipment for the battle, from the preparation screen.
//
//   u16 unit id; u8 skill count, u16 each; u8 weapon count, u16 each;
//   u32 rent weapon; u32 rent friend; u8 rune count, u16 each.
//
// A list that is not given goes out with count 0. On receipt the first 2
// skills, 12 weapons and 13 runes are kept; surplus entries are read and
// dropped, missing ones are 0.
struct HeroSetPass {
    static constexpr FightPassType Type = FightPassType::HeroSet;
    static constexpr std::size_t SkillCount = 2;
    static constexpr std::size_t WeaponCount = 12;
    static constexpr std::size_t RuneCount = 13;

    std::uint16_t unitID = 0;
    std::optional<std::array<std::uint16_t, SkillCount>> skills;
    std::optional<std::array<std::uint16_t, WeaponCount>> weapons;
    std::uint32_t rentWeapon = 0;
    std::uint32_t rentFriend = 0;
    std::optional<std::array<std::uint16_t, RuneCount>> runes;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<HeroSetPass> Read(FlashResponseBase& frame);

    friend bool operator==(const HeroSetPass&, const HeroSetPass&) = default;
};

} // namespace game
