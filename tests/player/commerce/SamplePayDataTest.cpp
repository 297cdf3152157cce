// The sample design data as the build makes it: the desktop's pay items and
// the texts of the purchase, the VIP names and benefits.
#include "design/DesignAssetSource.h"
#include "support/DesignSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/PanelUiDefine.h"
#include "design/PayitemDataPacket.h"
#include "player/commerce/ManagerPayStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// Checks the built sample design tables through the pay store and the text lookup. The suite setup
// loads the English tables once, and both tests read that shared state without loading anything
// themselves. One test compares the store's items with the raw pay item rows, the other asks for
// each text by panel and number. The suite teardown takes the asset source away again.
class SamplePayDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The resources go in ahead of the two loads, which need a source to read from.
        testing_support::installBuiltResources();
        GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { DesignAssetSource::SetCurrent(nullptr); }
};

TEST_F(SamplePayDataTest, TheDesktopSellsItsOwnGroupOfPayItemsWithinTheTradeRequestsIds)
{
    // A store of the test's own, filled by Reload from the loaded tables, so nothing left in the
    // shared instance counts.
    ManagerPayStore store;
    store.Reload();
    ASSERT_EQ(store.Items().size(), 4u);
    std::set<std::string> products;
    for (const auto& item : store.Items()) {
        EXPECT_EQ(item->PayGroup, ManagerPayStore::PAYMENT_GROUP_ORVO_ANDOIRD);
        // 0xFFFF is 65535, the largest id sixteen bits hold; 65536 would wrap to 0.
        EXPECT_LE(item->ID, 0xFFFF);
        EXPECT_FALSE(item->VProductID.empty()) << item->ID;
        EXPECT_GT(item->PriceNT, 0) << item->ID;
        EXPECT_GE(item->BonusCount, 0) << item->ID;
        // The set drops duplicates, so two items sharing a product leave three entries and fail
        // the count below.
        products.insert(item->VProductID);
    }
    EXPECT_EQ(products.size(), 4u) << "one product per item";
    for (const auto& row : PayitemDataPacket::Instance()->DataList) {
        if (row.group == 1) {
            EXPECT_EQ(store.GetItem(row.id), nullptr) << "group 1 sells nowhere";
        }
    }
}

TEST_F(SamplePayDataTest, EveryTextOfThePurchaseAndOfTheVipLevelsIsThere)
{
    EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PANEL_SHOP_CASH, ManagerPayStore::ShopCashNotOnSale).empty());
    for (int number : {1, 3, 4, 5})
        EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PAYMENT_ERROR, number).empty()) << number;
    // The argument has to turn up in the result: a text that lost its placeholder is still not
    // empty, but would hide the code from the player.
    EXPECT_NE(GameData::GetUIString(PanelUiDefine::PAYMENT_ERROR, ManagerPayStore::PaymentErrorCode, "17").find("17"),
              std::string::npos);
    EXPECT_NE(GameData::GetUIString(PanelUiDefine::PAYMENT_ERROR, ManagerPayStore::PaymentErrorStillSettling,
                                    "dev-10001-1")
                  .find("dev-10001-1"),
              std::string::npos);
    for (int number = 21; number <= 27; ++number)
        EXPECT_FALSE(GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, number).empty()) << number;
    for (int number = 31; number <= 35; ++number)
        EXPECT_NE(GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, number, "12").find("12"), std::string::npos)
            << number;
}

} // namespace
} // namespace game
