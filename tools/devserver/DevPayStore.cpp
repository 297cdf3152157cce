/*
 * Opens and settles the development store's trades and keeps a table of what each pay item is
 * worth. CreateTrade files a trade in trades_ under an id it makes up and returns that id;
 * SettleTrade looks it up by the same id, so opening has to come first. Both build a reply that
 * starts with a code byte and leave one log line in note. LoadPayItems fills totals_ for TotalOf;
 * the two trade methods do not consult it, so a pay item the table lacks can still be traded.
 */
#include "devserver/DevPayStore.h"

#include "devserver/DevCsv.h"
#include "devserver/DevRequest.h"
#include "net/NetByteWriter.h"

#include <sstream>

namespace devserver {

namespace {

std::optional<std::string> ReadString(game::NetByteReader& reader)
{
    std::uint16_t length = 0;
    if (!reader.Read(length))
        return std::nullopt;
    return reader.ReadText(length);
}

// Writes the layout ReadString reads: a u16 length, then the text. The length is cast to 16 bits,
// so a text has to stay below 65536 bytes for the prefix to match it.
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
    // The && keeps the wire order. The payment type is read just to bring the reader to the
    // product id; the trade does not keep it.
    const bool read = reader.Read(payItemId) && reader.Read(paymentType);
    const auto productId = read ? ReadString(reader) : std::nullopt;
    if (!productId || !reader.Read(trade.price)) {
        note = "trade request without its fields";
        return Code(Malformed);
    }
    // A forced code is answered after the body has been read, so a request short of fields still
    // answers Malformed. It stores no trade and leaves opened_ as it was.
    if (createAck_) {
        note = "trade request for pay item " + std::to_string(payItemId) + " answered " + std::to_string(*createAck_);
        return Code(*createAck_);
    }
    trade.payItemId = payItemId;
    trade.productId = *productId;
    // opened_ runs on across players, so the number alone tells trades apart: if player 7 opens
    // the first trade and player 9 the second, they are "dev-7-1" and "dev-9-2".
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
    // Checked before the lookup, so a forced code leaves the trade open and it can still be
    // settled once the code is lifted.
    if (settleAck_) {
        note = "settlement of trade " + *tradeId + " answered " + std::to_string(*settleAck_);
        return Code(*settleAck_);
    }
    auto found = trades_.find(*tradeId);
    // The owner is compared with the playerId the caller passes, since the body carries only the
    // trade id. The settled test gives a trade one order id at most.
    if (found == trades_.end() || found->second.playerId != playerId || found->second.settled) {
        note = "settlement of an unknown trade";
        return Code(UnknownTrade);
    }
    Trade& trade = found->second;
    trade.settled = true;
    trade.orderId = "order-" + std::to_string(++settled_);
    note = "trade " + *tradeId + " settled: order " + trade.orderId + ", pay item " + std::to_string(trade.payItemId);

    // 9 is the code (1), two length prefixes (2 each) and the i32 pay item id (4).
    game::NetByteWriter reply(9 + tradeId->size() + trade.orderId.size());
    reply.Append(std::uint8_t{0});
    AppendString(reply, *tradeId);
    AppendString(reply, trade.orderId);
    reply.Append(trade.payItemId);
    const auto bytes = reply.Bytes();
    return {bytes.begin(), bytes.end()};
}

bool DevPayStore::LoadPayItems(std::string_view text, std::string& error)
{
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line)) {
        error = "the pay items hold no header";
        return false;
    }
    const std::vector<std::string> header = csv::Fields(line);
    // header.size() means "not found", as no column has that index.
    std::size_t idColumn = header.size(), totalColumn = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "id") idColumn = i;
        if (header[i] == "totalcount") totalColumn = i;
    }
    if (idColumn == header.size() || totalColumn == header.size()) {
        error = "the pay items have no id or totalcount column";
        return false;
    }
    std::map<std::int32_t, std::int32_t> totals;
    // The header is row 1 and blank lines count too, so the number in an error is the line's
    // number in the text.
    int row = 1;
    while (std::getline(lines, line)) {
        ++row;
        if (line.empty() || line == "\r") continue;
        const std::vector<std::string> cells = csv::Fields(line);
        std::int32_t id = 0, total = 0;
        // The size test has to come first: it keeps both cell lookups inside a short row.
        if (cells.size() <= std::max(idColumn, totalColumn) || !csv::Number(cells[idColumn], id) ||
            !csv::Number(cells[totalColumn], total)) {
            error = "pay item row " + std::to_string(row) + " does not read";
            return false;
        }
        totals[id] = total;
    }
    totals_ = std::move(totals);
    return true;
}

std::optional<std::int32_t> DevPayStore::TotalOf(std::int32_t payItemId) const
{
    const auto found = totals_.find(payItemId);
    return found == totals_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace devserver
