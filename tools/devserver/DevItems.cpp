/*
 * Answers the join, break and refine requests for weapons and runes from design tables and a stock
 * kept in memory for each player. Parse fills the price tables, SetStock seeds a player, and
 * Answer decodes the body and hands it to JoinOrBreak or Refine. Both make every check before the
 * first change, so a refusal leaves the stock as it was; a success pushes the new item counts and
 * then the new balance. Chips and stones live in the stock, while gold is in the purse the caller
 * passes.
 */
#include "devserver/DevItems.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRecords.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace devserver {

namespace {

using game::NetByteWriter;

// A rarity-4 weapon row is unique: it is owned only as its variants.
constexpr std::int32_t UniqueRarity = 4;

bool ReadFile(const std::string& path, std::string& text, std::string& error)
{
    // Binary mode leaves line ends as they are in the file, so a blank line may arrive as a lone
    // carriage return; the row loop skips both forms.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream read;
    read << file.rdbuf();
    text = read.str();
    return true;
}

// Calls `row` with a field reader for every line after the header; false
// (with the reason) for a table without the columns or with a field that is
// not a number.
bool ForEachRow(const std::string& name, const std::string& text, const std::vector<std::string>& columns,
                const std::function<void(const std::vector<std::int32_t>&)>& row, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line)) {
        error = "the table " + name + " is empty";
        return false;
    }
    const std::vector<std::string> header = csv::Fields(line);
    // Holds the position of each wanted column in the order of `columns`, so the callback's v[0]
    // is the first column asked for, wherever the file has it.
    std::vector<std::size_t> at;
    for (const std::string& column : columns) {
        // The header's size stands for "not found". The scan does not stop at a match, so the last
        // of two equal column names counts.
        std::size_t found = header.size();
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == column)
                found = i;
        if (found == header.size()) {
            error = "the table " + name + " has no column " + column;
            return false;
        }
        at.push_back(found);
    }
    int number = 1;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty() || line == "\r")
            continue;
        const std::vector<std::string> fields = csv::Fields(line);
        std::vector<std::int32_t> values(at.size());
        for (std::size_t i = 0; i < at.size(); ++i) {
            // A row shorter than the header hands over an empty string instead of reading past its
            // fields.
            if (!csv::Number(at[i] < fields.size() ? fields[at[i]] : std::string(), values[i])) {
                error = "the table " + name + " row " + std::to_string(number) + ": " + columns[i] + " is not a number";
                return false;
            }
        }
        // Rows ahead of a bad one have already been delivered when the error comes, so a callback
        // should fill something that can be thrown away, as Parse does.
        row(values);
    }
    return true;
}

// What is owned of an item; a refused request adds no entry.
std::int32_t Owned(const std::map<std::int32_t, std::int32_t>& owned, std::int32_t id)
{
    const auto found = owned.find(id);
    return found == owned.end() ? 0 : found->second;
}

// The count message of one or two items: the count and no lock.
std::vector<std::uint8_t> Counts(std::uint16_t message, const std::map<std::int32_t, std::int32_t>& owned,
                                 std::initializer_list<std::int32_t> ids)
{
    // An id that is no longer owned still gets a record, with count 0.
    Records records(message);
    for (std::int32_t id : ids) records.Record(id).Put(Owned(owned, id)).Put(std::uint8_t{0});
    return records.Bytes();
}

std::vector<std::uint8_t> Code(std::uint8_t code) { return {code}; }

// Reads through 64 bits so that the range can be tested before narrowing: 3000000000 and -1 both
// give 0, as does a missing or non-integer value.
std::int32_t Int(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return 0;
    const auto value = found->get<std::int64_t>();
    return value < 0 || value > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(value);
}

// Entries without a positive id are skipped; for a repeated id the last count stands.
void ReadCounts(const nlohmann::json& sample, const char* key, std::map<std::int32_t, std::int32_t>& into)
{
    const auto list = sample.find(key);
    if (list == sample.end() || !list->is_array())
        return;
    for (const nlohmann::json& item : *list)
        if (item.is_object() && Int(item, "id") > 0)
            into[Int(item, "id")] = Int(item, "count");
}

} // namespace

bool DevItems::Load(const std::string& folder, std::string& error)
{
    std::string weapons, runes, useNum;
    // The chain stops at the first failure, so `error` keeps that reason, and Parse runs only with
    // all three texts read.
    return ReadFile(folder + "/weapon.csv", weapons, error) && ReadFile(folder + "/runes.csv", runes, error) &&
           ReadFile(folder + "/usenum.csv", useNum, error) && Parse(weapons, runes, useNum, error);
}

