/*
 * Turns the stage table's text into a list of rewards per stage and writes such a list out as
 * message 372. Load only fetches the file's text and leaves the rules to Parse, which finds its
 * columns by header name, so their order in the file does not matter. Of looks a stage up in the
 * map Parse filled, and GainMessage serialises what Of returns. Before a successful Parse every
 * stage has no rewards.
 */
#include "devserver/DevStageRewards.h"

#include "devserver/DevCsv.h"

#include <fstream>
#include <sstream>

namespace devserver {

namespace {

// Low byte first: 300 becomes 2C 01 00 00. Shifting the unsigned copy keeps negative values well
// defined, so -1 becomes four FF bytes.
void Append32(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    const auto word = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

} // namespace

bool DevStageRewards::Load(const std::string& path, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the stage table " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

bool DevStageRewards::Parse(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line)) {
        error = "the stage table is empty";
        return false;
    }
    const std::vector<std::string> header = csv::Fields(line);
    auto column = [&header](const std::string& name) -> int {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name)
                return static_cast<int>(i);
        return -1;
    };
    // The order here fixes the indexes used below: 0 is the id, 1 money, 2 experience, 3 to 5 the
    // types, 6 to 8 the ids and 9 to 11 the counts.
    const char* names[] = {"id",     "r_money", "r_exp",  "r_type_1", "r_type_2", "r_type_3",
                           "r_id_1", "r_id_2",  "r_id_3", "r_num_1",  "r_num_2",  "r_num_3"};
    int at[12];
    for (int i = 0; i < 12; ++i) {
        at[i] = column(names[i]);
        if (at[i] < 0) {
            error = std::string("the stage table has no column ") + names[i];
            return false;
        }
    }
    // Rows collect in a local map, so a bad row returns false and leaves the rewards of an earlier
    // load in place.
    std::map<std::int32_t, std::vector<Reward>> read;
    // The header is row 1 and blank lines count too, so the row named in an error is the line
    // number in the file.
    int row = 1;
    while (std::getline(lines, line)) {
        ++row;
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = csv::Fields(line);
        std::int32_t v[12] = {};
        for (int i = 0; i < 12; ++i) {
            // A row shorter than the header yields an empty field here instead of an index past
            // its end.
            const std::string field = static_cast<std::size_t>(at[i]) < fields.size() ? fields[at[i]] : "";
            if (!csv::Number(field, v[i])) {
                error = "stage table row " + std::to_string(row) + ": " + names[i] + " is not a number";
                return false;
            }
        }
        // Creates the entry even if no reward follows, so StageCount includes such stages. Rows
        // that repeat an id add to the same list.
        std::vector<Reward>& rewards = read[v[0]];
        if (v[1] > 0)
            rewards.push_back({MoneyReward, 0, v[1]});
        if (v[2] > 0)
            rewards.push_back({ExpReward, 0, v[2]});
        for (int k = 0; k < 3; ++k) {
            // Column set k = 1 reads type v[4], id v[7] and count v[10]. Types outside 1 to 255
            // are skipped because the type travels as one byte, where 256 would turn into 0.
            const std::int32_t type = v[3 + k];
            if (type > 0 && type < 256 && v[9 + k] > 0)
                rewards.push_back({static_cast<std::uint8_t>(type), v[6 + k], v[9 + k]});
        }
    }
    rewards_ = std::move(read);
    return true;
}

// The reference points into the map, or to a shared empty list, and must not be kept across
// another successful Parse, which replaces the map.
const std::vector<DevStageRewards::Reward>& DevStageRewards::Of(std::int32_t stage) const
{
    static const std::vector<Reward> none;
    const auto found = rewards_.find(stage);
    return found == rewards_.end() ? none : found->second;
}

std::vector<std::uint8_t> DevStageRewards::GainMessage(std::int32_t stage) const
{
    const std::vector<Reward>& rewards = Of(stage);
    std::vector<std::uint8_t> bytes;
    // The message number goes low byte first: 372 is 0x0174, sent as 74 01. The header up to the
    // reward count takes 27 bytes and each reward 18, so three rewards make 81; an unknown stage
    // sends the 27 with a count of 0.
    bytes.push_back(static_cast<std::uint8_t>(GainRewardMessage & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(GainRewardMessage >> 8));
    Append32(bytes, StageLog);
    for (int field = 0; field < 4; ++field)
        Append32(bytes, 0); // log info, experience, level, warning
    bytes.push_back(0);     // not opened at once
    Append32(bytes, static_cast<std::int32_t>(rewards.size()));
    for (const Reward& reward : rewards) {
        bytes.push_back(reward.type);
        Append32(bytes, reward.id);
        Append32(bytes, reward.count);
        bytes.push_back(0); // nothing replaced
        Append32(bytes, 0);
        Append32(bytes, 0);
    }
    return bytes;
}

} // namespace devserver
