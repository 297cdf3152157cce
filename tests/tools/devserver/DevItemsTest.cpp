/*
 * Plays the item requests of one player, joining, breaking and refining weapons and runes, against
 * small price tables written as CSV text. The helpers build request bodies and expected messages
 * byte by byte, so the tests compare complete messages. A successful request changes the stock,
 * answers 0 and pushes the new counts and then the currency; a refused one answers its code and
 * leaves both stock and messages alone. The last test sends the same requests through the whole
 * server to check the order on the wire.
 */
#include "devserver/DevItems.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Fusion is what a join costs in chips and Division what a break returns: 60 and 30 for the sword.
// Row 8000 also sets the prices of its variants 8001 to 8009.
const char* Weapons =
    "id,Shape,Name,Rarity,Division,Fusion\n"
    "5001,5001,Iron Sword,1,30,60\n"
    "8000,8000,Dawnbreaker,4,240,480\n";
const char* Runes =
    "id,Shape,Rarity,Name,Cost,Division,Fusion\n"
    "1,1,1,Rune of Might,1,10,20\n";
// The refines below are priced by row 0: v28 is the 30 stones and v29 the 8 gold.
const char* UseNum =
    "id,num,v27,v28,v29\n"
    "0,0,5,30,8\n"
    "1,1,5,60,16\n";

// A player with 100 chips, 40 stones, 5 free and 10 bought gold, two iron
// swords, one Dawnbreaker of the third variant and three runes of might.
const char* Sample = R"({
    "profile": {"playerID": 7, "crafting": 100, "upgradeStone": 40},
    "payStore": {"storePoints": 10, "freePoints": 5, "firstPay": true},
    "weapons": [{"id": 5001, "count": 2}, {"id": 8003, "count": 1}],
    "runes": [{"id": 1, "count": 3}]
})";

// The last byte depends on the operation: the number of copies for a join (1) or a break (2), the
// payment for a refine (3), with 1 for stones and 2 for gold.
Bytes Request(std::uint8_t op, std::uint32_t id, std::uint8_t last)
{
    return {op, std::uint8_t(id), std::uint8_t(id >> 8), std::uint8_t(id >> 16), std::uint8_t(id >> 24), last};
}

Bytes Le32(std::int32_t value)
{
    const auto word = std::uint32_t(value);
    return {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16), std::uint8_t(word >> 24)};
}

// A keyed-record message: u16 id, i32 0, i32 count, then the records.
Bytes Records(std::uint16_t id, std::int32_t count, const Bytes& records)
{
    Bytes out{std::uint8_t(id), std::uint8_t(id >> 8), 0, 0, 0, 0};
    const Bytes n = Le32(count);
    out.insert(out.end(), n.begin(), n.end());
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// The left side is taken by value, so sums can be chained without altering an operand. Bytes is a
// std::vector, so argument lookup searches std; the operator is found because its users are in
// this namespace.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One record of a count message: key, u8 0, i32 count, u8 0 (no lock).
Bytes CountRecord(std::int32_t id, std::int32_t count) { return Le32(id) + Bytes{0} + Le32(count) + Bytes{0}; }
// One record of message 366 with an i32 value.
Bytes StateRecord(std::int32_t key, std::int32_t value) { return Le32(key) + Bytes{0} + Le32(value); }

class DevItemsTest : public ::testing::Test {
protected:
    DevItemsTest()
    {
        // Checked with EXPECT because gtest's ASSERT macros cannot be used in a constructor.
        std::string error;
        EXPECT_TRUE(items.Parse(Weapons, Runes, UseNum, error)) << error;
        items.SetStock(7, nlohmann::json::parse(Sample));
    }
    Bytes Ask(std::uint16_t command, const Bytes& body)
    {
        // Emptied first, so that index 0 is this request's own count message and an empty list
        // means that nothing was pushed.
        messages.clear();
        return items.Answer(7, wallet.Of(7, nlohmann::json::parse(Sample)), command, body, messages, note);
    }

    DevItems items;
    DevWallet wallet;
    std::vector<Bytes> messages;
    std::string note;
};

TEST_F(DevItemsTest, AJoinAndABreakMoveCopiesAndChipsAndPushTheCountAndTheChips)
{
    // 2 copies become 3 and the 60 chips leave 40 of 100. Key 3 of message 366 holds the chips.
    EXPECT_EQ(Ask(DevItems::WeaponRequest, Request(1, 5001, 1)), Bytes{0});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], Records(506, 1, CountRecord(5001, 3)));
    EXPECT_EQ(messages[1], Records(366, 1, StateRecord(3, 40)));

    // Continues from the join: 3 copies go down to 2, and the 30 chips returned make 70, so a join
    // and a break together cost 30.
    EXPECT_EQ(Ask(DevItems::WeaponRequest, Request(2, 5001, 1)), Bytes{0});
    EXPECT_EQ(messages[0], Records(506, 1, CountRecord(5001, 2)));
    EXPECT_EQ(messages[1], Records(366, 1, StateRecord(3, 70)));

    // A rune goes as 505; its prices are the rune table's.
    EXPECT_EQ(Ask(DevItems::RuneRequest, Request(2, 1, 1)), Bytes{0});
    EXPECT_EQ(messages[0], Records(505, 1, CountRecord(1, 2)));
    EXPECT_EQ(messages[1], Records(366, 1, StateRecord(3, 80)));
    EXPECT_EQ(items.StockOf(7).runes.at(1), 2);

    // A unique weapon's variant is priced by its row.
    EXPECT_EQ(Ask(DevItems::WeaponRequest, Request(2, 8003, 1)), Bytes{0});
    // Variant 8003 has no row of its own; row 8000 gives 240, on top of the 80 chips left by the
    // rune.
    EXPECT_EQ(messages[1], Records(366, 1, StateRecord(3, 320)));
    // The entry stays with a count of 0 after the last copy is gone; at() would throw if it were
    // erased.
    EXPECT_EQ(items.StockOf(7).weapons.at(8003), 0);
}

