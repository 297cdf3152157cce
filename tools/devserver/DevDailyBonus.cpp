/*
 * Grants daily bonuses by walking each player through a group's list of days, one entry per claim.
 * Parse fills the days of each group and SetProgress a player's last reached day and next entry;
 * Claim needs both and advances the entry. An accepted claim appends two messages, the player's
 * new progress and then the rewards, while a refused one changes nothing and appends none. The
 * messages are built byte by byte, low byte first.
 */
#include "devserver/DevDailyBonus.h"

#include "devserver/DevCsv.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace devserver {

namespace {

// The table's own log type of a daily-bonus grant in message 372.
constexpr std::int32_t DailyBonusLog = 2;
// Rewards are read from columns numbered 0 to 4, such as rewardtype0 to rewardtype4.
constexpr int MaxRewards = 5;

void Append32(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    // Shifting the unsigned form keeps negative values simple: -1 becomes four 0xFF bytes.
    const auto word = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

void Append16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    // 372 is 0x0174 and goes out as 0x74, 0x01.
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

bool DevDailyBonus::Load(const std::string& path, std::string& error)
{
    return csv::LoadTable(path, "daily-bonus", error,
                          [this](const std::string& text, std::string& why) { return Parse(text, why); });
}

bool DevDailyBonus::Parse(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::vector<std::string> header;
    if (!csv::ReadHeader(lines, "daily-bonus", header, error))
        return false;
    auto column = [&header](const std::string& name) { return csv::Column(header, name); };
    const int group = column("group"), day = column("day");
    if (group < 0 || day < 0) {
        error = "the daily-bonus table has no group or day column";
        return false;
    }
    std::map<std::int32_t, std::vector<Day>> read;
    std::string line;
    int row = 1;
    while (std::getline(lines, line)) {
        ++row;
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = csv::Fields(line);
        auto field = [&fields](int at) { return csv::Field(fields, at); };
        std::int32_t groupId = 0;
        Day entry;
        // An empty group or day passes as 0; only text that is not a number fails the load.
        if (!csv::Number(field(group), groupId) || !csv::Number(field(day), entry.day)) {
            error = "daily-bonus table row " + std::to_string(row) + ": group or day is not a number";
            return false;
        }
        for (int k = 0; k < MaxRewards; ++k) {
            std::int32_t type = 0, id = 0, count = 0;
            const std::string n = std::to_string(k);
            // A reward column the header lacks reads as 0, so the check below drops that reward
            // instead of failing the table.
            if (!csv::Number(field(column("rewardtype" + n)), type) || !csv::Number(field(column("rewardid" + n)), id) ||
                !csv::Number(field(column("rewardnum" + n)), count)) {
                error = "daily-bonus table row " + std::to_string(row) + ": reward " + n + " is not numbers";
                return false;
            }
            // The type travels as one byte, so a value of 256 or more would be cut to another
            // type. A day left without rewards is still kept, so the entries after it hold their
            // index.
            if (type > 0 && type < 256 && count > 0)
                entry.rewards.push_back({static_cast<std::uint8_t>(type), id, count});
        }
        // Entries stay in file order and are not sorted by day; a player's nextIndex counts in
        // this order, so reordering a group's rows changes what is claimed next.
        read[groupId].push_back(std::move(entry));
    }
    // The old table stays in use unless every row has parsed.
    days_ = std::move(read);
    return true;
}

void DevDailyBonus::SetProgress(std::uint32_t player, const nlohmann::json& groups)
{
    std::map<std::int32_t, Progress>& progress = players_[player];
    // The new section replaces the player's progress instead of merging with it, and anything but
    // an array leaves the player with no groups.
    progress.clear();
    if (!groups.is_array())
        return;
    for (const nlohmann::json& group : groups) {
        // On a value that is not an object, find returns end(), so searching before the is_object
        // test is harmless; such an entry is skipped.
        const auto id = group.find("group"), last = group.find("lastDay"), next = group.find("nextIndex");
        if (!group.is_object() || id == group.end() || !id->is_number_integer() || last == group.end() ||
            !last->is_number_integer() || next == group.end() || !next->is_number_integer())
            continue;
        progress[id->get<std::int32_t>()] = {last->get<std::int32_t>(), next->get<std::int32_t>()};
    }
}

std::vector<std::uint8_t> DevDailyBonus::GroupsOf(std::uint32_t player) const
{
    std::vector<std::uint8_t> bytes;
    Append16(bytes, GroupsMessage);
    Append32(bytes, 0);
    const auto found = players_.find(player);
    // An unknown player still gets a complete message, with a count of 0.
    const std::size_t count = found == players_.end() ? 0 : found->second.size();
    Append32(bytes, static_cast<std::int32_t>(count));
    if (found != players_.end()) {
        // Each group takes 4 + 1 + 4 + 4 = 13 bytes after a 10-byte head, so two groups make 36
        // bytes. The map yields them in ascending group order.
        for (const auto& [group, progress] : found->second) {
            Append32(bytes, group);
            bytes.push_back(0);
            Append32(bytes, progress.lastDay);
            Append32(bytes, progress.nextIndex);
        }
    }
    return bytes;
}

std::vector<std::uint8_t> DevDailyBonus::Claim(std::uint32_t player, std::span<const std::uint8_t> body,
                                               std::vector<std::vector<std::uint8_t>>& messages, std::string& note)
{
    if (body.size() < 4) {
        note = "daily bonus claim without its group";
        return {Malformed};
    }
    // Each byte is widened to unsigned first, since shifting a promoted int by 24 could reach its
    // sign bit. The bytes 05 01 00 00 give group 261.
    const std::int32_t group = static_cast<std::int32_t>(std::uint32_t(body[0]) | std::uint32_t(body[1]) << 8 |
                                                         std::uint32_t(body[2]) << 16 | std::uint32_t(body[3]) << 24);
    auto own = players_.find(player);
    const auto days = days_.find(group);
    // The group must be in both the player's progress and the table; the end() test comes first
    // because `own` is dereferenced next.
    if (own == players_.end() || !own->second.count(group) || days == days_.end()) {
        note = "daily bonus claim of group " + std::to_string(group) + " refused: no such group";
        return {Refused};
    }
    Progress& progress = own->second[group];
    // With days 1, 2, 3, lastDay 2 and nextIndex 1, the entry for day 2 is granted and nextIndex
    // becomes 2; the next claim meets day 3 > 2 and is refused. Entries from earlier days can be
    // caught up, one per claim. An index past the end means the group is used up.
    if (progress.nextIndex < 0 || std::size_t(progress.nextIndex) >= days->second.size() ||
        days->second[std::size_t(progress.nextIndex)].day > progress.lastDay) {
        note = "daily bonus claim of group " + std::to_string(group) + " refused: nothing to claim today";
        return {Refused};
    }
    // Taken before the index moves on, as the rewards below belong to the entry just claimed.
    const Day& day = days->second[std::size_t(progress.nextIndex)];
    ++progress.nextIndex;
    // Built after the increment, so the client is told the new index.
    messages.push_back(GroupsOf(player));
    std::vector<std::uint8_t> gain;
    Append16(gain, GainRewardMessage);
    Append32(gain, DailyBonusLog);
    for (int field = 0; field < 4; ++field)
        Append32(gain, 0); // log info, experience, level, warning
    gain.push_back(1);     // opened at once: the reveal shows the day's rewards
    // The head up to this count is 2 + 4 + 16 + 1 + 4 = 27 bytes and each reward adds 18, so a day
    // with two rewards makes 63.
    Append32(gain, static_cast<std::int32_t>(day.rewards.size()));
    for (const Reward& reward : day.rewards) {
        gain.push_back(reward.type);
        Append32(gain, reward.id);
        Append32(gain, reward.count);
        gain.push_back(0); // nothing replaced
        Append32(gain, 0);
        Append32(gain, 0);
    }
    messages.push_back(std::move(gain));
    note = "daily bonus of group " + std::to_string(group) + " day " + std::to_string(day.day) + " claimed";
    // The answer is a single byte, 0 for a granted claim.
    return {0};
}

} // namespace devserver
