/*
 * Checks the life of a payment trade in DevPayStore by calling it directly with request bodies
 * built by hand. A trade is created for a player, named in the answer, and settled once by that
 * name; each call returns the answer's bytes, whose first byte is the code, 0 for success.
 */
#include "devserver/DevPayStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, const Bytes& more)
{
    for (std::uint8_t byte : more)
        bytes.push_back(byte);
}

Bytes Text(const std::string& text)
{
    // The high length byte is fixed at 0, so the text must be shorter than 256 bytes.
    Bytes bytes{static_cast<std::uint8_t>(text.size()), 0};
    for (char c : text)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

Bytes CreateBody(std::uint16_t item, const std::string& product, std::int32_t price)
{
    Bytes body{static_cast<std::uint8_t>(item), static_cast<std::uint8_t>(item >> 8), 3};
    Append(body, Text(product));
    for (int shift = 0; shift < 32; shift += 8)
        body.push_back(static_cast<std::uint8_t>(price >> shift));
    return body;
}

TEST(DevPayStoreTest, ATradeIsOpenedByItsPlayerAndSettledOnce)
{
    DevPayStore store;
    std::string note;
    const Bytes opened = store.CreateTrade(10001, CreateBody(12, "gems", 5), note);
    EXPECT_EQ(opened, (Bytes{0, 11, 0, 'd', 'e', 'v', '-', '1', '0', '0', '0', '1', '-', '1'}));
    EXPECT_NE(note.find("pay item 12"), std::string::npos);

    // The wrong player goes first: the trade must survive this refusal for its owner to settle it
    // next.
    EXPECT_EQ(store.SettleTrade(10002, Text("dev-10001-1"), note), Bytes{DevPayStore::UnknownTrade})
        << "another player's trade";
    Bytes settled = store.SettleTrade(10001, Text("dev-10001-1"), note);
    Bytes expected{0};
    for (const Bytes& part : {Text("dev-10001-1"), Text("order-1"), Bytes{12, 0, 0, 0}})
        Append(expected, part);
    EXPECT_EQ(settled, expected);
    EXPECT_EQ(store.SettleTrade(10001, Text("dev-10001-1"), note), Bytes{DevPayStore::UnknownTrade})
        << "settled already";
}

TEST(DevPayStoreTest, ShortBodiesAndSetCodesAreAnsweredWithTheCodeAlone)
{
    DevPayStore store;
    std::string note;
    Bytes cut = CreateBody(12, "gems", 5);
    // Takes away the last of the four price bytes.
    cut.pop_back();
    EXPECT_EQ(store.CreateTrade(10001, cut, note), Bytes{DevPayStore::Malformed});
    // The length promises nine characters but only one follows.
    EXPECT_EQ(store.SettleTrade(10001, Bytes{9, 0, 'x'}, note), Bytes{DevPayStore::Malformed});
    store.SetCreateAck(5);
    // The body is well formed, yet the set code replaces the answer and no trade is stored.
    EXPECT_EQ(store.CreateTrade(10001, CreateBody(12, "gems", 5), note), Bytes{5});
    EXPECT_TRUE(store.Trades().empty());
}

} // namespace
} // namespace devserver