bool DevItems::Parse(const std::string& weapons, const std::string& runes, const std::string& useNum,
                     std::string& error)
{
    // Everything is gathered in locals and moved into the members only after all checks, so a
    // failed load keeps the earlier tables.
    std::map<std::int32_t, Price> weaponRows, runeRows;
    std::map<std::int32_t, bool> unique;
    std::optional<std::int32_t> stones, gold;
    const bool read =
        ForEachRow("weapon.csv", weapons, {"id", "Rarity", "Fusion", "Division"},
                   [&](const std::vector<std::int32_t>& v) {
                       weaponRows[v[0]] = {v[2], v[3]};
                       unique[v[0]] = v[1] == UniqueRarity;
                   }, error) &&
        ForEachRow("runes.csv", runes, {"id", "Fusion", "Division"},
                   [&](const std::vector<std::int32_t>& v) { runeRows[v[0]] = {v[1], v[2]}; }, error) &&
        // The refine prices are the first use's: stones v28, gold v29
        // (the client's use-number types 28 and 29).
        ForEachRow("usenum.csv", useNum, {"num", "v28", "v29"},
                   [&](const std::vector<std::int32_t>& v) {
                       // Only the first row with num 0 sets the prices; later ones are ignored.
                       if (v[0] == 0 && !stones) {
                           stones = v[1];
                           gold = v[2];
                       }
                   }, error);
    if (!read)
        return false;
    // Testing the stones covers the gold as well, since both are set together. An empty rune table
    // is accepted.
    if (weaponRows.empty() || !stones) {
        error = "the design tables hold no weapons or no refine price";
        return false;
    }
    weapons_ = std::move(weaponRows);
    unique_ = std::move(unique);
    runes_ = std::move(runeRows);
    refineStones_ = *stones;
    refineGold_ = *gold;
    return true;
}

// Replaces the player's whole stock, including what earlier requests changed. Whatever the sample
// lacks becomes 0 or empty.
void DevItems::SetStock(std::uint32_t player, const nlohmann::json& sample)
{
    Stock stock;
    if (sample.is_object()) {
        ReadCounts(sample, "weapons", stock.weapons);
        ReadCounts(sample, "runes", stock.runes);
        if (const auto profile = sample.find("profile"); profile != sample.end() && profile->is_object()) {
            stock.crafting = Int(*profile, "crafting");
            stock.upgradeStone = Int(*profile, "upgradeStone");
        }
    }
    players_[player] = std::move(stock);
}

// A set code overrides every later answer to that command until an empty optional removes it.
void DevItems::SetAck(std::uint16_t command, std::optional<std::uint8_t> ack)
{
    if (ack)
        acks_[command] = *ack;
    else
        acks_.erase(command);
}

// Variants take the ids directly above their unique row, so the search steps down from the id:
// with a unique row 100, id 101 is found at k = 1. Rows that are not unique are passed over.
std::optional<std::int32_t> DevItems::UniqueRowOf(std::int32_t id) const
{
    for (std::int32_t k = 1; k <= Variants; ++k) {
        const auto row = unique_.find(id - k);
        if (row != unique_.end() && row->second)
            return id - k;
    }
    return std::nullopt;
}

// A unique weapon's own row has no price, but its variants are priced by that row. The pointer
// leads into the tables and must not be kept across a load.
const DevItems::Price* DevItems::PriceOf(bool rune, std::int32_t id) const
{
    const auto& rows = rune ? runes_ : weapons_;
    // The rune test has to come first: unique_ is filled from the weapon rows alone, and at()
    // throws for an id it lacks. For weapons both maps have the same ids.
    if (const auto found = rows.find(id); found != rows.end())
        return rune || !unique_.at(id) ? &found->second : nullptr;
    if (rune)
        return nullptr;
    const std::optional<std::int32_t> row = UniqueRowOf(id);
    return row ? &weapons_.at(*row) : nullptr;
}

std::vector<std::uint8_t> DevItems::Answer(std::uint32_t player, DevWallet::Purse& purse, std::uint16_t command,
                                           std::span<const std::uint8_t> body,
                                           std::vector<std::vector<std::uint8_t>>& messages, std::string& note)
{
    // Comes before the table and body checks, so a set code is answered even without tables or for
    // a short body, and the stock stays as it is.
    if (const auto ack = acks_.find(command); ack != acks_.end()) {
        note = "item request " + std::to_string(command) + " answered its set code " + std::to_string(ack->second);
        return Code(ack->second);
    }
    if (!Loaded()) {
        note = "item request " + std::to_string(command) + " refused: the server has no item tables";
        return Code(Unknown);
    }
    auto reader = ReaderOf(body);
    std::uint8_t op = 0, last = 0;
    std::uint32_t id = 0;
    // The id is read unsigned and refused above the signed maximum, so the cast below cannot turn
    // it negative.
    if (!reader.Read(op) || !reader.Read(id) || !reader.Read(last) || id > std::numeric_limits<std::int32_t>::max()) {
        note = "item request " + std::to_string(command) + " shorter than its fields";
        return Code(Malformed);
    }
    Stock& stock = players_[player];
    const bool rune = command == RuneRequest;
    const auto item = static_cast<std::int32_t>(id);
    // The last byte is the number of copies for a join or break and the payment kind for a refine.
    // Zero copies falls through to Malformed.
    if ((op == OpJoin || op == OpBreak) && last > 0)
        return JoinOrBreak(stock, rune, op, item, last, messages, note);
    if (op == OpRefine && !rune)
        return Refine(stock, purse, item, last, messages, note);
    note = "item request " + std::to_string(command) + " op " + std::to_string(op) + " is none the server knows";
    // A refine gets here only for a rune, which is Unknown; other leftovers are Malformed.
    return Code(op == OpRefine ? Unknown : Malformed);
}

