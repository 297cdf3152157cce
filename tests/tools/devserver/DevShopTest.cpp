// The development server's shop: purchases checked against the player's
// money and gold, the price taken, and the balance and the product sent
// after the answer.
#include "devserver/DevServerLogic.h"
#include "devserver/DevShop.h"
#include "devserver/DevWallet.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace devserver {
namespace {

// The authored sample with these amounts, skins and offers.
nlohmann::json PatchedSample()
{
    nlohmann::json sample = nlohmann::json::parse(testing_support::SamplePlayerText());
    // A merge patch merges objects member by member but replaces arrays whole, so the shop holds
    // exactly these five items and the gacha these two offers, whatever the authored sample lists.
    sample.merge_patch(nlohmann::json::parse(R"({
  "profile": {"money": 500},
  "payStore": {"storePoints": 330, "freePoints": 120, "firstPay": true},
  "heroes": {"skins": [20], "runeSlotMask": 0, "owned": []},
  "shop": [
    {"id": 11, "group": 1, "open": 1, "productType": 2, "productCount": 1, "priceType1": 7, "price1": 500, "productID1": 3, "priceType2": 8, "price2": 90, "productID2": 3},
    {"id": 13, "group": 2, "open": 1, "productType": 11, "productCount": 1, "priceType1": 9, "price1": 120, "productID1": 21, "priceType2": 0, "price2": 0, "productID2": 0},
    {"id": 14, "group": 5, "open": 1, "productType": 14, "productCount": 1, "priceType1": 7, "price1": 200, "productID1": 16, "priceType2": 0, "price2": 0, "productID2": 0},
    {"id": 15, "group": 4, "open": 1, "productType": 10, "productCount": 1, "priceType1": 0, "price1": 0, "productID1": 7, "priceType2": 0, "price2": 0, "productID2": 0},
    {"id": 16, "group": 4, "open": 0, "productType": 10, "productCount": 1, "priceType1": 7, "price1": 1, "productID1": 7, "priceType2": 0, "price2": 0, "productID2": 0}],
  "gacha": {"offers": [{"id": 1, "priceType1": 8, "price1": 300, "priceType2": 0, "price2": 0},
                       {"id": 9, "priceType1": 0, "price1": 0, "priceType2": 0, "price2": 0}]}
})"));
    return sample;
}

// Shared by the tests that call the shop and wallet directly. It is const, so purchases show only
// in the purses opened from it.
const nlohmann::json Sample = PatchedSample();

// u16 id, u16 amount 1, u8 price type.
Bytes BuyBody(std::uint16_t id, std::uint8_t priceType) { return {std::uint8_t(id), std::uint8_t(id >> 8), 1, 0, priceType}; }

// The keyed-record head of a message of one record with key 1.
Bytes OneRecord(std::uint16_t message, std::int32_t key)
{
    // Fifteen bytes, with numbers low byte first: message 366 starts 6E 01, and key 10000 goes out
    // as 10 27 00 00. The record's own fields are joined on behind the last 0.
    return {std::uint8_t(message), std::uint8_t(message >> 8), 0, 0, 0, 0, 1, 0, 0, 0,
            std::uint8_t(key), std::uint8_t(key >> 8), std::uint8_t(key >> 16), std::uint8_t(key >> 24), 0};
}

Bytes Join(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The record body expected for hero 3. It is the same whether the hero was paid for with money or
// with gold.
const Bytes HeroThree{1, 0, 1, 1, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// One purchase on a fresh purse: the request's item and price type, the exact answer, the messages
// expected after it in order, and the purse's amounts afterwards.
struct Case {
    const char* what;
    std::uint16_t item;
    std::uint8_t priceType;
    Bytes fields;
    std::vector<Bytes> pushes;
    std::int32_t money, store, free;
};

TEST(DevShopTest, APurchaseIsCheckedTakenAndFollowedByItsBalanceAndProduct)
{
    // A successful answer starts 0, 1, 1 and then names the product type and product ID, so item
    // 11 gives 2 and 3. Paying 90 gold for it takes free points first: 120 - 90 = 30, while the
    // 330 store points stay and appear as 4A 01. The price type asked for must be one the item
    // offers: item 14 has only type 7, so 8 is refused. Item 15 has no price type at all and is
    // sold for nothing.
    const std::vector<Case> cases = {
        {"a hero for all the money", 11, 7, {0, 1, 1, 2, 3, 0, 1, 0, 0, 0, 0},
         {Join(OneRecord(366, 1), {0, 0, 0, 0}),
          // Hero 3, bought, not free, one page of each with every slot,
          // the patched sample's rune slots (none), 0 wins, ranks 0.
          Join(OneRecord(118, 3), HeroThree)},
         0, 330, 120},
        {"the same hero for gold, free points first", 11, 8, {0, 1, 1, 2, 3, 0, 1, 0, 0, 0, 0},
         {Join(OneRecord(111, 1), {0x4A, 1, 0, 0, 30, 0, 0, 0, 1}),
          Join(OneRecord(118, 3), HeroThree)},
         500, 330, 30},
        {"a skin priced in free gold (type 9) sold for gold", 13, 8, {0, 1, 1, 11, 21, 0, 1, 0, 0, 0, 0},
         // The skin bits: the sample's 20 and the bought 21, one word.
         {Join(OneRecord(111, 1), {0x4A, 1, 0, 0, 0, 0, 0, 0, 1}),
          Join(OneRecord(118, 10000), {1, 0, 0, 0, 0, 0, 0x30, 0})},
         500, 330, 0},
        {"a summon skill", 14, 7, {0, 1, 1, 14, 16, 0, 1, 0, 0, 0, 0},
         {Join(OneRecord(366, 1), {0x2C, 1, 0, 0}), Join(OneRecord(507, 16), {1})}, 300, 330, 120},
        {"an item without prices costs nothing and sends no balance", 15, 7, {0, 1, 1, 10, 7, 0, 1, 0, 0, 0, 0},
         {}, 500, 330, 120},
        {"499 money short of nothing, but gold is not its currency", 14, 8, {DevShop::NotOnSale}, {}, 500, 330, 120},
        {"a closed item", 16, 7, {DevShop::NotOnSale}, {}, 500, 330, 120},
        {"an unknown item", 99, 7, {DevShop::NotOnSale}, {}, 500, 330, 120},
    };
    for (const Case& c : cases) {
        // A new wallet for each case, so every purchase starts from 500 money, 330 store points
        // and 120 free points.
        DevWallet wallet;
        DevWallet::Purse& purse = wallet.Of(10001, Sample);
        std::string note;
        const DevShop::Sale sale = DevShop::Buy(Sample, purse, BuyBody(c.item, c.priceType), note);
        EXPECT_EQ(sale.fields, c.fields) << c.what;
        EXPECT_EQ(sale.pushes, c.pushes) << c.what;
        EXPECT_EQ(purse.money, c.money) << c.what;
        EXPECT_EQ(purse.storePoints, c.store) << c.what;
        EXPECT_EQ(purse.freePoints, c.free) << c.what;
        // Refusals must leave a note too, not just sales.
        EXPECT_FALSE(note.empty()) << c.what;
    }
}

TEST(DevShopTest, APriceThePurseCannotPayIsRefusedWithItsCurrencysCodeAndTakesNothing)
{
    DevWallet wallet;
    DevWallet::Purse& purse = wallet.Of(10001, Sample);
    // One below the 500 that item 11 costs, to test the edge of the money check.
    purse.money = 499;
    std::string note;
    DevShop::Sale sale = DevShop::Buy(Sample, purse, BuyBody(11, 7), note);
    EXPECT_EQ(sale.fields, Bytes{DevWallet::NotEnoughMoney});
    EXPECT_TRUE(sale.pushes.empty());
    EXPECT_EQ(purse.money, 499);

    // Both kinds of gold count towards the price, so 0 + 89 is one short of 90. The refusal must
    // not take the 89 as a part payment.
    purse.storePoints = 0;
    purse.freePoints = 89;
    sale = DevShop::Buy(Sample, purse, BuyBody(11, 8), note);
    EXPECT_EQ(sale.fields, Bytes{DevWallet::NotEnoughGold});
    EXPECT_EQ(purse.freePoints, 89);

    purse.money = 500;
    sale = DevShop::Buy(Sample, purse, BuyBody(11, 7), note);
    EXPECT_EQ(sale.fields.front(), 0) << "500 pays 500";
    // Four bytes hold the id and the amount but no price type, so the body is one byte too short.
    EXPECT_EQ(DevShop::Buy(Sample, purse, Bytes{11, 0, 1, 0}, note).fields, Bytes{DevShop::Malformed});
}

TEST(DevShopTest, AGachaPackIsChargedAtItsOfferedPriceBeforeItsPacksGoOut)
{
    // An answer that starts with 0. The test treats the rest as opaque: once the price is paid,
    // the same bytes must come back unchanged.
    const Bytes packs{0, 1, 1, 3, 0x95, 0x13, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    DevWallet wallet;
    DevWallet::Purse& purse = wallet.Of(10001, Sample);
    std::string note;
    DevShop::Sale sale = DevShop::ChargeGacha(Sample, purse, BuyBody(1, 8), packs, note);
    EXPECT_EQ(sale.fields, packs);
    ASSERT_EQ(sale.pushes.size(), 1u);
    EXPECT_EQ(sale.pushes[0], Join(OneRecord(111, 1), {150, 0, 0, 0, 0, 0, 0, 0, 1})) << "120 free, then 180 of 330";

    // The purse is carried through the rest of this test. The first pack left it 150 store points
    // and no free points, and the final check on 150 shows that none of the calls from here on
    // took anything.
    sale = DevShop::ChargeGacha(Sample, purse, BuyBody(1, 8), packs, note);
    EXPECT_EQ(sale.fields, Bytes{DevWallet::NotEnoughGold}) << "150 left of 300";
    EXPECT_TRUE(sale.pushes.empty());
    EXPECT_EQ(DevShop::ChargeGacha(Sample, purse, BuyBody(1, 7), packs, note).fields, Bytes{DevShop::NotOnSale})
        << "a gold-only pack is not sold for money";
    EXPECT_EQ(DevShop::ChargeGacha(Sample, purse, BuyBody(9, 7), packs, note).fields, packs)
        << "the tutorial's pack, priced in neither currency, is free";
    EXPECT_EQ(DevShop::ChargeGacha(Sample, purse, BuyBody(2, 8), packs, note).fields, Bytes{DevShop::NotOnSale})
        << "no offer";
    EXPECT_EQ(DevShop::ChargeGacha(Sample, purse, BuyBody(1, 8), Bytes{2}, note).fields, Bytes{2})
        << "a refusal stands and costs nothing";
    EXPECT_EQ(purse.storePoints, 150);
}

TEST(DevWalletTest, CreditedGoldIsClampedAndBoughtGoldEndsTheFirstPaymentState)
{
    DevWallet wallet;
    DevWallet::Purse& purse = wallet.Of(7, Sample);
    // The last argument tells bought gold from given gold. Given gold raises the free points, 120
    // + 60 = 180, and leaves firstPay set; bought gold raises the store points, 330 + 60 = 390,
    // and clears it.
    DevWallet::AddGold(purse, 60, false);
    EXPECT_EQ(purse.freePoints, 180);
    EXPECT_TRUE(purse.firstPay);
    DevWallet::AddGold(purse, 60, true);
    EXPECT_EQ(purse.storePoints, 390);
    EXPECT_FALSE(purse.firstPay);
    // The purse already holds 390 + 180 = 570, so the full credit would overflow an int32 total.
    // The check widens to 64 bits before adding, so its own sum cannot overflow.
    DevWallet::AddGold(purse, 2147483647, true);
    EXPECT_EQ(std::int64_t{purse.storePoints} + purse.freePoints, 2147483647) << "the sum still fits the wire";
    // The second call passes an empty sample and must still return the same object, so the sample
    // matters only when a player's purse is first opened.
    EXPECT_EQ(&wallet.Of(7, nlohmann::json::object()), &purse) << "a purse opens once";
    EXPECT_EQ(wallet.Of(8, nlohmann::json::object()).money, 0) << "a sample without amounts";
}

// A client of the server, signed in with a fixture account.
class DevShopServerTest : public ::testing::Test {
protected:
    DevShopServerTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); },
                [this](const std::string& line) { notes.push_back(line); })
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(SampleText(), error)) << error;
        // The two accounts differ in their flag as well as their identity: dev1 has 0, and gm has
        // 2147483648, the top bit of a 32-bit value. The console test relies on this pair.
        EXPECT_TRUE(logic.LoadAccounts(R"({"accounts": [
            {"account": "dev1", "playerID": 10001, "name": "Ayla", "playerGID": "77", "flag": 0, "createTime": 1},
            {"account": "gm", "playerID": 10009, "name": "Gil", "playerGID": "79", "flag": 2147483648, "createTime": 1}]})",
                                       error))
            << error;
        // Pay item 11 has a total count of 60, which is the amount the trade test expects to be
        // credited.
        EXPECT_TRUE(logic.PayStore().LoadPayItems("id,icon,totalcount\n11,1,60\n12,2,363\n", error)) << error;
    }
    WireClient& SignedIn(const std::string& account)
    {
        const int session = logic.Open();
        WireClient& client = clients[session];
        client.session = session;
        // Request ciphers with the key learned from the server's first frame, so that frame must
        // have reached the client through the send callback before the login is built.
        EXPECT_TRUE(logic.Receive(session, client.Request(LoginOf(account))));
        // Drops whatever the login brought, so a test counts only the messages its own requests
        // cause.
        client.messages.clear();
        return client;
    }
    void Send(WireClient& client, const Bytes& payload)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(logic.Receive(client.session, client.Request(payload)));
    }
    // Request 2: the string table's count, then the console line.
    void Console(WireClient& client, const std::string& line)
    {
        // The line's length is two bytes with the high one fixed at 0, so a line may have at most
        // 255 characters. For "addgold 60 1" the head is 02 00 00 0C 00.
        Bytes command{0x02, 0x00, 0x00, static_cast<std::uint8_t>(line.size()), 0x00};
        command.insert(command.end(), line.begin(), line.end());
        Send(client, command);
    }
    // Declared before logic because logic's callbacks write to the clients and notes: members are
    // built in this order and destroyed in reverse. A map also keeps its elements in place, so the
    // reference SignedIn returns stays valid when another client signs in.
    std::map<int, WireClient> clients;
    std::vector<std::string> notes;
    DevServerLogic logic;
};

