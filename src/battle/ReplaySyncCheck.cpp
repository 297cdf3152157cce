#include "battle/ReplaySyncCheck.h"

#include "battle/FightPassType.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace game {

namespace {

// The received form of a fight pass (docs/replay-format.md).
constexpr std::size_t PlayerOffset = 2;
constexpr std::size_t TurnOffset = 8;
constexpr std::size_t TypeOffset = 10;
constexpr std::size_t HeadSize = 12;
// The turn sync's payload: u16 turn, u16 flags, then for a full sync i32 check value.
constexpr std::size_t SyncFlagsOffset = HeadSize + 2;
constexpr std::size_t SyncValueOffset = HeadSize + 4;

std::uint16_t U16(const std::vector<std::uint8_t>& frame, std::size_t at)
{
    return static_cast<std::uint16_t>(frame[at] | (frame[at + 1] << 8));
}

std::uint32_t U32(const std::vector<std::uint8_t>& frame, std::size_t at)
{
    return static_cast<std::uint32_t>(frame[at]) | (static_cast<std::uint32_t>(frame[at + 1]) << 8) |
           (static_cast<std::uint32_t>(frame[at + 2]) << 16) | (static_cast<std::uint32_t>(frame[at + 3]) << 24);
}

struct Sync {
    int turn = -1;
    bool full = false;
    std::int32_t value = 0;
};

} // namespace

bool ReplaySyncCheck::Check(const std::vector<std::vector<std::uint8_t>>& frames, std::string& error)
{
    int highestTurn = -1;
    std::map<std::uint32_t, Sync> lastSync;
    // The first full sync of each turn: the player and its value.
    std::map<int, std::pair<std::uint32_t, std::int32_t>> fullSyncs;
    for (const auto& frame : frames) {
        if (frame.size() < HeadSize)
            continue;
        const std::uint32_t player = U32(frame, PlayerOffset);
        const int turn = U16(frame, TurnOffset);
        const bool isSync = U16(frame, TypeOffset) == static_cast<std::uint16_t>(FightPassType::Switch);
        // The queue drops a player's pass of an earlier turn than one it has
        // seen, so none is ever recorded.
        if (player != 0 && turn < highestTurn) {
            error = fmt::format("damaged replay file: turn {0}: a {1} of player {2} comes after turn {3}, out of order",
                                turn, isSync ? "sync" : "pass", player, highestTurn);
            return false;
        }
        highestTurn = std::max(highestTurn, turn);
        // The server syncs no one: a sync of its own is ignored when played.
        if (!isSync || player == 0 || frame.size() < SyncFlagsOffset + 2)
            continue;
        Sync sync;
        sync.turn = U16(frame, HeadSize);
        sync.full = U16(frame, SyncFlagsOffset) != 0;
        if (sync.full) {
            if (frame.size() < SyncValueOffset + 4)
                continue;
            sync.value = static_cast<std::int32_t>(U32(frame, SyncValueOffset));
        }
        // A sync is stamped with the turn it syncs when it is queued.
        if (sync.turn != turn) {
            error = fmt::format("damaged replay file: turn {0}: a sync of player {1} names turn {2}", turn, player,
                                sync.turn);
            return false;
        }
        Sync& last = lastSync[player];
        if (sync.turn < last.turn) {
            error = fmt::format("damaged replay file: turn {0}: player {1} syncs it after turn {2}, out of order",
                                sync.turn, player, last.turn);
            return false;
        }
        if (sync.turn == last.turn) {
            if (sync.full != last.full) {
                error = fmt::format("damaged replay file: turn {0}: player {1} has both a short and a full sync",
                                    sync.turn, player);
                return false;
            }
            if (sync.full && sync.value != last.value) {
                error = fmt::format("damaged replay file: turn {0}: two full syncs of player {1} disagree ({2}, then {3})",
                                    sync.turn, player, last.value, sync.value);
                return false;
            }
            // The same sync twice changes nothing when played.
            continue;
        }
        last = sync;
        if (!sync.full)
            continue;
        const auto [first, added] = fullSyncs.try_emplace(sync.turn, player, sync.value);
        if (!added && first->second.second != sync.value) {
            error = fmt::format("damaged replay file: turn {0}: the full syncs of players {1} and {2} disagree ({3}, {4})",
                                sync.turn, first->second.first, player, first->second.second, sync.value);
            return false;
        }
    }
    return true;
}

} // namespace game