TEST_F(DevItemsTest, ARefineTurnsOneCopyIntoTheNextVariantAndPaysWithStonesOrGold)
{
    Bytes answer = Ask(DevItems::WeaponRequest, Request(3, 8003, 1));
    // A refine's answer carries the id of the new variant after the code, which joins and breaks
    // do not have.
    EXPECT_EQ(answer, Bytes{0} + Le32(8004));
    ASSERT_EQ(messages.size(), 2u);
    // Both counts go in one message, the copy used up first and the new one second. The stones,
    // key 4 of message 366, drop from 40 to 10.
    EXPECT_EQ(messages[0], Records(506, 2, CountRecord(8003, 0) + CountRecord(8004, 1)));
    EXPECT_EQ(messages[1], Records(366, 1, StateRecord(4, 10)));

    // Gold: the free points go first, then the bought ones; 111 entry 1
    // carries both and the first-pay flag.
    answer = Ask(DevItems::WeaponRequest, Request(3, 8004, 2));
    EXPECT_EQ(answer, Bytes{0} + Le32(8005));
    ASSERT_EQ(messages.size(), 2u);
    // 8 gold takes the 5 free points and 3 of the 10 bought ones. The record lists the bought
    // points first, so it reads 7 and then 0.
    EXPECT_EQ(messages[1], Records(111, 1, Le32(1) + Bytes{0} + Le32(7) + Le32(0) + Bytes{1}));

    // The ninth variant turns into the first.
    items.SetStock(8, nlohmann::json::parse(R"({"weapons": [{"id": 8009, "count": 1}], "profile": {"upgradeStone": 30}})"));
    messages.clear();
    // 8009 wraps to 8001 and not to 8010. Player 8 has exactly 30 stones, which is just enough.
    EXPECT_EQ(items.Answer(8, wallet.Of(8, nlohmann::json::object()), DevItems::WeaponRequest, Request(3, 8009, 1),
                           messages, note),
              Bytes{0} + Le32(8001));
}

