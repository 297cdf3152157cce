/*
 * Keeps the client's replay state in one process-wide object and converts it to and from message
 * bytes. Replay headers arrive in a list message, pass through ParseReplayData and land in
 * PersonalReplay by slot; a downloaded replay file lands in ReplayData, the same buffer the upload
 * request sends. The header writer and parser must agree field by field, and a changed layout
 * needs a new REPLAY_DATA_VERSION so that the parser turns away data of the old one.
 */
#include "battle/ManagerReplay.h"

#include "battle/FightTypes.h"
#include "battle/ReplayByteReader.h"
#include "battle/VarintString.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetByteWriter.h"

#include <algorithm>

namespace game {

ManagerReplay& ManagerReplay::Instance()
{
    static ManagerReplay instance;
    return instance;
}

// The own recording goes too, so RecordedBy gives 0 afterwards. The replay lists and the returnTo
// fields are left as they are.
void ManagerReplay::ClearReplayData()
{
    ReplayMode = false;
    ReplayData.clear();
    ReplayLog.clear();
    ReplayHeader.Clear();
    ownRecording_.clear();
    ownRecorder_ = 0;
}

// Takes a full copy of ReplayData, so it must be called after the recording is written there;
// RecordedBy later compares against that copy.
void ManagerReplay::SetOwnRecording(std::uint32_t playerID)
{
    ownRecording_ = ReplayData;
    ownRecorder_ = playerID;
}

std::uint32_t ManagerReplay::RecordedBy() const
{
    // Compared by content: whatever replaced the data since (a download, a
    // built-in log) is not this client's recording.
    return !ReplayData.empty() && ReplayData == ownRecording_ ? ownRecorder_ : 0;
}

// The field order is the one ParseReplayData reads. Ranking is not written, and the slot index is
// not part of the header either.
std::vector<std::uint8_t> ManagerReplay::WriteReplayHeader(const SingleReplay& header)
{
    NetByteWriter writer;
    writer.Append(REPLAY_DATA_VERSION);
    VarintString::Write(writer, header.ReplayID);
    writer.Append(static_cast<std::uint8_t>(header.Round));
    writer.Append(header.Time);
    writer.Append(static_cast<std::int32_t>(header.StageID));
    writer.Append(static_cast<std::uint8_t>(header.PlayerList.size()));
    for (const ReplayPlayer& player : header.PlayerList) {
        writer.Append(player.PlayerID);
        VarintString::Write(writer, player.PlayerName);
        writer.Append(static_cast<std::uint8_t>(player.TeamID));
        writer.Append(static_cast<std::uint8_t>(player.Rank));
        VarintString::Write(writer, player.GuildName);
        writer.Append(static_cast<std::int32_t>(player.MasterCount));
        // The count goes out ahead of the id and skin pairs and also bounds the loop, so the
        // reader finds exactly as many pairs as it is told.
        const int heroCount = player.WrittenHeroCount();
        writer.Append(static_cast<std::uint8_t>(heroCount));
        for (std::size_t hero = 0; hero < static_cast<std::size_t>(heroCount); ++hero) {
            writer.Append(static_cast<std::int32_t>(player.HeroID[hero]));
            writer.Append(static_cast<std::int32_t>(player.SkinIndex[hero]));
        }
    }
    return std::move(writer.Bytes());
}

std::shared_ptr<FlashBaseRequest> ManagerReplay::MakeReplayDataRequest(const SingleReplay& header)
{
    const std::vector<std::uint8_t> bytes = WriteReplayHeader(header);
    auto request = std::make_shared<FlashBaseRequest>(CMD_REPLAY_DATA);
    // The length counts the header bytes alone, not its own two bytes.
    request->WriteUInt16(static_cast<int>(bytes.size()));
    request->WriteBytes(bytes, bytes.size());
    return request;
}

std::optional<SingleReplay> ManagerReplay::ParseReplayData(std::span<const std::uint8_t> buffer)
{
    ReplayByteReader reader(buffer);
    const auto version = reader.Read<std::uint16_t>("the version");
    // Ok() is tested first so that a buffer too short to hold a version is reported as damaged at
    // the end instead of passing quietly for another version.
    if (reader.Ok() && version != REPLAY_DATA_VERSION)
        return std::nullopt;
    SingleReplay replay;
    replay.ReplayID = reader.ReadString("the replay id");
    replay.Round = reader.Read<std::uint8_t>("the round");
    replay.Time = reader.Read<std::int64_t>("the time");
    replay.StageID = reader.Read<std::int32_t>("the stage id");
    const int playerCount = reader.Read<std::uint8_t>("the player count");
    // Errors are not checked after each read; testing Ok() here stops the loop at the first
    // failure, however many players the count claims.
    for (int index = 0; reader.Ok() && index < playerCount; ++index) {
        ReplayPlayer player;
        player.PlayerID = reader.Read<std::uint32_t>("a player id");
        player.PlayerName = reader.ReadString("a player name");
        player.TeamID = reader.Read<std::uint8_t>("a player team");
        player.Rank = reader.Read<std::uint8_t>("a player rank");
        // The header carries no ranking, so -1 marks it as not given.
        player.Ranking = -1;
        player.GuildName = reader.ReadString("a guild name");
        player.MasterCount = reader.Read<std::int32_t>("a master count");
        const int heroCount = reader.Read<std::uint8_t>("a hero count");
        // Must come before the hero loop, which uses the count to index HeroID and SkinIndex.
        // Fail() clears Ok(), so the loop is skipped, the player is not added and the whole header
        // is rejected.
        if (reader.Ok() && heroCount > ReplayPlayer::MaxHeroes)
            reader.Fail("a player with " + std::to_string(heroCount) + " heroes");
        for (std::size_t hero = 0; reader.Ok() && hero < static_cast<std::size_t>(heroCount); ++hero) {
            player.HeroID[hero] = reader.Read<std::int32_t>("a hero id");
            player.SkinIndex[hero] = reader.Read<std::int32_t>("a hero skin");
        }
        if (reader.Ok())
            replay.AddPlayer(std::move(player));
    }
    if (!reader.Ok()) {
        // The text other clients of the game log for a damaged header.
        Log::Warn("Replay格式不同 ({0})", reader.Error());
        return std::nullopt;
    }
    return replay;
}

// The slot comes from the caller because the header does not hold it. If parsing fails, an entry
// already in that slot stays. A new entry is appended unsorted; ProcessReplayList does the
// ordering.
void ManagerReplay::SetReplayData(int index, std::span<const std::uint8_t> buffer)
{
    std::optional<SingleReplay> replay = ParseReplayData(buffer);
    if (!replay)
        return;
    replay->index = index;
    auto slot = std::find_if(PersonalReplay.begin(), PersonalReplay.end(),
                             [index](const SingleReplay& entry) { return entry.index == index; });
    if (slot != PersonalReplay.end())
        *slot = std::move(*replay);
    else
        PersonalReplay.push_back(std::move(*replay));
}

void ManagerReplay::DelReplayData(int index)
{
    std::erase_if(PersonalReplay, [index](const SingleReplay& entry) { return entry.index == index; });
}

bool ManagerReplay::CheckViewMode(int fightType) { return FightTypes::CheckViewMode(fightType); }

void ManagerReplay::ProcessReplayList(FlashResponseBase& message)
{
    message.ReadC_Int(); // not used
    // An entry takes at least its slot index and deleted flag.
    const int count = message.CapCount(message.ReadC_Int(), 5);
    for (int entry = 0; entry < count; ++entry) {
        // The cap above counts only the smallest entries, while headers take more. With 20 bytes
        // left it allows 4 entries, but one with a 10-byte header uses 5 + 2 + 10 = 17 and leaves
        // 3, too few for another.
        if (message.BytesLeft() < 5) {
            Log::Warn("replay list ends after {0} of the {1} entries it claims", entry, count);
            break;
        }
        const int index = message.ReadC_Int();
        const bool deleted = message.ReadC_BYTE() != 0;
        // The player keeps ten replays, in slots 0 to 9.
        const bool known = index >= 0 && index < ClientPrefs::ReplaySlots;
        // A deletion ends after its flag, with no length or header behind it, so the next entry
        // starts right here.
        if (deleted) {
            if (known)
                DelReplayData(index);
            else
                Log::Warn("replay list entry for slot {0} dropped: the slots are 0 to {1}", index,
                          ClientPrefs::ReplaySlots - 1);
            continue;
        }
        const int length = message.ReadC_WORD();
        // With a wrong length the start of the next entry is unknown, so the loop ends instead of
        // skipping one entry. Entries already applied stay and are still sorted.
        if (length > message.BytesLeft()) {
            Log::Warn("replay list entry {0} claims {1} bytes, {2} are left; the rest of the list is dropped", index,
                      length, message.BytesLeft());
            break;
        }
        // Read before the slot is checked: an entry for an unknown slot must still have its bytes
        // consumed, or the next entry would be read from the middle of this header.
        const auto header = message.ReadC_Bin(length).value_or(std::vector<std::uint8_t>{});
        if (!known) {
            Log::Warn("replay list entry for slot {0} dropped: the slots are 0 to {1}", index,
                      ClientPrefs::ReplaySlots - 1);
            continue;
        }
        SetReplayData(index, header);
    }
    // Newest first; stable, so entries of one time keep their order.
    std::stable_sort(PersonalReplay.begin(), PersonalReplay.end(),
                     [](const SingleReplay& a, const SingleReplay& b) { return a.Time > b.Time; });
}

void ManagerReplay::ProcessBattleDownloadLog(FlashResponseBase& message)
{
    const auto& bytes = message.GetBuffer();
    // Clamped so that the start iterator never lies past the end: position 12 in a 10-byte buffer
    // gives 10, and the replay data becomes empty.
    const auto start = static_cast<std::size_t>(std::min<int>(message.Position(), static_cast<int>(bytes.size())));
    ReplayData.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

std::shared_ptr<FlashBaseRequest> ManagerReplay::MakeBattleUploadRequest() const
{
    auto request = std::make_shared<FlashBaseRequest>(CMD_BATTLE_UPLOAD_LOG);
    // The replay exists only here until the server has it: a reconnect
    // while it goes sends it again.
    request->autoResend = true;
    request->WriteBytes(ReplayData, ReplayData.size());
    return request;
}

std::string ManagerReplay::BattleLogPath(std::string_view name)
{
    // The character ranges are spelled out, so the result does not depend on the locale. "stage_7"
    // gives "asset/battlereplay/stage_7"; "../x" is refused for its dots and slash.
    const bool allowed = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    if (!allowed) {
        Log::Error("battle log name \"{0}\" refused: use letters, digits, '_' and '-' only", name);
        return {};
    }
    return std::string(BattleLogFolder) + std::string(name);
}

} // namespace game
