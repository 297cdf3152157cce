/*
 * Checks, stores and hands back replays by player, joining two parts that arrive separately: the
 * battle file and the header that names it. KeepBattle parks a file that ReadFile accepts; Keep
 * writes the header into the player's ring of slots and moves the parked file in when the ids
 * agree. The upload has to come first, since nothing joins a file to a header already kept. An
 * empty header marks a free slot, which the lookups rely on. BattleLogOf searches the slots of all
 * players, while the other lookups stay with one.
 */
#include "devserver/DevReplays.h"

#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <algorithm>
#include <utility>

namespace devserver {

namespace {

// A received fight pass: u16 id 7, u32 sender, u16 serial, u16 turn, u16 type.
constexpr std::uint16_t FightPassId = 7;
constexpr int PassHead = 12;
// The turn follows the id, sender and serial: 2 + 4 + 2 = 8. With turn and type behind them the
// head is 12 bytes.
constexpr int PassTurnAt = 8;

// The pairs only borrow their headers, so these must stay in place during the call. Keep admits at
// most MostBytes per header, which fits the u16 count.
std::vector<std::uint8_t> ListMessage(const std::vector<std::pair<std::int32_t, const std::vector<std::uint8_t>*>>& kept)
{
    game::NetByteWriter message(16);
    message.Append(DevReplays::ReplayMessage);
    message.Append(std::int32_t{0});
    message.Append(static_cast<std::int32_t>(kept.size()));
    for (const auto& [slot, header] : kept) {
        message.Append(slot);
        message.Append(std::uint8_t{0});
        message.Append(static_cast<std::uint16_t>(header->size()));
        message.AppendBytes(header->data(), header->size());
    }
    return std::move(message.Bytes());
}

// Past one player entry of a replay file: u32 id, u16-counted name, u8 team,
// u8 rank, u8 heroes (two at most: i32 id, u8 skin, u8 revives each), u8
// tower revives.
bool SkipPlayer(game::NetByteReader& reader, std::string& why)
{
    constexpr int HeroBytes = 6;
    std::uint32_t id = 0;
    std::uint16_t nameBytes = 0;
    std::uint8_t team = 0, rank = 0, heroes = 0, towerRevives = 0;
    // Set ahead of the reads so that the early returns below carry this reason; only a wrong hero
    // count replaces it.
    why = "is cut short";
    if (!reader.Read(id) || !reader.Read(nameBytes) || reader.Left() < nameBytes)
        return false;
    reader.Skip(nameBytes);
    if (!reader.Read(team) || !reader.Read(rank) || !reader.Read(heroes))
        return false;
    if (heroes > 2) {
        why = "has " + std::to_string(heroes) + " heroes";
        return false;
    }
    // Two heroes need 12 bytes here; the test comes before the skip so that the reader is not
    // moved past the end.
    if (reader.Left() < heroes * HeroBytes)
        return false;
    reader.Skip(heroes * HeroBytes);
    return reader.Read(towerRevives);
}

} // namespace

std::optional<DevReplays::FileFacts> DevReplays::ReadFile(std::span<const std::uint8_t> file, std::string& error)
{
    auto reader = ReaderOf(file);
    FileFacts facts;
    std::int32_t seed = 0;
    std::uint8_t computerTeam = 0, players = 0;
    if (!reader.Read(facts.fightType) || !reader.Read(facts.stageId) || !reader.Read(seed) ||
        !reader.Read(computerTeam) || !reader.Read(players)) {
        error = "its head is cut short";
        return std::nullopt;
    }
    for (std::uint8_t player = 0; player < players; ++player) {
        if (!SkipPlayer(reader, error)) {
            // SkipPlayer left the end of the sentence in error, so this gives, for example,
            // "player 2 of 2 is cut short".
            error = "player " + std::to_string(player + 1) + " of " + std::to_string(players) + " " + error;
            return std::nullopt;
        }
    }
    facts.players = players;
    // Frames run to the last byte without a count of their own; a file that ends right after its
    // players is accepted with 0 frames.
    while (reader.Left() > 0) {
        std::uint16_t length = 0;
        if (!reader.Read(length) || reader.Left() < length) {
            error = "frame " + std::to_string(facts.frames + 1) + " runs past the end of the file";
            return std::nullopt;
        }
        const int at = reader.Position();
        std::uint16_t id = 0, turn = 0;
        // A second reader limited to this frame keeps a short frame from taking its id or turn out
        // of the next one. The outer reader stays at the frame's start until the skip below.
        auto pass = ReaderOf(file.subspan(static_cast<std::size_t>(at), length));
        pass.Read(id);
        // Reading the id already consumed 2 of the 8 bytes before the turn.
        pass.Skip(PassTurnAt - 2);
        if (length < PassHead || id != FightPassId || !pass.Read(turn)) {
            error = "frame " + std::to_string(facts.frames + 1) + " is no fight pass";
            return std::nullopt;
        }
        // Turn 43 gives 43 / 8 = 5, and turns 0 to 7 give 0. The decided mark has to be left out:
        // 65535 / 8 = 8191 would outdo any real turn.
        if (turn != DecidedTurn)
            facts.rounds = std::max(facts.rounds, turn / StepsPerSubTurn);
        reader.Skip(length);
        ++facts.frames;
    }
    return facts;
}

// Has to write the layout that ReadFile and SkipPlayer read, field for field, so a change to one
// needs the other. Player and frame counts go out as u8 and u16 sizes, so at most 255 players and
// 65535 bytes a frame fit; frames are copied as given, without a check that they are fight passes.
std::vector<std::uint8_t> DevReplays::WriteFile(std::uint8_t fightType, std::uint16_t stageId, std::int32_t seed,
                                                const std::vector<DevMatch::Player>& players,
                                                const std::vector<std::vector<std::uint8_t>>& frames)
{
    game::NetByteWriter file(64);
    file.Append(fightType);
    file.Append(stageId);
    file.Append(seed);
    file.Append(std::uint8_t{0});
    file.Append(static_cast<std::uint8_t>(players.size()));
    for (const DevMatch::Player& player : players) {
        file.Append(player.playerId);
        file.Append(static_cast<std::uint16_t>(player.name.size()));
        file.AppendText(player.name);
        file.Append(player.team);
        file.Append(std::uint8_t{0});
        // Hero 0 means none: the count is then 0 and the six hero bytes are left out, as
        // SkipPlayer expects.
        file.Append(static_cast<std::uint8_t>(player.hero != 0 ? 1 : 0));
        if (player.hero != 0) {
            file.Append(static_cast<std::int32_t>(player.hero));
            file.Append(player.skin);
            file.Append(std::uint8_t{0});
        }
        file.Append(std::uint8_t{0});
    }
    for (const auto& frame : frames) {
        file.Append(static_cast<std::uint16_t>(frame.size()));
        file.AppendBytes(frame.data(), frame.size());
    }
    return std::move(file.Bytes());
}

std::optional<std::string> DevReplays::ReplayIdOf(std::span<const std::uint8_t> header)
{
    auto reader = ReaderOf(header);
    std::uint16_t version = 0;
    if (!reader.Read(version) || version != 1)
        return std::nullopt;
    // The length in 7-bit groups, the lowest first.
    std::uint32_t length = 0;
    // The high bit says that another group follows. Bytes AC 02 give 44 + (2 << 7) = 300. A sixth
    // group would shift by 35, past the 32 bits of length, and is refused.
    for (int shift = 0;; shift += 7) {
        std::uint8_t group = 0;
        if (shift > 28 || !reader.Read(group))
            return std::nullopt;
        length |= static_cast<std::uint32_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0)
            break;
    }
    // Compared unsigned and before the cast to int below, so a huge length is refused here instead
    // of turning negative.
    if (length > static_cast<std::uint32_t>(reader.Left()))
        return std::nullopt;
    // An empty id is still a readable header, unlike nullopt; Keep treats the two alike.
    if (length == 0)
        return std::string();
    return reader.ReadText(static_cast<int>(length));
}