TEST_F(DevItemsTest, ShortfallsUnknownItemsAndShortBodiesChangeNothingAndPushNothing)
{
    struct Case {
        const char* what;
        std::uint16_t command;
        Bytes body;
        std::uint8_t code;
    };
    // The commands stand here as numbers, 53 for weapons and 54 for runes. Shortfall is for a
    // known item with too few copies or chips: joining 8001 costs 480 and the player has 100.
    // Unknown also covers operations or payments the item does not allow.
    const Case cases[] = {
        {"a join beyond the chips", 53, Request(1, 8001, 1), DevItems::Shortfall},
        {"a break of more copies than owned", 53, Request(2, 5001, 3), DevItems::Shortfall},
        {"a break of a weapon not owned", 53, Request(2, 8001, 1), DevItems::Shortfall},
        {"a refine without a copy", 53, Request(3, 8005, 1), DevItems::Shortfall},
        {"an unknown weapon", 53, Request(1, 4242, 1), DevItems::Unknown},
        {"a unique row itself", 53, Request(1, 8000, 1), DevItems::Unknown},
        {"a refine of an ordinary weapon", 53, Request(3, 5001, 1), DevItems::Unknown},
        {"a refine of a rune", 54, Request(3, 1, 1), DevItems::Unknown},
        {"a refine with no such payment", 53, Request(3, 8003, 3), DevItems::Unknown},
        {"an unknown operation", 53, Request(9, 5001, 1), DevItems::Malformed},
        {"no copies", 53, Request(1, 5001, 0), DevItems::Malformed},
        {"a short body", 53, Bytes{1, 0x89, 0x13}, DevItems::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be a copy: the stock after the request is read by reference, and two references
        // would compare the same object with itself.
        const DevItems::Stock before = items.StockOf(7);
        EXPECT_EQ(Ask(c.command, c.body), Bytes{c.code});
        EXPECT_TRUE(messages.empty());
        const DevItems::Stock& after = items.StockOf(7);
        EXPECT_EQ(after.weapons, before.weapons);
        EXPECT_EQ(after.runes, before.runes);
        EXPECT_EQ(after.crafting, before.crafting);
        EXPECT_EQ(after.upgradeStone, before.upgradeStone);
    }
    // A copy to refine, but neither the stones nor the gold for it.
    const nlohmann::json poor = nlohmann::json::parse(R"({"weapons": [{"id": 8003, "count": 1}],
        "profile": {"upgradeStone": 29}, "payStore": {"storePoints": 4, "freePoints": 3}})");
    // One short in both currencies: 29 stones where 30 are needed, and 4 + 3 gold where 8 are.
    items.SetStock(9, poor);
    for (std::uint8_t payment : {1, 2}) {
        messages.clear();
        EXPECT_EQ(items.Answer(9, wallet.Of(9, poor), 53, Request(3, 8003, payment), messages, note),
                  Bytes{DevItems::Shortfall});
        EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(items.StockOf(9).weapons.at(8003), 1);
}

TEST_F(DevItemsTest, ASetCodeAnswersAloneAndWithoutTablesEveryRequestIsRefused)
{
    // A set code replaces the answer of that one command, and the request is not carried out: the
    // swords stay at 2. Passing nullopt brings back the normal handling.
    items.SetAck(53, 12);
    EXPECT_EQ(Ask(53, Request(1, 5001, 1)), Bytes{12});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(items.StockOf(7).weapons.at(5001), 2);
    EXPECT_EQ(Ask(54, Request(1, 1, 1)), Bytes{0}) << "only the command it was set for";
    items.SetAck(53, std::nullopt);
    EXPECT_EQ(Ask(53, Request(1, 5001, 1)), Bytes{0});

    // The player has stock but no table was parsed, so no item can be priced and even an owned
    // sword is Unknown.
    DevItems none;
    none.SetStock(7, nlohmann::json::parse(Sample));
    messages.clear();
    EXPECT_EQ(none.Answer(7, wallet.Of(7, nlohmann::json::parse(Sample)), 53, Request(1, 5001, 1), messages, note),
              Bytes{DevItems::Unknown});

    std::string error;
    // The weapon header lacks Division, and the error must name the column. The second Parse has
    // the column v28 but no number in it, and is refused by that name too.
    EXPECT_FALSE(none.Parse("id,Rarity,Fusion\n5001,1,60\n", Runes, UseNum, error));
    EXPECT_NE(error.find("Division"), std::string::npos) << error;
    EXPECT_FALSE(none.Parse(Weapons, Runes, "id,num,v28,v29\n0,0,x,8\n", error));
    EXPECT_NE(error.find("v28"), std::string::npos) << error;
}

// Through the server: the answer comes first, then the pushes; a held
// command is not answered at all.
TEST(DevItemsLogicTest, TheServerAnswersItemRequestsThenPushesAndHoldsThemWhenAsked)
{
    // Declared before the logic, whose callback refers to it, so it is destroyed after it. A
    // std::map keeps references valid when entries are added, so the client reference below holds.
    std::map<int, WireClient> clients;
    DevServerLogic logic(7, [&clients](int session, Bytes frame) { clients[session].Take(frame); });
    std::string error;
    ASSERT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
    ASSERT_TRUE(logic.Items().Parse(Weapons, Runes, UseNum, error)) << error;
    const int session = logic.Open();
    WireClient& client = clients[session];
    client.session = session;
    ASSERT_EQ(logic.PlayerId(session), 7u);

    // 0x35 is command 53 and 0x01 the request's number, both with the high byte 0x80. The answer
    // repeats the request's two bytes and adds the code 0.
    const Bytes join = Bytes{0x35, 0x80, 0x01, 0x80} + Request(1, 5001, 1);
    ASSERT_TRUE(logic.Receive(session, client.Request(join)));
    ASSERT_EQ(client.messages.size(), 3u);
    EXPECT_EQ(client.messages[0], (Bytes{0x01, 0x80, 0x00}));
    EXPECT_EQ(client.messages[1], Records(506, 1, CountRecord(5001, 3)));
    EXPECT_EQ(client.messages[2], Records(366, 1, StateRecord(3, 40)));

    // Receive still returns true for the held rune request, but the message count stays at 3 and
    // the rune is not broken.
    logic.HoldAnswers(54);
    ASSERT_TRUE(logic.Receive(session, client.Request(Bytes{0x36, 0x80, 0x02, 0x80} + Request(2, 1, 1))));
    EXPECT_EQ(client.messages.size(), 3u);
    EXPECT_EQ(logic.Items().StockOf(7).runes.at(1), 3) << "a held request changes nothing";
}

} // namespace
} // namespace devserver
