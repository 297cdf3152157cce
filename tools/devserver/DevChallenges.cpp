/*
 * Runs challenge events as a small state machine over a table of rows grouped by event. Load fills
 * the table, Handle joins an event or collects from it, Record counts a finished match, and
 * Message writes table and player state out for the client. These last three keep nothing
 * themselves: they work on the State passed in, which the caller gets from Of. A run goes from
 * join through recorded matches to the completed bit, and collecting the event reward frees the
 * player to join again.
 */
#include "devserver/DevChallenges.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRecords.h"

#include <sstream>

namespace devserver {

namespace {

// These keys share one key space with the event groups in the message. They lie above MostGroup,
// so no group can collide with them.
constexpr std::int32_t JoinedKey = 102;
constexpr std::int32_t SpecialKey = 104;
constexpr std::int32_t RewardKey = 105;
constexpr std::int32_t CompletedKey = 106;
constexpr std::int32_t MostGroup = 100;

} // namespace

// Builds the groups aside and swaps them in at the end, so a failed load keeps the earlier table.
// A table with a header and no rows succeeds but leaves Loaded false.
bool DevChallenges::Load(const std::string& challengeCsv, std::string& error)
{
    std::istringstream lines(challengeCsv);
    std::vector<std::string> header;
    if (!csv::ReadHeader(lines, "challenge", header, error))
        return false;
    const char* names[] = {"id", "group", "flag", "CostType0", "CostType1", "CostCount0", "CostCount1", "spr_type"};
    int columns[std::size(names)] = {};
    // Only id and group are required; for the other names a missing column leaves the index
    // negative and loading goes on.
    for (std::size_t i = 0; i < std::size(names); ++i)
        if ((columns[i] = csv::Column(header, names[i])) < 0 && i < 2) {
            error = std::string("the challenge table has no column ") + names[i];
            return false;
        }
    std::map<std::int32_t, std::vector<Row>> groups;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = csv::Fields(line);
        std::int32_t values[std::size(names)] = {};
        bool read = true;
        for (std::size_t i = 0; i < std::size(names); ++i)
            read = read && csv::Number(csv::Field(fields, columns[i]), values[i]);
        // Group 0 is refused because a joined value of 0 means no event.
        if (!read || values[1] < 1 || values[1] > MostGroup) {
            error = "the challenge table has a row that is no challenge: " + line;
            return false;
        }
        Row row;
        row.id = values[0];
        row.flag = values[2];
        row.costType[0] = values[3];
        row.costType[1] = values[4];
        row.costCount[0] = values[5];
        row.costCount[1] = values[6];
        row.specialType = values[7];
        // Rows keep their file order, and that order carries meaning: a row's position in its
        // group is the win count its special reward needs.
        groups[values[1]].push_back(row);
    }
    groups_ = std::move(groups);
    return true;
}

bool DevChallenges::Joined(std::uint32_t player) const
{
    // Looks the player up without creating a state, which Of would do.
    const auto found = states_.find(player);
    return found != states_.end() && found->second.joined != 0;
}

bool DevChallenges::Handles(std::uint32_t subType) const
{
    return subType == JoinSubType || subType == CollectSubType || subType == SpecialRewardSubType;
}

