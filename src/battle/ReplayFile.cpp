/*
 * Converts a recorded battle to and from bytes: Write and Read share the replay file layout, while
 * ReadBattleLog takes a different one with wider fields. In all of them the head and the player
 * list come first and the frames fill the rest. Both readers go through a ReplayByteReader, which
 * yields zeros once it has failed, so they can check after a group of fields instead of after each
 * one.
 */
#include "battle/ReplayFile.h"

#include "battle/ReplayByteReader.h"
#include "core/Log.h"
#include "net/NetByteWriter.h"

#include <limits>

namespace game {

// Read must mirror every field here in order and width. The self index and a player's guild name,
// ranking and master count are not written, so Read derives the first and leaves the others at
// their defaults.
std::vector<std::uint8_t> ReplayFile::Write(const ReplayBattleSetup& setup,
                                            const std::vector<std::vector<std::uint8_t>>& frames)
{
    NetByteWriter writer;
    writer.Append(static_cast<std::uint8_t>(setup.FightType));
    writer.Append(static_cast<std::uint16_t>(setup.StageID));
    writer.Append(static_cast<std::int32_t>(setup.RandSeed));
    writer.Append(static_cast<std::uint8_t>(setup.AITeam));

    std::vector<const ReplayPlayer*> players;
    for (const ReplayPlayer& player : setup.PlayerList) {
        // Computer players are dropped; AITeam is what lets a replay add them again. The list is
        // filtered first because the count goes before the entries.
        if (player.PlayerID != 0)
            players.push_back(&player);
    }
    writer.Append(static_cast<std::uint8_t>(players.size()));
    for (const ReplayPlayer* player : players) {
        writer.Append(player->PlayerID);
        // The length field is 16 bits: a longer name is cut rather than
        // written whole behind a wrapped length, which would shift every
        // field after it.
        const std::string_view name =
            std::string_view(player->PlayerName).substr(0, std::numeric_limits<std::uint16_t>::max());
        writer.Append(static_cast<std::uint16_t>(name.size()));
        writer.AppendText(name);
        writer.Append(static_cast<std::uint8_t>(player->TeamID));
        writer.Append(static_cast<std::uint8_t>(player->Rank));
        // Heroes (7, 0) are written as one entry, but (0, 7) as two, so that the second hero keeps
        // its slot.
        const int heroCount = player->WrittenHeroCount();
        writer.Append(static_cast<std::uint8_t>(heroCount));
        for (std::size_t hero = 0; hero < static_cast<std::size_t>(heroCount); ++hero) {
            writer.Append(static_cast<std::int32_t>(player->HeroID[hero]));
            writer.Append(static_cast<std::uint8_t>(player->SkinIndex[hero]));
            writer.Append(static_cast<std::uint8_t>(player->RebornCount[hero]));
        }
        writer.Append(static_cast<std::uint8_t>(player->TowerRebornCount));
    }

    for (const auto& frame : frames) {
        // The frame is skipped with its length: a wrapped length would make the reader take the
        // middle of this frame for the start of the next.
        if (frame.size() > std::numeric_limits<std::uint16_t>::max()) {
            Log::Error("a recorded frame of {0} bytes does not fit the replay file; left out", frame.size());
            continue;
        }
        writer.Append(static_cast<std::uint16_t>(frame.size()));
        writer.AppendBytes(frame.data(), frame.size());
    }
    return std::move(writer.Bytes());
}

bool ReplayFile::Read(std::span<const std::uint8_t> bytes, ReplayFile& file, std::string& error)
{
    ReplayByteReader reader(bytes);
    // Filled apart from the caller's file, which is assigned only once the head and all players
    // were read.
    ReplayFile read;
    read.Setup.FightType = reader.Read<std::uint8_t>("the fight type");
    read.Setup.StageID = reader.Read<std::uint16_t>("the stage id");
    read.Setup.RandSeed = reader.Read<std::int32_t>("the random seed");
    read.Setup.AITeam = reader.Read<std::uint8_t>("the computer team");
    const int playerCount = reader.Read<std::uint8_t>("the player count");
    for (int index = 0; reader.Ok() && index < playerCount; ++index) {
        ReplayPlayer player;
        player.PlayerID = reader.Read<std::uint32_t>("a player id");
        player.PlayerName = reader.ReadShortString("a player name");
        player.TeamID = reader.Read<std::uint8_t>("a player team");
        player.Rank = reader.Read<std::uint8_t>("a player rank");
        const int heroCount = reader.Read<std::uint8_t>("a hero count");
        // Must come before the loop, since the hero arrays hold only MaxHeroes entries and the
        // count comes from the data.
        if (reader.Ok() && heroCount > ReplayPlayer::MaxHeroes)
            reader.Fail("a player with " + std::to_string(heroCount) + " heroes");
        for (std::size_t hero = 0; reader.Ok() && hero < static_cast<std::size_t>(heroCount); ++hero) {
            player.HeroID[hero] = reader.Read<std::int32_t>("a hero id");
            player.SkinIndex[hero] = reader.Read<std::uint8_t>("a hero skin");
            player.RebornCount[hero] = reader.Read<std::uint8_t>("a hero revive count");
        }
        player.TowerRebornCount = reader.Read<std::uint8_t>("a tower revive count");
        // Neither value is in the data; a recorded player is always given as locked and fully
        // loaded.
        player.isLock = true;
        player.Loading = 100;
        if (!reader.Ok())
            break;
        // The first player is watched as, unless a recorded viewer follows.
        if (read.Setup.SelfIndex < 0 || player.TeamID == 0)
            read.Setup.SelfIndex = static_cast<int>(read.Setup.PlayerList.size());
        // SelfIndex was taken from the list size before this push, so it is this player's index.
        // Teams 1, 2, 0 give 0, then no change, then 2; with several viewers the last one wins.
        read.Setup.PlayerList.push_back(std::move(player));
    }
    if (!reader.Ok()) {
        error = "damaged replay file: " + reader.Error();
        return false;
    }
    // Reading frames cannot fail the reader: a recording cut off within its frames still loads,
    // with the frames that are there.
    read.Frames = reader.ReadFrames();
    file = std::move(read);
    return true;
}

bool ReplayFile::ReadBattleLog(std::span<const std::uint8_t> bytes, int team, ReplayFile& file, std::string& error)
{
    ReplayByteReader reader(bytes);
    ReplayFile read;
    read.Setup.FightType = reader.Read<std::int32_t>("the fight type");
    read.Setup.StageID = reader.Read<std::int32_t>("the stage id");
    read.Setup.RandSeed = reader.Read<std::int32_t>("the random seed");
    const int playerCount = reader.Read<std::uint16_t>("the player count");
    const bool computerPlayers = reader.Read<std::uint8_t>("the computer flag") != 0;
    for (int index = 0; reader.Ok() && index < playerCount; ++index) {
        ReplayPlayer player;
        player.PlayerID = reader.Read<std::uint32_t>("a player id");
        player.PlayerName = reader.ReadString("a player name");
        player.TeamID = reader.Read<std::uint8_t>("a player team");
        // This layout has no hero count: both slots are present for every player, an empty one as
        // hero id 0. Revive counts are absent and stay 0.
        for (std::size_t hero = 0; hero < ReplayPlayer::MaxHeroes; ++hero) {
            player.HeroID[hero] = reader.Read<std::int32_t>("a hero id");
            player.SkinIndex[hero] = reader.Read<std::int32_t>("a hero skin");
        }
        player.Rank = reader.Read<std::int32_t>("a player rank");
        player.isLock = true;
        player.Loading = 100;
        if (!reader.Ok())
            break;
        // If several players are on the team, the last one is watched as; if none is, SelfIndex
        // stays -1 and the log still loads.
        if (player.TeamID == team)
            read.Setup.SelfIndex = static_cast<int>(read.Setup.PlayerList.size());
        read.Setup.PlayerList.push_back(std::move(player));
    }
    if (!reader.Ok()) {
        error = "damaged battle log: " + reader.Error();
        return false;
    }
    // The log only says whether computers take part, so their side follows from the viewer's:
    // watched as team 1 they are team 2, watched as any other team they are team 1.
    if (computerPlayers)
        read.Setup.AITeam = team == 1 ? 2 : 1;
    read.Frames = reader.ReadFrames();
    file = std::move(read);
    return true;
}

} // namespace game
