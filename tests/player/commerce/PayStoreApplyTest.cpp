// The server's pay-store message as it reaches the manager, and the text that
// travels with a store purchase.
#include "player/commerce/PayStoreFixture.h"

#include "core/ClientPrefs.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/commerce/PayStoreApply.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

ServerBitArray Bits(std::initializer_list<int> ids)
{
    ServerBitArray bits;
    for (int id : ids)
        bits.SetBit(id, true);
    return bits;
}

// The PlayerApply functions take no manager, so their effects are read back from the shared
// instance. What a test writes there outlives it, which is why the destructor clears the balances
// and the sale bits.
class PayStoreApplyTest : public ::testing::Test {
protected:
    PayStoreApplyTest()
    {
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(prefs.get(), &vault);
        // The rows member is already loaded when the constructor body runs, so this reload finds
        // pay items 3 and 5.
        store.Reload();
        // The flag is static: left true by an earlier test, it would fail the check that nothing
        // is asked for before the end message.
        QXOrvoGamePlugin::isNeedSendUserInfo = false;
    }
    ~PayStoreApplyTest() override
    {
        PlayerApply::PayStoreBalances(0, 0, false);
        PlayerApply::PayStoreOnSale(ServerBitArray());
        // Detached here because prefs and vault are destroyed right after this body, and
        // ClientPrefs was given plain pointers to them.
        ClientPrefs::Attach(nullptr, nullptr);
    }

    // Declared before prefs so that it is destroyed after it: the database goes before its
    // directory does.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    LoadedRows<PayitemDataPacket> rows{{PayRow(3, 2, "a"), PayRow(5, 1, "b")}};
    ManagerPayStore& store = ManagerPayStore::Instance();
};

TEST_F(PayStoreApplyTest, EachKeyWritesItsPartAndTheEndAsksForTheUserInformation)
{
    PlayerApply::PayStoreBalances(120, 30, true);
    PlayerApply::PayStoreOnSale(Bits({3}));
    // An item's status key is its id plus 100: 105 - 100 = 5, and 103 below is item 3. Key 100
    // would be item 0 and changes nothing.
    PlayerApply::PayStoreItemStatus(105, 1);
    EXPECT_FALSE(QXOrvoGamePlugin::isNeedSendUserInfo);
    PlayerApply::PayStoreEnd();
    EXPECT_TRUE(QXOrvoGamePlugin::isNeedSendUserInfo);
    EXPECT_EQ(store.nStorePoint, 120);
    EXPECT_EQ(store.nFreePoint, 30);
    EXPECT_EQ(store.nTotalPoint(), 150);
    EXPECT_TRUE(store.bFirstPayState);
    EXPECT_TRUE(store.isOpen(3));
    EXPECT_TRUE(store.isOpen(5)) << "key 105 is pay item 5";
    ASSERT_EQ(store.SellList().size(), 2u);
    EXPECT_EQ(store.SellList()[0]->ID, 5) << "place 1 before place 2";

    PlayerApply::PayStoreItemStatus(103, 0);
    EXPECT_FALSE(store.isOpen(3));
    ASSERT_EQ(store.SellList().size(), 1u);
    PlayerApply::PayStoreItemStatus(100, 1);
    EXPECT_FALSE(store.isOpen(0)) << "keys up to 100 name no item";
    PlayerApply::PayStoreOnSale(ServerBitArray());
    EXPECT_TRUE(store.SellList().empty()) << "key 2 replaces every bit";
}

TEST_F(PayStoreApplyTest, TheTradeIdStaysOneJsonStringWhateverItHolds)
{
    // Pasted in unescaped, the third id would close its string and bring in an item member of its
    // own. Parsing the payload back and comparing the whole object shows that the id stays plain
    // text and that item is still 5.
    for (const std::string& trade : {std::string("abc"), std::string("a\"b"), std::string("x\",\"item\":\"999"),
                                     std::string("back\\slash\nline"), std::string()}) {
        const std::string payload = ManagerPayStore::StorePayload(trade, 5);
        const nlohmann::json parsed = nlohmann::json::parse(payload);
        EXPECT_EQ(parsed, (nlohmann::json{{"qx_trade_id", trade}, {"item", "5"}, {"game", ""}})) << payload;
    }
    // The members in their order, the game's name there even when unknown.
    EXPECT_EQ(ManagerPayStore::StorePayload("T", 12), R"({"qx_trade_id":"T","item":"12","game":""})");
    EXPECT_EQ(ManagerPayStore::StorePayload("t", 12, "tactics"), R"({"qx_trade_id":"t","item":"12","game":"tactics"})");
}

TEST_F(PayStoreApplyTest, ADamagedKeptTradeReadsAsNoneWithAWarning)
{
    // In turn: no JSON at all, a trade id that is a number, a missing item, and an array in place
    // of the object.
    for (const char* text : {"not json", "{\"trade_id\": 4, \"item\": 5}", "{\"trade_id\": \"t\"}", "[1]"}) {
        ClientPrefs::SetConfigVarStr(ConfigVar::PendingPayTrade, text);
        EXPECT_FALSE(ManagerPayStore::GetKeptTrade()) << text;
    }
}

} // namespace
} // namespace game::testing
