/*
 * Turns the sample's "topRank" section and one recorded fight into messages: the rank list with
 * the player's own rank, a profile, the master fight listing and the fight itself. Load and
 * LoadMasterFight fill separate members, and a fault in either leaves the earlier values standing;
 * the message builders are const and just read them. The order of ranked_ is the ranking, and
 * MasterFights takes its first two entries as the fight's sides. The listing names the fight by
 * MasterFightId, the id BattleLogOf expects back.
 */
#include "devserver/DevProfile.h"

#include "devserver/DevRecords.h"
#include "devserver/DevReplays.h"
#include "net/NetByteWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

namespace devserver {

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;
using game::NetByteWriter;

// The statistics of message 384 by their fixture names, in its order.
constexpr const char* StatisticNames[] = {"freeWins", "freeKillHero", "freeKillMinion", "seasonHigh", "lifeHigh",
                                          "rankWins", "rankKillHero", "rankKillMinion", "masterCount", "lastPosition"};

// Reads an optional field: a missing key succeeds and leaves value as it was, so callers that need
// the field test contains first. A value that is present has to be an integer from 0 to T's
// maximum, even where T is signed. For a u8 field 255 passes and 256 is refused.
template <class T>
bool Number(const Json& object, const char* key, T& value, std::string& error)
{
    const auto found = object.find(key);
    if (found == object.end())
        return true;
    if (!found->is_number_integer() || found->get<std::int64_t>() < 0 ||
        found->get<std::int64_t>() > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        error = std::string("topRank: \"") + key + "\" is not a number from 0 to " +
                std::to_string(static_cast<std::int64_t>(std::numeric_limits<T>::max()));
        return false;
    }
    value = static_cast<T>(found->get<std::int64_t>());
    return true;
}

} // namespace

bool DevProfile::Load(const Json& sample, std::string& error)
{
    const auto section = sample.find("topRank");
    // A sample without the section is no fault: it empties the ranking and leaves a loaded master
    // fight alone.
    if (section == sample.end()) {
        ranked_.clear();
        positions_.clear();
        return true;
    }
    // find on a JSON value that is not an object returns its end, so this lookup can come before
    // the is_object test. In the condition below, the end test has to come before players is
    // dereferenced.
    const auto players = section->find("players");
    if (!section->is_object() || players == section->end() || !players->is_array() ||
        players->size() > MostRanked) {
        error = "topRank is not an object with a list \"players\" of at most 255 players";
        return false;
    }
    std::vector<Ranked> ranked;
    std::map<std::uint32_t, std::int32_t> positions;
    for (const Json& entry : *players) {
        Ranked player;
        // contains guards both fields: Number would pass over a missing id, and operator[] on a
        // const JSON object has no defined result for a missing key.
        if (!entry.is_object() || !entry.contains("playerID") || !Number(entry, "playerID", player.id, error) ||
            player.id == 0 || !entry.contains("name") || !entry["name"].is_string()) {
            // Number has already written the reason if a value was bad; the general text covers
            // the other cases. This relies on the caller passing error in empty.
            if (error.empty())
                error = "topRank: a player without a player id above 0 or a name";
            return false;
        }
        player.name = entry["name"].get<std::string>();
        if (auto guild = entry.find("guild"); guild != entry.end() && guild->is_string())
            player.guild = guild->get<std::string>();
        if (!Number(entry, "skin", player.skin, error) || !Number(entry, "rankScore", player.rankScore, error) ||
            !Number(entry, "rankWins", player.rankWins, error) ||
            !Number(entry, "masterCount", player.masterCount, error) ||
            !Number(entry, "lastPosition", player.lastPosition, error) ||
            !Number(entry, "freeHero", player.freeHero, error))
            return false;
        // One value is pushed per name, 0 for a missing one, so each statistic keeps its place in
        // the profile message. rankWins, masterCount and lastPosition are read a second time here,
        // as the rank list uses the named fields.
        for (const char* name : StatisticNames) {
            std::uint32_t value = 0;
            if (!Number(entry, name, value, error))
                return false;
            player.statistics.push_back(value);
        }
        if (auto heroes = entry.find("topHeroes"); heroes != entry.end()) {
            if (!heroes->is_array()) {
                error = "topRank: \"topHeroes\" of " + player.name + " is not a list of [hero, wins]";
                return false;
            }
            for (const Json& hero : *heroes) {
                // The size test comes before the two elements are touched. In parsed JSON, 3
                // counts as unsigned while -3 and 3.0 do not.
                if (!hero.is_array() || hero.size() != 2 || !hero[0].is_number_unsigned() ||
                    !hero[1].is_number_unsigned()) {
                    error = "topRank: \"topHeroes\" of " + player.name + " is not a list of [hero, wins]";
                    return false;
                }
                player.topHeroes.emplace_back(hero[0].get<std::uint32_t>(), hero[1].get<std::uint32_t>());
            }
        }
        // This has to run before the push_back, while the size is still this player's index: the
        // third player gets position 2.
        positions[player.id] = static_cast<std::int32_t>(ranked.size());
        ranked.push_back(std::move(player));
    }
    // Applied after the list, so "own" replaces a listed player's position. It can also give one
    // to a player outside the list, such as position 300.
    if (auto own = section->find("own"); own != section->end()) {
        std::uint32_t id = 0;
        std::int32_t position = 0;
        if (!own->is_object() || !Number(*own, "playerID", id, error) || !Number(*own, "position", position, error) ||
            id == 0) {
            if (error.empty())
                error = "topRank: \"own\" is not an object with a player id above 0 and a position";
            return false;
        }
        positions[id] = position;
    }
    ranked_ = std::move(ranked);
    positions_ = std::move(positions);
    return true;
}

