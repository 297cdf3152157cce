/*
 * Reads a replay file and writes it out again as a built-in battle log: a new head made from the
 * recorded set-up, then the recorded frames unchanged, each behind its length.
 */
#include "battle-sim/BattleLogWriter.h"

#include "battle/ReplayFile.h"
#include "battle/VarintString.h"
#include "net/NetByteWriter.h"

#include <limits>

namespace game::sim {

std::vector<std::uint8_t> BattleLogWriter::FromReplay(std::span<const std::uint8_t> replayFile, std::string& error)
{
    ReplayFile replay;
    if (!ReplayFile::Read(replayFile, replay, error))
        return {};
    const ReplayBattleSetup& setup = replay.Setup;
    NetByteWriter out;
    out.Append<std::int32_t>(setup.FightType);
    out.Append<std::int32_t>(setup.StageID);
    out.Append<std::int32_t>(setup.RandSeed);
    out.Append<std::uint16_t>(static_cast<std::uint16_t>(setup.PlayerList.size()));
    // The log is played as one of its teams and the stage's computer players
    // are added for the other, so only whether there are any is written.
    out.Append<std::uint8_t>(setup.AITeam != 0 ? 1 : 0);
    for (const ReplayPlayer& player : setup.PlayerList) {
        out.Append<std::uint32_t>(player.PlayerID);
        VarintString::Write(out, player.PlayerName);
        out.Append<std::uint8_t>(static_cast<std::uint8_t>(player.TeamID));
        // Unused slots are written too, so each player entry holds exactly MaxHeroes pairs of hero
        // and skin and needs no count in front.
        for (std::size_t hero = 0; hero < ReplayPlayer::MaxHeroes; ++hero) {
            out.Append<std::int32_t>(player.HeroID[hero]);
            out.Append<std::int32_t>(player.SkinIndex[hero]);
        }
        out.Append<std::int32_t>(player.Rank);
    }
    for (const std::vector<std::uint8_t>& frame : replay.Frames) {
        // The length goes out as a u16, so 65535 bytes is the longest frame that fits; 65536 would
        // be written as 0 and throw off the reading of everything after it. One such frame gives
        // up the whole log.
        if (frame.size() > std::numeric_limits<std::uint16_t>::max()) {
            error = "a frame of " + std::to_string(frame.size()) + " bytes does not fit a battle log";
            return {};
        }
        out.Append<std::uint16_t>(static_cast<std::uint16_t>(frame.size()));
        out.AppendBytes(frame.data(), frame.size());
    }
    return out.Bytes();
}

} // namespace game::sim