// Message 111 key 1 as the sample's player holds it after a change.
Bytes Gold(std::int32_t store, std::int32_t free)
{
    // Only the low two bytes of each amount are written, so the helper suits values from 0 to
    // 65535. The last byte is 0 here, while the purses opened from the patched sample, with
    // firstPay true, give 1.
    return Join(OneRecord(111, 1), {std::uint8_t(store), std::uint8_t(store >> 8), 0, 0, std::uint8_t(free),
                                    std::uint8_t(free >> 8), 0, 0, 0});
}

TEST_F(DevShopServerTest, ASettledTradeCreditsItsPayItemsGoldAfterItsAnswer)
{
    WireClient& client = SignedIn("dev1");
    // 298: u16 item 11, u8 type 3, product "p", i32 price 1.
    Send(client, {0x2A, 0x81, 0x01, 0x80, 11, 0, 3, 1, 0, 'p', 1, 0, 0, 0});
    ASSERT_EQ(client.messages.size(), 1u);
    const Bytes& opened = client.messages[0];
    ASSERT_GE(opened.size(), 5u);
    ASSERT_EQ(opened[2], 0);
    // The answer starts with the request's own second number, 01 80, and a result code of 0. What
    // follows is the trade, which is sent back untouched to settle it.
    const Bytes trade(opened.begin() + 3, opened.end());
    client.messages.clear();
    Bytes settle{0x2F, 0x81, 0x02, 0x80};
    settle.insert(settle.end(), trade.begin(), trade.end());
    Send(client, settle);
    ASSERT_EQ(client.messages.size(), 2u) << "the answer, then the balance";
    EXPECT_EQ(client.messages[0][2], 0);
    EXPECT_EQ(client.messages[1], Gold(390, 120)) << "330 + 60 bought, 120 free";

    client.messages.clear();
    // The same payload goes out as a newly ciphered frame, so the server sees a second valid
    // request to settle the trade, not a repeated frame.
    Send(client, settle);
    ASSERT_EQ(client.messages.size(), 1u) << "settled once: no second credit";
    EXPECT_EQ(client.messages[0][2], DevPayStore::UnknownTrade);
}