// Looks at the listed players alone. One known just through "own" has a rank position but no
// profile, which matches ProfileOf.
bool DevProfile::Knows(std::uint32_t player) const
{
    return std::any_of(ranked_.begin(), ranked_.end(), [player](const Ranked& r) { return r.id == player; });
}

// The list message is built even for an empty ranking, with a count of 0. The second message
// follows only for a player who has a position.
std::vector<Bytes> DevProfile::RankMessages(std::uint32_t player) const
{
    NetByteWriter range(16 + 64 * ranked_.size());
    range.Append(RankRangeMessage);
    range.Append(std::uint8_t{1});
    // Load's limit on the list keeps this count within one byte.
    range.Append(static_cast<std::uint8_t>(ranked_.size()));
    for (std::size_t i = 0; i < ranked_.size(); ++i) {
        const Ranked& r = ranked_[i];
        // Positions count from 0, as in positions_, so the list and the player's own rank agree
        // unless "own" replaced the position.
        range.Append(static_cast<std::int32_t>(i));
        range.Append(r.id);
        AppendText(range, r.name);
        range.Append(r.skin);
        range.Append(r.rankScore);
        range.Append(r.rankWins);
        range.Append(r.masterCount);
        range.Append(r.lastPosition);
        // These two fields are the same for each player, but they have to be written: the guild is
        // read after them.
        range.Append(std::int32_t{0});
        AppendText(range, "");
        AppendText(range, r.guild);
    }
    std::vector<Bytes> messages{range.Bytes()};
    if (const auto own = positions_.find(player); own != positions_.end()) {
        // 11 is the message id (2), the byte 1 (1), the player id (4) and the position (4).
        NetByteWriter rank(11);
        rank.Append(RankMessage);
        rank.Append(std::uint8_t{1});
        rank.Append(player);
        rank.Append(own->second);
        messages.push_back(rank.Bytes());
    }
    return messages;
}