DevReplays::Upload DevReplays::KeepBattle(std::uint32_t player, const std::string& battleName,
                                          std::span<const std::uint8_t> file)
{
    Upload upload;
    if (file.size() > MostFileBytes) {
        upload.note = "a replay of " + std::to_string(file.size()) + " bytes, over the " +
                      std::to_string(MostFileBytes) + " one download can carry; not kept";
        return upload;
    }
    std::string error;
    const std::optional<FileFacts> facts = ReadFile(file, error);
    if (!facts) {
        upload.note = "a replay that is not a whole replay file (" + error + "); not kept";
        return upload;
    }
    // Reached only by an accepted file, so a refusal leaves the earlier pending one in place. This
    // may create the player's entry before any header, which is why the lookups test for empty
    // headers too.
    Kept& kept = players_[player];
    kept.pendingName = battleName;
    kept.pending.assign(file.begin(), file.end());
    upload.kept = true;
    upload.note = "the replay of " + battleName + " (stage " + std::to_string(facts->stageId) +
                  ", fight type " + std::to_string(facts->fightType) + ", " + std::to_string(facts->frames) +
                  " passes, " + std::to_string(facts->rounds) + " rounds)";
    return upload;
}

std::optional<std::vector<std::uint8_t>> DevReplays::Keep(std::uint32_t player, std::span<const std::uint8_t> body)
{
    auto reader = ReaderOf(body);
    std::uint16_t length = 0;
    // A zero length is refused because an empty header would read as a free slot. Bytes beyond the
    // count are ignored.
    if (!reader.Read(length) || length == 0 || length > MostBytes || body.size() < 2u + length)
        return std::nullopt;
    Kept& kept = players_[player];
    const std::size_t index = kept.next;
    // The index wraps from 9 to 0, so the eleventh header overwrites the first.
    kept.next = (kept.next + 1) % Slots;
    Slot& slot = kept.slots[index];
    slot.header.assign(body.begin() + 2, body.begin() + 2 + length);
    slot.replayId = ReplayIdOf(slot.header).value_or(std::string());
    // A reused slot may still hold the battle of the replay it had before, which must not pass for
    // the new one.
    slot.battle.clear();
    // An empty id never matches, even against an empty pending name. Without a match the upload
    // stays pending for a later header.
    if (!slot.replayId.empty() && slot.replayId == kept.pendingName) {
        slot.battle = std::move(kept.pending);
        kept.pending.clear();
        kept.pendingName.clear();
    }
    return ListMessage({{static_cast<std::int32_t>(index), &slot.header}});
}

