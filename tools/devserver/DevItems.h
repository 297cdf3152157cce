#pragma once

#include "devserver/DevWallet.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// Each player's weapons, runes, crafting chips and upgrade stones as the
// development server keeps them (gold is the player's purse, DevWallet), and its answers to the item detail
// screen's requests, priced from the design data (weapon.csv, runes.csv,
// usenum.csv of one folder):
//
// 53 (weapons) and 54 (runes): u8 op, u32 id, u8 copies (at least 1).
//    op 1 joins: the item's Fusion chips per copy; op 2 breaks: the owned
//    copies go, each giving its Division chips. Answer u8 0, then message
//    506 (505 for a rune) with the item's new count and 366 key 3 with the
//    chips.
//    op 3 refines one copy of a unique weapon's variant W + k (a rarity-4
//    row W has the variants W + 1 to W + 9) into the next variant,
//    W + k % 9 + 1, for upgrade stones (last byte 1, usenum v28) or gold
//    (2, usenum v29; free points go first, then bought ones). Answer u8 0,
//    u32 new id, then 506 with both counts and 366 key 4 (stones) or 111
//    entry 1 (gold).
// A short body answers Malformed, an unknown item, a refine of anything but
// a unique weapon's variant or of a rune answers Unknown, too few chips,
// copies, stones or gold answer Shortfall; nothing changes then and no
// message follows; without the tables every request answers Unknown. A test
// can make a command answer one code.
class DevItems {
public:
    static constexpr std::uint16_t WeaponRequest = 53;
    static constexpr std::uint16_t RuneRequest = 54;
    static constexpr std::uint16_t RuneMessage = 505;
    static constexpr std::uint16_t WeaponMessage = 506;
    static constexpr std::uint16_t PlayerStateMessage = 366;
    static constexpr std::uint16_t PayStoreMessage = 111;
    static constexpr std::int32_t CraftingKey = 3;
    static constexpr std::int32_t UpgradeStoneKey = 4;
    static constexpr std::int32_t PointsKey = 1;
    static constexpr std::uint8_t OpJoin = 1, OpBreak = 2, OpRefine = 3;
    static constexpr std::uint8_t RefineWithStones = 1, RefineWithGold = 2;
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t Unknown = 2;
    static constexpr std::uint8_t Shortfall = 3;
    // The variants of a unique weapon row.
    static constexpr std::int32_t Variants = 9;

    struct Stock {
        std::map<std::int32_t, std::int32_t> weapons, runes;
        std::int32_t crafting = 0, upgradeStone = 0;
    };

    static bool Serves(std::uint16_t command) { return command == WeaponRequest || command == RuneRequest; }

    // Reads weapon.csv, runes.csv and usenum.csv of `folder`; false (with the
    // reason) when one cannot be read or lacks a column.
    bool Load(const std::string& folder, std::string& error);
    bool Parse(const std::string& weapons, const std::string& runes, const std::string& useNum, std::string& error);
    bool Loaded() const { return !weapons_.empty(); }

    // The sample player's "weapons", "runes", profile "crafting" and
    // "upgradeStone" become the player's stock; what the sample lacks is 0.
    void SetStock(std::uint32_t player, const nlohmann::json& sample);
    // A player the server has no stock for owns nothing.
    const Stock& StockOf(std::uint32_t player) { return players_[player]; }

    // The answer's fields (code first) and the messages to send after it.
    // A refine paid in gold takes it from `purse`, the player's.
    std::vector<std::uint8_t> Answer(std::uint32_t player, DevWallet::Purse& purse, std::uint16_t command,
                                     std::span<const std::uint8_t> body,
                                     std::vector<std::vector<std::uint8_t>>& messages, std::string& note);
    // From now on the command answers only this code (none: as usual again).
    void SetAck(std::uint16_t command, std::optional<std::uint8_t> ack);

private:
    struct Price {
        std::int32_t fusion = 0, division = 0;
    };

    std::vector<std::uint8_t> JoinOrBreak(Stock& stock, bool rune, std::uint8_t op, std::int32_t id, std::int32_t copies,
                                          std::vector<std::vector<std::uint8_t>>& messages, std::string& note) const;
    std::vector<std::uint8_t> Refine(Stock& stock, DevWallet::Purse& purse, std::int32_t id, std::uint8_t payment,
                                     std::vector<std::vector<std::uint8_t>>& messages, std::string& note) const;
    // The unique row a variant belongs to; none for any other id.
    std::optional<std::int32_t> UniqueRowOf(std::int32_t id) const;
    const Price* PriceOf(bool rune, std::int32_t id) const;

    // Weapon rows by id, with each unique row's rarity.
    std::map<std::int32_t, Price> weapons_;
    std::map<std::int32_t, bool> unique_;
    std::map<std::int32_t, Price> runes_;
    std::int32_t refineStones_ = 0, refineGold_ = 0;
    std::map<std::uint32_t, Stock> players_;
    std::map<std::uint16_t, std::uint8_t> acks_;
};

} // namespace devserver
