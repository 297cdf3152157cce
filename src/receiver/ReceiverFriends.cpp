/*
 * Decodes the messages about friends, recommended players, rankings, player profiles and the two
 * lobby counts. Handlers copy the fields into plain PlayerApply records and hand those over to be
 * applied, except for the lobby counts, which go straight into VyrGlobal. The reader is a cursor,
 * so fields must be read in exactly the order they were sent: one read skipped or swapped shifts
 * everything after it. Panels are marked dirty after the new data has been applied, so that a
 * redraw finds it in place.
 */
#include "receiver/NetReceiverGlobal.h"

#include "core/Log.h"
#include "net/FlashResponseBase.h"
#include "receiver/ReceiverPanels.h"
#include "player/social/ManagerRank.h"
#include "player/social/SocialApply.h"
#include "player/social/SinglePlayer.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/VyrGlobal.h"

#include <limits>
#include <vector>

namespace game {

namespace {

// The inner read takes the text's 16-bit length, the outer one then takes that many bytes. A
// failed read yields an empty text, so callers cannot tell it from a text that was sent empty.
std::string ReadText(FlashResponseBase& reader) { return reader.ReadC_String(reader.ReadC_WORD()).value_or(""); }

// The least bytes of a top-rank entry of message 301: its fixed fields and
// three empty texts.
constexpr int TopRankEntryBytes = 4 + 4 + 2 + 4 + 1 + 4 + 4 + 4 + 4 + 2 + 2;
// A top hero of message 384: hero id and wins.
constexpr int TopHeroBytes = 8;

} // namespace

// Each keyed record becomes one entry, with the key as the player id. The entries are collected
// first and applied in one call, so the profile and the panel are updated once per message and not
// once per friend.
void NetReceiverGlobal::OnGetFriend(FlashResponseBase& reader)
{
    std::vector<PlayerApply::FriendEntry> entries;
    ReadKeyedRecords(reader, [&reader, &entries](std::int32_t key, int flag) {
        PlayerApply::FriendEntry entry;
        entry.playerID = static_cast<std::uint32_t>(key);
        entry.removed = flag != 0;
        // A removal carries nothing beyond its key and flag. Reading the fields for it would eat
        // into the record that follows.
        if (!entry.removed) {
            entry.relation = reader.ReadC_Int();
            entry.heroID = reader.ReadC_DWORD();
            entry.weapon = reader.ReadC_DWORD();
            entry.mapServer = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            entry.map = reader.ReadC_DWORD();
            entry.name = ReadText(reader);
            entry.guildName = ReadText(reader);
            entry.rankScore = reader.ReadC_DWORD();
            entry.masterCount = reader.ReadC_DWORD();
            entry.weaponCanUse = reader.ReadC_BYTE() == 1;
            entry.config = reader.ReadC_DWORD();
            entry.state = reader.ReadC_DWORD();
            entry.wyVip = reader.ReadC_Int();
            entry.socialUID = ReadText(reader);
        }
        entries.push_back(std::move(entry));
    });
    // Asked once, before the entries are applied, so that Friends and the refresh below act on the
    // same answer.
    const bool shown = ReceiverPanels::IsActive("Panel_friend");
    QXOrvoGamePlugin::updateUserProfile(PlayerApply::Friends(entries, shown));
    if (shown) ReceiverPanels::MarkDirty({"Panel_friend"});
}

// Holds a single player, with neither key nor count in front. The layout is not that of a friend
// record: relation, map, guild name and state are absent, so the two cannot share a reading
// routine.
void NetReceiverGlobal::OnGetFriendReCommend(FlashResponseBase& reader)
{
    PlayerApply::RecommendEntry entry;
    entry.playerID = reader.ReadC_DWORD();
    entry.heroID = reader.ReadC_DWORD();
    entry.weapon = reader.ReadC_DWORD();
    entry.name = ReadText(reader);
    entry.rankScore = reader.ReadC_DWORD();
    entry.weaponCanUse = reader.ReadC_BYTE() == 1;
    entry.wyVip = reader.ReadC_Int();
    const bool shown = ReceiverPanels::IsActive("Panel_friend");
    PlayerApply::Recommendation(entry, shown);
    if (shown) ReceiverPanels::MarkDirty({"Panel_friend"});
}

// The leading byte chooses the form: 1 brings the top list, while with another value nothing more
// is read and just the player info panel is refreshed.
void NetReceiverGlobal::OnRankRange(FlashResponseBase& reader)
{
    if (reader.ReadC_BYTE() == 1) {
        // Without the list (no rank screen has asked yet) the message is dropped whole.
        if (ManagerRank::Instance().GetRankList(ManagerRank::RankType::TopRank1v1) == nullptr) return;
        // CapCount gets the least size of an entry, 4+4+2+4+1+4+4+4+4+2+2 = 35 bytes, so 3 entries
        // need at least 105. The capped count bounds both the reserve and the loop; a field added
        // to the loop must be added to that sum too.
        const int count = reader.CapCount(reader.ReadC_BYTE(), TopRankEntryBytes);
        std::vector<PlayerApply::TopRankEntry> entries;
        entries.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            PlayerApply::TopRankEntry entry;
            entry.position = reader.ReadC_Int();
            entry.playerID = reader.ReadC_DWORD();
            entry.name = ReadText(reader);
            entry.heroID = reader.ReadC_DWORD();
            // The score is one byte wide in this message, whereas the friend messages send it as
            // four.
            entry.rankScore = static_cast<std::uint8_t>(reader.ReadC_BYTE());
            entry.rankWins = reader.ReadC_Int();
            entry.masterCount = reader.ReadC_Int();
            entry.pastRank = reader.ReadC_Int();
            entry.wyVip = reader.ReadC_Int();
            entry.socialUID = ReadText(reader);
            entry.guildName = ReadText(reader);
            // Positions count from 0 on the wire and from 1 on screen: the
            // largest i32 has no next number.
            if (entry.position == std::numeric_limits<std::int32_t>::max()) {
                Log::Warn("OnRankRange: position {0} of player {1} is out of range; dropped", entry.position,
                          entry.playerID);
                // Skipped only after all its fields were read, so the next entry still starts at
                // the right byte.
                continue;
            }
            entries.push_back(std::move(entry));
        }
        PlayerApply::TopRank(entries);
        // The dereference relies on the null check at the start of this branch.
        QXOrvoGamePlugin::updateUserProfile(*ManagerRank::Instance().GetRankList(ManagerRank::RankType::TopRank1v1));
    }
    ReceiverPanels::MarkDirty({"Panel_Playerinfo"});
}