const std::vector<std::uint8_t>* DevReplays::HeaderOf(std::uint32_t player, std::int32_t slot) const
{
    const auto found = players_.find(player);
    if (found == players_.end() || slot < 0 || slot >= static_cast<std::int32_t>(Slots))
        return nullptr;
    // The pointer returned leads into the slot itself, so its content changes once Keep comes
    // round to that slot again.
    const std::vector<std::uint8_t>& header = found->second.slots[static_cast<std::size_t>(slot)].header;
    return header.empty() ? nullptr : &header;
}

std::int32_t DevReplays::LastSlotOf(std::uint32_t player) const
{
    const auto found = players_.find(player);
    if (found == players_.end())
        return -1;
    // Adding Slots before subtracting keeps the unsigned value from wrapping: next 0 gives 9. For
    // a player with no header yet, slot 9 is empty and the answer is -1.
    const auto slot = static_cast<std::int32_t>((found->second.next + Slots - 1) % Slots);
    return HeaderOf(player, slot) ? slot : -1;
}

bool DevReplays::HasBattle(std::uint32_t player, std::int32_t slot) const
{
    const auto found = players_.find(player);
    // HeaderOf has to come first: it proves that the player exists and the slot is in range before
    // found is dereferenced.
    return HeaderOf(player, slot) && !found->second.slots[static_cast<std::size_t>(slot)].battle.empty();
}

std::optional<std::vector<std::uint8_t>> DevReplays::ListOf(std::uint32_t player) const
{
    const auto found = players_.find(player);
    if (found == players_.end())
        return std::nullopt;
    std::vector<std::pair<std::int32_t, const std::vector<std::uint8_t>*>> kept;
    // Entries go out in slot order, not by age; once the ring has wrapped, the newest may stand
    // before older ones.
    for (std::size_t index = 0; index < Slots; ++index)
        if (!found->second.slots[index].header.empty())
            kept.emplace_back(static_cast<std::int32_t>(index), &found->second.slots[index].header);
    if (kept.empty())
        return std::nullopt;
    return ListMessage(kept);
}

std::optional<std::vector<std::uint8_t>> DevReplays::BattleLogOf(const std::string& replayId) const
{
    if (replayId.empty())
        return std::nullopt;
    for (const auto& [player, kept] : players_) {
        for (const Slot& slot : kept.slots) {
            // Several players may keep the same id, so a slot without its battle is passed over
            // and the search goes on. The first battle found, by ascending player number, is sent.
            if (slot.replayId != replayId || slot.battle.empty())
                continue;
            game::NetByteWriter message(2 + slot.battle.size());
            message.Append(BattleLogMessage);
            message.AppendBytes(slot.battle.data(), slot.battle.size());
            return std::move(message.Bytes());
        }
    }
    return std::nullopt;
}

} // namespace devserver
