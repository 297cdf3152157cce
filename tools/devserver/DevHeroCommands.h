#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

// The hero simple command (type 171) as the development server answers it,
// each player's heroes' pages, weapon slot limits and rune slot mask kept
// from the sample's "heroes" on first use (every weapon page of the sample
// has its 12 slots, as at login):
//   sub-command 3 buys a weapon page, 4 a rune page: parameter 3 is the
//     page count + 256 (gold) or + 512 (money);
//   5 (money) and 6 (gold) buy the next slot of a weapon page: parameter 3
//     is the page index + its slot limit x 256; a page bought here starts
//     with 8 slots and holds at most 12;
//   8 opens rune slot s (parameter 3, 0 to 12) for every hero.
// A purchase whose count, index or limit is not the hero's as kept answers
// Stale, an unknown hero or sub-command Unknown; nothing changes then. A
// purchase answers 0 and then message 118 with the hero's record. Prices
// are not charged: the server keeps no money.
class DevHeroCommands {
public:
    static constexpr std::uint32_t HeroCommand = 171;
    static constexpr std::uint8_t Unknown = 2;
    static constexpr std::uint8_t Stale = 4;
    static constexpr int BoughtPageSlots = 8;
    static constexpr int MostSlots = 12;

    // The answer code; a purchase's messages go into `messages`.
    std::uint8_t Apply(std::uint32_t player, const nlohmann::json& sample, std::int32_t subCommand, std::int32_t heroID,
                       std::int32_t value, std::vector<std::vector<std::uint8_t>>& messages, std::string& note);

    struct Hero {
        std::uint8_t bought = 1, freeUse = 0;
        std::int32_t wins = 0;
        std::vector<std::uint8_t> weaponSlots;
        std::uint8_t runePages = 0;
    };
    struct Player {
        std::map<std::int32_t, Hero> heroes;
        std::int32_t runeSlotMask = 0;
    };
    // What the server keeps of the player (seeded from the sample).
    const Player& PlayerOf(std::uint32_t player, const nlohmann::json& sample);

private:
    std::map<std::uint32_t, Player> players_;
};

} // namespace devserver