void NetReceiverGlobal::OnGetPlayerInfo(FlashResponseBase& reader)
{
    PlayerApply::ProfileAnswer answer;
    answer.playerID = reader.ReadC_DWORD();
    // A profile for a player the asking list does not hold is dropped unread.
    if (!PlayerApply::ProfileAnswerWanted(answer.playerID)) return;
    answer.freeWins = reader.ReadC_DWORD();
    answer.freeKillHero = reader.ReadC_DWORD();
    answer.freeKillMinion = reader.ReadC_DWORD();
    answer.seasonHigh = reader.ReadC_DWORD();
    answer.lifeHigh = reader.ReadC_DWORD();
    answer.rankWins = reader.ReadC_DWORD();
    answer.rankKillHero = reader.ReadC_DWORD();
    answer.rankKillMinion = reader.ReadC_DWORD();
    answer.masterCount = reader.ReadC_DWORD();
    answer.pastRank = reader.ReadC_DWORD();
    // The count is sent as 32 bits, so it is capped by the 8 bytes of each pair before it sizes
    // the reserve.
    const int heroes = reader.CapCount(reader.ReadC_DWORD(), TopHeroBytes);
    answer.topHeroes.reserve(static_cast<std::size_t>(heroes));
    for (int i = 0; i < heroes; ++i) {
        // Read in its own statement because C++ does not fix the order in which arguments are
        // evaluated. With both reads inside the call, hero and wins could change places.
        const std::uint32_t hero = reader.ReadC_DWORD();
        answer.topHeroes.emplace_back(hero, reader.ReadC_DWORD());
    }
    answer.heroFreeRank = reader.ReadC_DWORD();
    PlayerApply::PlayerProfile(answer);
    // The same answer can be showing on either panel, so each is checked for itself and a closed
    // one is left alone.
    if (ReceiverPanels::IsActive("Panel_Playerinfo")) ReceiverPanels::MarkDirty({"Panel_Playerinfo"});
    if (ReceiverPanels::IsActive("Panel_guild")) ReceiverPanels::MarkDirty({"Panel_guild"});
}

void NetReceiverGlobal::OnUpdateOnlineData(FlashResponseBase& reader)
{
    // Kept as sent, 0 and negatives too: the screens that divide by them guard themselves.
    VyrGlobal& global = VyrGlobal::Instance();
    global.RankNum = reader.ReadC_Int();
    global.Rank2Num = reader.ReadC_Int();
    ReceiverPanels::MarkDirty({"Panel_lobby"});
}

} // namespace game