std::vector<std::uint8_t> DevItems::JoinOrBreak(Stock& stock, bool rune, std::uint8_t op, std::int32_t id,
                                                std::int32_t copies, std::vector<std::vector<std::uint8_t>>& messages,
                                                std::string& note) const
{
    const char* kind = rune ? "rune " : "weapon ";
    const Price* price = PriceOf(rune, id);
    if (!price) {
        note = std::string("no ") + kind + std::to_string(id) + " to join or break";
        return Code(Unknown);
    }
    auto& owned = rune ? stock.runes : stock.weapons;
    std::int32_t count = Owned(owned, id);
    if (op == OpJoin) {
        // The product needs 64 bits: a fusion price of 10000000 for 255 copies is 2550000000,
        // above the 32-bit maximum. The count is compared with the maximum less the copies because
        // adding first could overflow.
        const std::int64_t cost = std::int64_t{price->fusion} * copies;
        if (stock.crafting < cost || count > std::numeric_limits<std::int32_t>::max() - copies) {
            note = std::string("join of ") + kind + std::to_string(id) + ": too few chips";
            return Code(Shortfall);
        }
        stock.crafting -= static_cast<std::int32_t>(cost);
        count += copies;
    } else {
        if (count < copies) {
            note = std::string("break of ") + kind + std::to_string(id) + ": too few copies";
            return Code(Shortfall);
        }
        // With 100 chips, a division value of 20 and 3 copies the balance becomes 160. A sum above
        // the 32-bit maximum is cut to it.
        const std::int64_t gain = std::int64_t{stock.crafting} + std::int64_t{price->division} * copies;
        stock.crafting = static_cast<std::int32_t>(std::min<std::int64_t>(gain, std::numeric_limits<std::int32_t>::max()));
        count -= copies;
    }
    // Breaking the last copy leaves the entry in place with count 0.
    owned[id] = count;
    note = std::string(op == OpJoin ? "joined " : "broke ") + kind + std::to_string(id) + ": " + std::to_string(count) +
           " owned, " + std::to_string(stock.crafting) + " chips";
    messages.push_back(Counts(rune ? RuneMessage : WeaponMessage, owned, {id}));
    messages.push_back(Records(PlayerStateMessage).Record(CraftingKey).Put(stock.crafting).Bytes());
    return Code(0);
}

std::vector<std::uint8_t> DevItems::Refine(Stock& stock, DevWallet::Purse& purse, std::int32_t id, std::uint8_t payment,
                                           std::vector<std::vector<std::uint8_t>>& messages, std::string& note) const
{
    // Ordinary weapons and the unique row itself are normally refused here, since only an id just
    // above a unique row yields one.
    const std::optional<std::int32_t> row = UniqueRowOf(id);
    if (!row || (payment != RefineWithStones && payment != RefineWithGold)) {
        note = "refine of weapon " + std::to_string(id) + ": not a unique weapon's variant, or no such payment";
        return Code(Unknown);
    }
    // Steps to the next variant and wraps after the last. If a row 100 had three variants, 101
    // would become 102, 102 would become 103, and 103 would become 101.
    const std::int32_t made = *row + (id - *row) % Variants + 1;
    const std::int32_t count = Owned(stock.weapons, id);
    const bool stones = payment == RefineWithStones;
    // Gold is the sum of two purse balances, widened before adding so that it cannot overflow.
    const std::int64_t gold = std::int64_t{purse.freePoints} + purse.storePoints;
    const bool paid = stones ? stock.upgradeStone >= refineStones_ : gold >= refineGold_;
    // The last test keeps the increment of the made variant from overflowing.
    if (count < 1 || !paid || Owned(stock.weapons, made) == std::numeric_limits<std::int32_t>::max()) {
        note = "refine of weapon " + std::to_string(id) + ": too few copies, stones or gold";
        return Code(Shortfall);
    }
    if (stones) {
        stock.upgradeStone -= refineStones_;
    } else {
        DevWallet::Spend(purse, DevWallet::GoldPrice, refineGold_);
    }
    stock.weapons[id] = count - 1;
    // A variant the player never had starts from 0 here and ends at 1.
    ++stock.weapons[made];
    note = "refined weapon " + std::to_string(id) + " into " + std::to_string(made);
    // One message carries both counts, the copy used up and the one gained.
    messages.push_back(Counts(WeaponMessage, stock.weapons, {id, made}));
    if (stones)
        messages.push_back(Records(PlayerStateMessage).Record(UpgradeStoneKey).Put(stock.upgradeStone).Bytes());
    else
        messages.push_back(DevWallet::GoldMessage(purse));
    // A success is five bytes, code 0 and the made weapon's id, while a refusal is the code alone.
    NetByteWriter fields(5);
    fields.Append(std::uint8_t{0});
    fields.Append(static_cast<std::uint32_t>(made));
    return fields.Bytes();
}

} // namespace devserver
