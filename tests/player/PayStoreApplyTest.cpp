// The server's pay-store message as it reaches the manager, and the text that
// travels with a store purchase.
#include "PayStoreFixture.h"

#include "core/ClientPrefs.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/commerce/PayStoreApply.h"
#include "player/platform/QXOrvoGamePlugin.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game::testing {
namespace {

PayStoreRecord Record(int key, std::uint8_t flag = 0)
{
    PayStoreRecord record;
    record.key = key;
    record.flag = flag;
    return record;
}

// Attaches preferences in a temporary directory before the store reloads, and clears
// isNeedSendUserInfo, which is static and would otherwise carry a true over from an earlier test.
// The destructor body detaches ClientPrefs while prefs and vault still exist. Members then go in
// reverse order, so dir outlives the database kept in it.
class PayStoreApplyTest : public ::testing::Test {
protected:
    PayStoreApplyTest()
    {
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(prefs.get(), &vault);
        store.Reload();
        QXOrvoGamePlugin::isNeedSendUserInfo = false;
    }
    ~PayStoreApplyTest() override { ClientPrefs::Attach(nullptr, nullptr); }

    void Apply(std::vector<PayStoreRecord> records) { ApplyPayStoreInfo(store, records); }

    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    LoadedRows<PayitemDataPacket> rows{{PayRow(3, 2, "a"), PayRow(5, 1, "b")}};
    ManagerPayStore store;
};

TEST_F(PayStoreApplyTest, EachKeyWritesItsPartAndEveryMessageAsksForTheUserInformation)
{
    PayStoreRecord balances = Record(1);
    balances.storePoint = 120;
    balances.freePoint = 30;
    balances.firstPayState = true;
    PayStoreRecord bits = Record(2);
    bits.onSale.SetBit(3, true);
    PayStoreRecord open = Record(105);
    open.status = 1;
    // The key chooses what a record writes: 1 the balances, 2 the on-sale bits, 105 the state of
    // item 5, that is 100 plus the item's ID. Key 50 causes none of the checked changes, and the
    // record after it still applies.
    Apply({balances, bits, Record(50), open});
    EXPECT_EQ(store.nStorePoint, 120);
    EXPECT_EQ(store.nFreePoint, 30);
    EXPECT_EQ(store.nTotalPoint(), 150);
    EXPECT_TRUE(store.bFirstPayState);
    EXPECT_TRUE(store.isOpen(3));
    EXPECT_TRUE(store.isOpen(5));
    ASSERT_EQ(store.SellList().size(), 2u);
    EXPECT_EQ(store.SellList()[0]->ID, 5) << "place 1 before place 2";
    EXPECT_TRUE(QXOrvoGamePlugin::isNeedSendUserInfo);

    PayStoreRecord closed = Record(103);
    closed.status = 0;
    Apply({closed});
    EXPECT_FALSE(store.isOpen(3));
    ASSERT_EQ(store.SellList().size(), 1u);
}

// With a flag of 0 these records would set 999 points and open item 5, so the zero total and the
// closed item come from the flag alone.
TEST_F(PayStoreApplyTest, ARecordWithAFlagCarriesNothingAndChangesNothing)
{
    PayStoreRecord balances = Record(1, 1);
    balances.storePoint = 999;
    PayStoreRecord open = Record(105, 1);
    open.status = 1;
    Apply({balances, open});
    EXPECT_EQ(store.nTotalPoint(), 0);
    EXPECT_FALSE(store.isOpen(5));
}

TEST_F(PayStoreApplyTest, TheTradeIdStaysOneJsonStringWhateverItHolds)
{
    // Pasted in unescaped, the third value would end its string early and add a second item of
    // 999. Comparing the whole parsed object catches such an extra or replaced member as well as a
    // changed trade id.
    for (const std::string& trade : {std::string("abc"), std::string("a\"b"), std::string("x\",\"item\":\"999"),
                                    std::string("back\\slash\nline"), std::string()}) {
        const std::string payload = ManagerPayStore::StorePayload(trade, 5);
        const nlohmann::json parsed = nlohmann::json::parse(payload);
        EXPECT_EQ(parsed, (nlohmann::json{{"qx_trade_id", trade}, {"item", "5"}})) << payload;
    }
    EXPECT_EQ(nlohmann::json::parse(ManagerPayStore::StorePayload("t", 12, "tactics"))["game"], "tactics");
}

TEST_F(PayStoreApplyTest, ADamagedKeptTradeReadsAsNoneWithAWarning)
{
    // The texts fail in different ways: no JSON, members of the wrong type, a missing item, and an
    // array in place of an object.
    for (const char* text : {"not json", "{\"trade_id\": 4, \"item\": 5}", "{\"trade_id\": \"t\"}", "[1]"}) {
        ClientPrefs::SetConfigVarStr(ConfigVar::PendingPayTrade, text);
        EXPECT_FALSE(ManagerPayStore::GetKeptTrade()) << text;
    }
}

} // namespace
} // namespace game::testing
