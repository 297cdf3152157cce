#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

// The match room's messages as the development server sends them: the
// room's players (73 key 1), the join (74), the start of the battle (73
// key 2 with map state 5), the leave (75) and a friend's invitation (72).
class DevMatch {
public:
    static constexpr std::uint16_t SearchRequest = 57;
    static constexpr std::uint16_t LeaveRequest = 56;
    // A friend invited to a duel (55), a 2v2 team (63) or a weapon hunt (49);
    // the invitation's acceptance (50) and a member's hero lock (59).
    static constexpr std::uint16_t DuelInviteRequest = 55;
    static constexpr std::uint16_t TeamInviteRequest = 63;
    static constexpr std::uint16_t LegendInviteRequest = 49;
    static constexpr std::uint16_t AcceptInviteRequest = 50;
    static constexpr std::uint16_t LockHeroRequest = 59;
    // A friend weapon hunt's member settles on a hero (not yet locked).
    static constexpr std::uint16_t ChooseHeroRequest = 74;
    static constexpr std::uint16_t InviteMessage = 72;
    static constexpr std::uint16_t MatchActivityMessage = 73;
    static constexpr std::uint16_t BattleJoinMessage = 74;
    static constexpr std::uint16_t BattleLeaveMessage = 75;
    static constexpr std::uint8_t MapStateMatch = 3;
    // A friend room: its members choose and lock their heroes.
    static constexpr std::uint8_t MapStateChar = 4;
    static constexpr std::uint8_t MapStateReady = 5;
    // The sample stage of every PvP match, 1v1 and 2v2: its script places
    // the heroes of team 1's players against those of team 2's, each side
    // before its two towers, and a side whose two towers are down loses.
    static constexpr std::int32_t DuelStage = 12001;
    // The two sides of a PvP match; the players of a co-op room (a friend
    // or guild weapon hunt) all stand on the first, against the stage's monsters.
    static constexpr std::uint8_t FirstTeam = 1;
    static constexpr std::uint8_t SecondTeam = 2;
    // The fight type of a friend duel, whose room seats the two on opposite sides.
    static constexpr std::int32_t FriendDuel = 1;

    struct Player {
        std::uint32_t playerId = 0;
        std::string name;
        std::uint16_t hero = 0;
        std::uint8_t skin = 0;
        bool locked = false;
        std::uint8_t team = FirstTeam;
    };

    // How many players a search of the fight type waits for: 2 for the 1v1
    // types (2, 3, the challenge event's 17), 4 for the 2v2 types (5, 6), 0
    // for a type no search takes.
    static int PlayersOf(std::int32_t fightType);
    // The side of the player at `seat` (from 0) of a match of `players`:
    // the first half stands on team 1, the second on team 2.
    static std::uint8_t TeamOf(int seat, int players);
    static std::vector<std::uint8_t> PlayersMessage(std::uint8_t slots, const std::vector<Player>& players);
    static std::vector<std::uint8_t> JoinMessage(std::uint8_t mapState);
    // Map state 5: no computer team, the stage, the seed and the battle's name.
    static std::vector<std::uint8_t> ReadyMessage(std::int32_t stage, std::int32_t seed, const std::string& name);
    static std::vector<std::uint8_t> LeaveMessage();
    // u8 fight type, i32 stage, u32 the inviting player, its name.
    static std::vector<std::uint8_t> InviteOf(std::uint8_t fightType, std::int32_t stage, std::uint32_t inviter,
                                              const std::string& name);
};

} // namespace devserver
