/*
 * Encodes the match room's messages and holds the two rules that seat players. The functions keep
 * no state, so the caller supplies the whole room each time. Messages made of keyed records go
 * through `Records`, the plain ones through the byte writer.
 */
#include "devserver/DevMatch.h"

#include "devserver/DevRecords.h"
#include "net/NetByteWriter.h"

namespace devserver {

int DevMatch::PlayersOf(std::int32_t fightType)
{
    switch (fightType) {
    case 2:
    case 3:
    case 17: return 2;
    case 5:
    case 6: return 4;
    default: return 0;
    }
}

// With 4 players, seats 0 and 1 give 4 / 2 = 2 on the first team and seats 2 and 3 go to the
// second; with 2 players, seat 0 faces seat 1.
std::uint8_t DevMatch::TeamOf(int seat, int players)
{
    return seat < players / 2 ? FirstTeam : SecondTeam;
}

std::vector<std::uint8_t> DevMatch::PlayersMessage(std::uint8_t slots, const std::vector<Player>& players)
{
    Records message(MatchActivityMessage);
    // The player count travels in one byte, right after the slots, and the entries follow in the
    // order of `players`.
    message.Record(1).Put(slots).Put(static_cast<std::uint8_t>(players.size()));
    for (const Player& p : players) {
        // The empty text and the zeros are fields of the entry too: leaving one out would shift
        // the rest of this player and all later ones.
        message.Put(p.playerId).Text(p.name).Text(std::string());
        message.Put(p.hero).Put(p.skin).Put(std::uint16_t{0}).Put(std::uint8_t{0});
        message.Put(static_cast<std::uint8_t>(p.locked ? 1 : 0)).Put(p.team).Put(std::uint8_t{0});
        message.Put(std::int32_t{0}).Put(std::int32_t{0}).Put(std::uint8_t{0}).Put(std::uint8_t{0}).Put(std::int32_t{0});
    }
    return message.Bytes();
}

std::vector<std::uint8_t> DevMatch::JoinMessage(std::uint8_t mapState)
{
    // Two bytes of message id and one of map state.
    game::NetByteWriter message(3);
    message.Append(BattleJoinMessage);
    message.Append(mapState);
    return message.Bytes();
}

std::vector<std::uint8_t> DevMatch::ReadyMessage(std::int32_t stage, std::int32_t seed, const std::string& name)
{
    return Records(MatchActivityMessage)
        .Record(2)
        .Put(MapStateReady)
        .Put(std::uint8_t{0})
        .Put(static_cast<std::uint16_t>(stage))
        .Put(seed)
        .Text(name)
        .Bytes();
}

std::vector<std::uint8_t> DevMatch::LeaveMessage()
{
    game::NetByteWriter message(3);
    message.Append(BattleLeaveMessage);
    message.Append(std::uint8_t{0});
    return message.Bytes();
}

std::vector<std::uint8_t> DevMatch::InviteOf(std::uint8_t fightType, std::int32_t stage, std::uint32_t inviter,
                                             const std::string& name)
{
    // The fixed fields take 2 + 1 + 4 + 4 + 2 = 13 bytes, the last two being the name's length,
    // which precedes its text.
    game::NetByteWriter message(16 + name.size());
    message.Append(InviteMessage);
    message.Append(fightType);
    message.Append(stage);
    message.Append(inviter);
    message.Append(static_cast<std::uint16_t>(name.size()));
    message.AppendText(name);
    return message.Bytes();
}

} // namespace devserver
