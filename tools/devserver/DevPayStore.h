#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// How the development server runs real-money trades: request 298 opens a
// trade and names it, request 303 settles it at once (the development store
// charges nothing). A test can make either request answer with a code.
//
// 298: u16 pay item id, u8 payment type, string product id, i32 price ->
//      u8 0, string trade id ("dev-<player>-<n>").
// 303: string trade id -> u8 0, string trade id, string order id
//      ("order-<n>"), i32 pay item id. A trade the player did not open, or
//      one settled already, answers code UnknownTrade.
// A settled trade credits the pay item's total gold (its "totalcount" in the
// design's pay items, LoadPayItems) as bought gold.
class DevPayStore {
public:
    static constexpr std::uint16_t CreateTradeRequest = 298;
    static constexpr std::uint16_t SettleTradeRequest = 303;
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t UnknownTrade = 2;

    struct Trade {
        std::uint32_t playerId = 0;
        std::int32_t payItemId = 0;
        std::string productId;
        std::int32_t price = 0;
        std::string orderId;
        bool settled = false;
    };

    // The answer's fields after the request id, code first; `note` gets one
    // line for the log.
    std::vector<std::uint8_t> CreateTrade(std::uint32_t playerId, std::span<const std::uint8_t> body,
                                          std::string& note);
    std::vector<std::uint8_t> SettleTrade(std::uint32_t playerId, std::span<const std::uint8_t> body,
                                          std::string& note);

    // From now on the request answers only this code (none: as usual again).
    void SetCreateAck(std::optional<std::uint8_t> ack) { createAck_ = ack; }
    void SetSettleAck(std::optional<std::uint8_t> ack) { settleAck_ = ack; }

    const std::map<std::string, Trade>& Trades() const { return trades_; }

    // The design's pay items (content/design/en/payitem.csv): the columns
    // "id" and "totalcount". False (with the reason) for a text without
    // them or a row whose numbers do not read; the table before stays.
    bool LoadPayItems(std::string_view csv, std::string& error);
    // The gold a pay item buys; none for an item the table lacks.
    std::optional<std::int32_t> TotalOf(std::int32_t payItemId) const;

private:
    std::map<std::string, Trade> trades_;
    std::map<std::int32_t, std::int32_t> totals_;
    std::optional<std::uint8_t> createAck_;
    std::optional<std::uint8_t> settleAck_;
    int opened_ = 0;
    int settled_ = 0;
};

} // namespace devserver