DevChallenges::Outcome DevChallenges::Handle(State& state, std::uint32_t subType, std::int32_t p1, std::int32_t p2,
                                             const Pay& pay) const
{
    // The code starts as NoData, so the refusals below that set only a note answer 1.
    Outcome out;
    const auto group = groups_.find(p1);
    const std::string event = "event " + std::to_string(p1);
    if (group == groups_.end() || group->second.empty()) {
        out.note = event + " is none of the challenge table's";
        return out;
    }
    // Entry flag and prices of the whole event come from its first row; later rows count for their
    // id and special reward.
    const Row& first = group->second.front();
    switch (subType) {
    case JoinSubType: {
        if (state.joined != 0) {
            out.note = "joins " + event + " while in event " + std::to_string(state.joined);
            return out;
        }
        // This adds a zero entry even when the join is then refused; Message sends 0 for a missing
        // entry too, so the client sees no difference.
        std::uint16_t& bought = state.bought[p1];
        if (p2 == FreeEntry) {
            // The free entry needs the flag's lowest bit and no earlier entry, so a paid entry
            // uses it up as well.
            if ((first.flag & FirstFreeFlag) == 0 || bought != 0) {
                out.note = "asks a free entry of " + event + ", which has none left";
                return out;
            }
        } else {
            int slot = -1;
            for (int i = 0; i < 2; ++i)
                if (first.costType[i] > 0 && first.costType[i] == p2)
                    slot = i;
            if (slot < 0) {
                out.note = "pays " + event + " with price type " + std::to_string(p2) + ", none of its prices";
                return out;
            }
            // Payment comes after the other refusals, so a refused join costs nothing. The payer's
            // own code goes to the client unchanged.
            if (const std::uint8_t shortCode = pay(p2, first.costCount[slot]); shortCode != 0) {
                out.code = shortCode;
                out.note = "cannot pay " + std::to_string(first.costCount[slot]) + " of price type " + std::to_string(p2);
                return out;
            }
        }
        ++bought;
        state.joined = static_cast<std::uint32_t>(p1);
        state.wins = 0;
        state.losses = 0;
        out.code = Done;
        out.note = "joins " + event + (p2 == FreeEntry ? " for free" : " paying price type " + std::to_string(p2));
        return out;
    }
    case CollectSubType:
        if (state.joined != static_cast<std::uint32_t>(p1)) {
            out.note = "collects " + event + ", which is not the joined one";
            return out;
        }
        if (state.rewardCollected.GetBit(p1)) {
            out.code = Collected;
            out.note = "collects " + event + " again";
            return out;
        }
        if (!state.completed.GetBit(p1)) {
            out.code = NotReached;
            out.note = "collects " + event + " before it completed";
            return out;
        }
        // Clearing the completed bit lets a later run of this event count matches again, since
        // Record skips an event whose bit is set.
        state.rewardCollected.SetBit(p1, true);
        state.completed.SetBit(p1, false);
        state.joined = 0;
        out.code = Done;
        out.note = "collects the reward of " + event + ", which ends";
        return out;
    case SpecialRewardSubType: {
        // The check for a negative row comes before the cast to size_t, which would turn -1 into a
        // huge index.
        if (p2 < 0 || p2 >= static_cast<std::int32_t>(group->second.size()) ||
            group->second[static_cast<std::size_t>(p2)].specialType <= 0) {
            out.note = "collects a special reward of " + event + " row " + std::to_string(p2) + ", which has none";
            return out;
        }
        const std::int32_t id = group->second[static_cast<std::size_t>(p2)].id;
        // The bit is indexed by row id, not by position, and nothing here clears it, so a special
        // reward is given once per player across runs. It is tested before the joined event, so a
        // repeat answers 8 even after the event was left.
        if (state.specialCollected.GetBit(id)) {
            out.code = Collected;
            out.note = "collects the special reward of row " + std::to_string(id) + " again";
            return out;
        }
        // Row 0 needs no win and row 3 needs three wins in the current run.
        if (state.joined != static_cast<std::uint32_t>(p1) || state.wins < p2) {
            out.code = NotReached;
            out.note = "collects the special reward of row " + std::to_string(id) + " before reaching it";
            return out;
        }
        state.specialCollected.SetBit(id, true);
        out.code = Done;
        out.note = "collects the special reward of row " + std::to_string(id);
        return out;
    }
    default:
        out.note = "simple command " + std::to_string(subType) + " is no challenge command";
        return out;
    }
}

void DevChallenges::Record(State& state, bool won) const
{
    // With no event joined the key is 0, which Load never lets in, so the match is ignored.
    const auto group = groups_.find(static_cast<std::int32_t>(state.joined));
    if (group == groups_.end() || state.completed.GetBit(group->first))
        return;
    if (won)
        ++state.wins;
    else
        ++state.losses;
    // A group of 13 rows completes at 12 wins, or at the third loss. A group of one row completes
    // with its first match, won or lost.
    const int lastRow = static_cast<int>(group->second.size()) - 1;
    if (state.wins >= lastRow || state.losses >= MostLosses)
        state.completed.SetBit(group->first, true);
}

std::vector<std::uint8_t> DevChallenges::Message(const State& state) const
{
    Records message(ChallengeMessage);
    for (const auto& [group, rows] : groups_) {
        // Safe on any group, because Load creates one only by adding a row to it.
        const Row& first = rows.front();
        const auto bought = state.bought.find(group);
        message.Record(group)
            .Put(std::uint8_t{1})
            .Put(bought == state.bought.end() ? std::uint16_t{0} : bought->second)
            .Put(std::int32_t{0})
            .Put(std::int32_t{0});
        for (int slot = 0; slot < 2; ++slot)
            message.Put(static_cast<std::uint16_t>(first.costType[slot] > 0 ? first.costType[slot] : 0))
                .Put(std::int32_t{0})
                .Put(first.costCount[slot]);
    }
    message.Record(JoinedKey).Put(state.joined).Put(state.wins).Put(state.losses);
    message.Record(SpecialKey).Bits(state.specialCollected);
    message.Record(RewardKey).Bits(state.rewardCollected);
    message.Record(CompletedKey).Bits(state.completed);
    return message.Bytes();
}

} // namespace devserver
