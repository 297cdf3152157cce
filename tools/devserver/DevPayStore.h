#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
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

private:
    std::map<std::string, Trade> trades_;
    std::optional<std::uint8_t> createAck_;
    std::optional<std::uint8_t> settleAck_;
    int opened_ = 0;
    int settled_ = 0;
};

} // namespace devserver
