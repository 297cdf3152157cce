#pragma once

#include "devserver/DevMatch.h"
#include "net/FlashFrame.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// The replays the development server keeps for its players, in memory for
// the run.
//
// The header a client sends after each battle it recorded (request 77: u16
// byte count, the header) goes to the player's next of ten slots, the
// oldest replaced first, and is answered with the player's replay list
// entry (message 77: i32 0, i32 count 1, then i32 slot, u8 0 (kept), u16
// byte count, the header). A kept replay can be shared with the guild
// (simple command 329 of sub-type 44, i32 the slot) as a replay line.
//
// The battle itself: a solo battle's client uploads its replay file (request
// 61, the file as it stands) right before the header; a battle of a PvP
// search, relayed between players, is recorded by the server (WriteFile).
// The file is held for its battle's name and joins the slot whose header
// carries that name as its replay id; the simple string command 335 of
// sub-type 3 with the id is then answered by message 68 with the file, for
// the player and for anyone a shared line showed it to.
class DevReplays {
public:
    static constexpr std::uint16_t ReplayRequest = 77;
    static constexpr std::uint16_t ReplayMessage = 77;
    static constexpr std::uint16_t UploadRequest = 61;
    static constexpr std::uint16_t BattleLogMessage = 68;
    static constexpr std::uint32_t ShareSubType = 44;
    static constexpr std::size_t Slots = 10;
    // What a guild chat replay line carries of a header.
    static constexpr std::size_t MostBytes = 256;
    // A file message 68 can carry in one frame behind its id.
    static constexpr std::size_t MostFileBytes = game::FlashFrame::MaxPayload - 2;
    // The sync turn of a pass after the battle was decided.
    static constexpr std::uint16_t DecidedTurn = 0xFFFF;
    static constexpr int StepsPerSubTurn = 8;

    // What a replay file holds, as far as this server reads it.
    struct FileFacts {
        std::uint8_t fightType = 0;
        std::uint16_t stageId = 0;
        std::size_t players = 0;
        std::size_t frames = 0;
        // The team turns played: the highest sub-turn a pass was sent in
        // (its sync turn / 8) before the battle was decided.
        int rounds = 0;
    };
    // Reads a replay file (fight type, stage, seed, computer team, players,
    // then u16-counted frames of fight passes to the end); none, with the
    // reason, for bytes that are not one whole file.
    static std::optional<FileFacts> ReadFile(std::span<const std::uint8_t> file, std::string& error);
    // The replay file of a battle relayed between players, as its clients
    // would write it: no computer team, each player with its one hero (no
    // revives, rank 0 as its match listed it), then the relayed passes.
    static std::vector<std::uint8_t> WriteFile(std::uint8_t fightType, std::uint16_t stageId, std::int32_t seed,
                                               const std::vector<DevMatch::Player>& players,
                                               const std::vector<std::vector<std::uint8_t>>& frames);
    // The replay id a header carries (after its u16 version, a string of a
    // 7-bit-group length); none for a header of another version or cut short.
    static std::optional<std::string> ReplayIdOf(std::span<const std::uint8_t> header);

    struct Upload {
        bool kept = false;
        // What the server's log says of the file.
        std::string note;
    };
    // Request 61 of a player in the battle of that name. A file that is not a
    // whole replay file, or too large to send back, is refused and replaces
    // nothing.
    Upload KeepBattle(std::uint32_t player, const std::string& battleName, std::span<const std::uint8_t> file);

    // Message 77 for the header the body carries; none for a body shorter
    // than its count, or an empty header or one over 256 bytes.
    std::optional<std::vector<std::uint8_t>> Keep(std::uint32_t player, std::span<const std::uint8_t> body);
    // The header in the player's slot; null for an empty or unknown slot.
    const std::vector<std::uint8_t>* HeaderOf(std::uint32_t player, std::int32_t slot) const;
    // The slot of the player's latest header; -1 before one.
    std::int32_t LastSlotOf(std::uint32_t player) const;
    // Whether the player's kept slot has its battle.
    bool HasBattle(std::uint32_t player, std::int32_t slot) const;
    // Message 77 with every kept slot of the player (sent at its login);
    // none for a player with none.
    std::optional<std::vector<std::uint8_t>> ListOf(std::uint32_t player) const;
    // Message 68 with the battle of the kept replay of that id, whoever kept
    // it; none for an id without one.
    std::optional<std::vector<std::uint8_t>> BattleLogOf(const std::string& replayId) const;

private:
    struct Slot {
        std::vector<std::uint8_t> header;
        std::string replayId;
        std::vector<std::uint8_t> battle;
    };
    struct Kept {
        std::array<Slot, Slots> slots;
        std::size_t next = 0;
        // The last upload, until its header comes.
        std::string pendingName;
        std::vector<std::uint8_t> pending;
    };
    std::map<std::uint32_t, Kept> players_;
};

} // namespace devserver
