#pragma once

#include <array>

namespace game {

// The lessons (tutorial groups of the design data) that the screens and the
// lobby play by number. A screen marks its lesson seen as it starts it, so a
// lesson that the data lacks is never seen by a player who has been there,
// even once the data has it: the numbers live here, in one list, which a test
// holds to the shipped lessons.
struct Lessons {
    static constexpr int Profile = 102;          // the profile's first own visit
    static constexpr int LocalPrepare = 103;     // the preparation screen before a battle against the computer
    static constexpr int LevelReward = 104;      // the lobby: an adventure level's special reward
    static constexpr int PvpChests = 105;        // the PvP chest screen's first visit
    static constexpr int PvpPrepare = 106;       // the preparation screen with a weapon to borrow
    static constexpr int GuildFirstVisit = 107;  // the guild list's first visit
    static constexpr int GuildButton = 108;      // the guild screen's lesson button
    static constexpr int Adventure = 109;        // the adventure page's first visit
    static constexpr int FrameTip = 110;         // the lobby: the frame around its pages

    static constexpr std::array<int, 9> Played{Profile,   LocalPrepare,    LevelReward, PvpChests, PvpPrepare,
                                               GuildFirstVisit, GuildButton, Adventure, FrameTip};
};

} // namespace game
