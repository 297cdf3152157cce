#include "devserver/DevPayStore.h"

#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

namespace devserver {

namespace {

std::optional<std::string> ReadString(game::NetByteReader& reader)
{
    std::uint16_t length = 0;
    if (!reader.Read(length))
        return std::nullopt;
    return reader.ReadText(length);
}

void AppendString(game::NetByteWriter& writer, const std::string& text)
{
    writer.Append(static_cast<std::uint16_t>(text.size()));
    writer.AppendText(text);
}

std::vector<std::uint8_t> Code(std::uint8_t code) { return {code}; }

} // namespace

std::vector<std::uint8_t> DevPayStore::CreateTrade(std::uint32_t playerId, std::span<const std::uint8_t> body,
                                                   std::string& note)
{
    auto reader = ReaderOf(body);
    Trade trade;
    trade.playerId = playerId;
    std::uint16_t payItemId = 0;
    std::uint8_t paymentType = 0;
    const bool read = reader.Read(payItemId) && reader.Read(paymentType);
    const auto productId = read ? ReadString(reader) : std::nullopt;
    if (!productId || !reader.Read(trade.price)) {
        note = "trade request without its fields";
        return Code(Malformed);
    }
    if (createAck_) {
        note = "trade request for pay item " + std::to_string(payItemId) + " answered " + std::to_string(*createAck_);
        return Code(*createAck_);
    }
    trade.payItemId = payItemId;
    trade.productId = *productId;
    const std::string tradeId = "dev-" + std::to_string(playerId) + "-" + std::to_string(++opened_);
    trades_[tradeId] = trade;
    note = "trade " + tradeId + " opened: pay item " + std::to_string(payItemId) + " (" + trade.productId +
           "), price " + std::to_string(trade.price);

    game::NetByteWriter reply(3 + tradeId.size());
    reply.Append(std::uint8_t{0});
    AppendString(reply, tradeId);
    const auto bytes = reply.Bytes();
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> DevPayStore::SettleTrade(std::uint32_t playerId, std::span<const std::uint8_t> body,
                                                   std::string& note)
{
    auto reader = ReaderOf(body);
    const auto tradeId = ReadString(reader);
    if (!tradeId) {
        note = "settlement request without its trade id";
        return Code(Malformed);
    }
    if (settleAck_) {
        note = "settlement of trade " + *tradeId + " answered " + std::to_string(*settleAck_);
        return Code(*settleAck_);
    }
    auto found = trades_.find(*tradeId);
    if (found == trades_.end() || found->second.playerId != playerId || found->second.settled) {
        note = "settlement of an unknown trade";
        return Code(UnknownTrade);
    }
    Trade& trade = found->second;
    trade.settled = true;
    trade.orderId = "order-" + std::to_string(++settled_);
    note = "trade " + *tradeId + " settled: order " + trade.orderId + ", pay item " + std::to_string(trade.payItemId);

    game::NetByteWriter reply(9 + tradeId->size() + trade.orderId.size());
    reply.Append(std::uint8_t{0});
    AppendString(reply, *tradeId);
    AppendString(reply, trade.orderId);
    reply.Append(trade.payItemId);
    const auto bytes = reply.Bytes();
    return {bytes.begin(), bytes.end()};
}

} // namespace devserver