std::optional<Bytes> DevProfile::ProfileOf(std::uint32_t player) const
{
    const auto found =
        std::find_if(ranked_.begin(), ranked_.end(), [player](const Ranked& r) { return r.id == player; });
    if (found == ranked_.end())
        return std::nullopt;
    NetByteWriter out(64 + 8 * found->topHeroes.size());
    out.Append(PlayerInfoMessage);
    out.Append(player);
    // The statistics go out without a count, so their number and order have to stay those of
    // StatisticNames. The heroes vary in number and carry a u32 count.
    for (std::uint32_t value : found->statistics)
        out.Append(value);
    out.Append(static_cast<std::uint32_t>(found->topHeroes.size()));
    for (const auto& [hero, wins] : found->topHeroes) {
        out.Append(hero);
        out.Append(wins);
    }
    out.Append(found->freeHero);
    return out.Bytes();
}

bool DevProfile::LoadMasterFight(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the master fight " + path;
        return false;
    }
    // Message 68 carries the fight in one frame: a larger file could be
    // listed but never sent. Reading stops one byte past what fits, so a path
    // to an endless file (a device) ends too.
    std::vector<std::uint8_t> bytes(DevReplays::MostFileBytes + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early, which is the normal case. gcount tells
    // how many bytes arrived, and the buffer is cut to them.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    // An empty masterFight_ means "no fight loaded" to MasterFights and BattleLogOf, so an empty
    // file cannot be taken.
    if (bytes.empty()) {
        error = "the master fight " + path + " is empty";
        return false;
    }
    if (bytes.size() > DevReplays::MostFileBytes) {
        error = "the master fight " + path + " is over the " + std::to_string(DevReplays::MostFileBytes) +
                " bytes one download can carry";
        return false;
    }
    const std::optional<DevReplays::FileFacts> facts = DevReplays::ReadFile(bytes, error);
    if (!facts) {
        // The right side is built in full before it is assigned, so the reason ReadFile left in
        // error survives at the end of the new text.
        error = "the master fight " + path + " is not a replay file: " + error;
        return false;
    }
    masterFight_ = std::move(bytes);
    // The listing sends the rounds as one byte, so a fight of 300 rounds is stated as 255.
    masterRounds_ = static_cast<std::uint8_t>(std::min(facts->rounds, 255));
    return true;
}

Bytes DevProfile::MasterFights() const
{
    NetByteWriter out(128);
    out.Append(MasterFightMessage);
    if (masterFight_.empty()) {
        out.Append(std::int32_t{0});
        return out.Bytes();
    }
    // An index and a replay: two items.
    out.Append(std::int32_t{2});
    out.Append(std::int32_t{1});
    AppendText(out, MasterFightId);
    for (std::size_t side = 0; side < 2; ++side) {
        // Names, scores and guilds come from the ranking, not from the fight file. With one ranked
        // player, side 0 shows that player and side 1 is "Blue" with zeros and no guild.
        const Ranked* player = side < ranked_.size() ? &ranked_[side] : nullptr;
        AppendText(out, player ? player->name : (side == 0 ? "Red" : "Blue"));
        // The zero is typed because a conditional takes a common type from both branches: a plain
        // 0 would widen a u8 to int, and the field would take more bytes.
        out.Append(player ? player->rankScore : std::uint8_t{0});
        out.Append(static_cast<std::uint32_t>(side + 1));
        out.Append(std::uint8_t{0});
        out.Append(static_cast<std::int32_t>(side));
        AppendText(out, player ? player->guild : std::string());
        out.Append(player ? player->masterCount : std::int32_t{0});
    }
    out.Append(masterRounds_);
    return out.Bytes();
}

std::optional<Bytes> DevProfile::BattleLogOf(const std::string& id) const
{
    if (masterFight_.empty() || id != MasterFightId)
        return std::nullopt;
    // The file's bytes follow the two-byte message id as they were loaded: a file of 1000 bytes
    // makes a message of 1002.
    NetByteWriter out(2 + masterFight_.size());
    out.Append(BattleLogMessage);
    out.AppendBytes(masterFight_.data(), masterFight_.size());
    return out.Bytes();
}

} // namespace devserver