TEST_F(DevShopServerTest, OnlyAGameMasterGetsGoldFromTheConsole)
{
    WireClient& player = SignedIn("dev1");
    Console(player, "addgold 60 1");
    EXPECT_TRUE(player.messages.empty());
    WireClient& master = SignedIn("gm");
    Console(master, "addgold 60 1");
    Console(master, "addgold 5");
    // A negative amount brings no message, so three lines give two balances. Before it, "addgold
    // 5" without a second argument credited free points: 120 + 5 = 125.
    Console(master, "addgold -5");
    ASSERT_EQ(master.messages.size(), 2u);
    EXPECT_EQ(master.messages[0], Gold(390, 120));
    EXPECT_EQ(master.messages[1], Gold(390, 125));
}

TEST_F(DevShopServerTest, AGachaBoughtWithGoldIsTakenFromThePlayersPurseOnce)
{
    WireClient& client = SignedIn("dev1");
    // Gacha 1 of the sample costs 300 gold: 450 held.
    Send(client, {0x32, 0x81, 0x01, 0x80, 1, 0, 1, 0, 8});
    ASSERT_EQ(client.messages.size(), 2u);
    EXPECT_EQ(client.messages[0][2], 0);
    EXPECT_EQ(client.messages[1], Gold(150, 0));
    client.messages.clear();
    Send(client, {0x32, 0x81, 0x02, 0x80, 1, 0, 1, 0, 8});
    ASSERT_EQ(client.messages.size(), 1u);
    // The refusal is the echoed request number and the code alone, with no balance after it.
    EXPECT_EQ(client.messages[0], (Bytes{0x02, 0x80, DevWallet::NotEnoughGold}));
}

} // namespace
} // namespace devserver
