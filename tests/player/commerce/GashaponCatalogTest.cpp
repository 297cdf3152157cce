// The gacha catalogue merged with the server's offer, its listing, the
// viewed marks and the queues of pushed result packs.
#include "player/social/SocialFixture.h"

#include "core/ClientPrefs.h"
#include "core/Random.h"
#include "design/GashaponDataPacket.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerShop.h"
#include "player/social/ManagerActivity.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Row = GashaponGameData;
using Packs = ManagerGashapon::Packs;

// Most tests work on gacha, a manager of their own made by Make(), while Offer() goes through the
// message function to the process-wide instance. Preferences are attached first because a manager
// reads its viewed list when constructed. They are detached in the destructor body, before prefs
// and vault are destroyed.
class GashaponCatalogTest : public SocialTest {
protected:
    GashaponCatalogTest()
    {
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        ClientPrefs::Attach(prefs.get(), &vault);
    }
    ~GashaponCatalogTest() override { ClientPrefs::Attach(nullptr, nullptr); }

    // A showId other than 0 makes the row a variant that stands in for the gacha with that id.
    static Row Gacha(int id, int sort, int flag = 0, int showId = 0, int price1 = 0, int price2 = 0)
    {
        Row row;
        row.id = id;
        row.SortId = sort;
        row.Flag = flag;
        row.ShowID = showId;
        row.Price1 = price1;
        row.Price2 = price2;
        row.Name = testing_support::HeldText("gacha " + std::to_string(id));
        return row;
    }
    void Offer(std::vector<int> ids, bool open = true)
    {
        std::vector<PlayerApply::GashaOfferEntry> entries;
        for (int id : ids) {
            PlayerApply::GashaOfferEntry entry;
            entry.id = id;
            entry.open = open;
            entry.count = 1;
            // Gold is in the first price slot and money in the second, so a reader that went by
            // slot number instead of type would return the wrong price.
            entry.priceType1 = 8;
            entry.price1 = 30;
            entry.priceType2 = 7;
            entry.price2 = 900;
            entries.push_back(entry);
        }
        PlayerApply::GashaOffers(entries);
    }
    // Needs Make() to have run, as gacha is null until then.
    std::vector<int> Listed(int group = 0) const
    {
        std::vector<int> ids;
        for (const auto& item : gacha->GetListByGroup(group))
            ids.push_back(item->nID);
        return ids;
    }
    static std::vector<GashaBuyData> Pack(int type, std::vector<int> ids)
    {
        std::vector<GashaBuyData> pack;
        for (int id : ids)
            pack.push_back(GashaBuyData{id, type, 1});
        return pack;
    }

    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    std::unique_ptr<ManagerGashapon> gacha;
    void Make(std::vector<Row> rows)
    {
        // The rows must be installed before Reload(), which builds the items from them.
        Install<GashaponDataPacket>(std::move(rows));
        gacha = std::make_unique<ManagerGashapon>();
        gacha->Reload();
    }
};

TEST_F(GashaponCatalogTest, TheListIsTheSameForEveryGroupTopItemsFirstThenBySortKey)
{
    // Items 3 and 5 carry the top flag and lead with keys 20 and 40, then 2 and 1 follow with 10
    // and 30. Item 4 has the lowest key, 5, but is not offered below and so stays off the list.
    Make({Gacha(1, 30), Gacha(2, 10), Gacha(3, 20, Row::GASHAPON_FLAG_TOP), Gacha(4, 5), Gacha(5, 40, Row::GASHAPON_FLAG_TOP)});
    // Offers go through the singleton's apply-function: merge by hand here.
    for (int id : {1, 2, 3, 5}) {
        SingleGashaponInfo info;
        info.nID = id;
        info.bIsOpen = true;
        gacha->AddItem(info);
    }
    EXPECT_EQ(Listed(0), (std::vector<int>{3, 5, 2, 1}));
    EXPECT_EQ(Listed(1), Listed(0));
    EXPECT_EQ(Listed(99), Listed(0));
}

TEST_F(GashaponCatalogTest, VariantsStandInForOpenItemsAndAClosedItemIsNeverListed)
{
    // Sort keys decide the result: variant 21 has key 5 and comes first. Variants 11 and 12 both
    // stand for 1, and 12 wins as the later one.
    Make({Gacha(1, 10), Gacha(2, 20), Gacha(11, 50, 0, 1), Gacha(12, 60, 0, 1), Gacha(21, 5, 0, 2)});
    for (int id : {1, 11, 12, 21}) {
        SingleGashaponInfo info;
        info.nID = id;
        info.bIsOpen = true;
        gacha->AddItem(info);
    }
    // 12 (the later variant of 1) takes 1's place; 2 is closed, so its
    // variant 21 stands at its own sort position.
    EXPECT_EQ(Listed(), (std::vector<int>{21, 12}));
    EXPECT_EQ(gacha->GetItem(11)->nDataPrice1, gacha->GetItem(1)->nDataPrice1);
}

TEST_F(GashaponCatalogTest, PricesComeFromTheSlotOfTheirCurrency)
{
    Make({Gacha(1, 1, 0, 0, 33, 44)});
    SingleGashaponInfo info;
    info.nID = 1;
    info.nPriceType1 = 7;
    info.nPrice1 = 500;
    info.nPriceType2 = 9;
    info.nPrice2 = 20;
    // The server's prices and the table's are kept side by side. The type of a slot, 7 for money
    // and 9 for gold here, selects both, so slot 1 gives 500 from the server and 33 from the
    // table.
    gacha->AddItem(info);
    const auto item = gacha->GetItem(1);
    EXPECT_EQ(item->nMoneyPrice(), 500);
    EXPECT_EQ(item->nGoldPrice(), 20);
    EXPECT_EQ(item->nDataMoneyPrice(), 33);
    EXPECT_EQ(item->nDataGoldPrice(), 44);
    // Without a slot of type 7 there is no money price, and -1 says so; 0 would read as free.
    item->nPriceType1 = 0;
    EXPECT_EQ(item->nMoneyPrice(), -1);
}

TEST_F(GashaponCatalogTest, AWithdrawnGachaIsOffSaleAndAServerItemIsAppended)
{
    Make({Gacha(1, 1), Gacha(2, 2)});
    // 70 has no design row. It is appended to Items() but listed ahead of 2, since the list goes
    // by sort key and the table gives 70 none.
    for (int id : {1, 2, 70}) {
        SingleGashaponInfo info;
        info.nID = id;
        info.bIsOpen = true;
        gacha->AddItem(info);
    }
    EXPECT_EQ(gacha->Items().back()->nID, 70);
    // A withdrawal closes the item and keeps its entry, so GetItem(1) still works. For the unknown
    // id 5 it must not create one.
    gacha->DelItem(1);
    EXPECT_FALSE(gacha->GetItem(1)->bIsOpen);
    EXPECT_EQ(Listed(), (std::vector<int>{70, 2}));
    gacha->DelItem(5);
    EXPECT_EQ(gacha->GetItem(5), nullptr);
}

TEST_F(GashaponCatalogTest, NewAndDiscountedItemsAreCountedUntilViewedAndDiscountsComeBack)
{
    Make({Gacha(1, 1, Row::GASHAPON_FLAG_NEW), Gacha(2, 2, Row::GASHAPON_FLAG_SALEOFF),
          Gacha(3, 3, Row::GASHAPON_FLAG_NEW | Row::GASHAPON_FLAG_SALEOFF), Gacha(4, 4)});
    // Takes the manager as a parameter because a second one is opened below to see what was
    // stored.
    const auto open = [](ManagerGashapon& manager) {
        for (int id : {1, 2, 3, 4}) {
            SingleGashaponInfo info;
            info.nID = id;
            info.bIsOpen = true;
            manager.AddItem(info);
        }
    };
    open(*gacha);
    // Items 1, 2 and 3 count; 3 has both flags and still counts once.
    EXPECT_EQ(gacha->GetNewGashsCount(), 3);
    gacha->SetGashaViewedInfo(0);
    EXPECT_EQ(gacha->GetNewGashsCount(), 0);
    EXPECT_FALSE(ManagerGashapon::GetGashaViewedInfo(1)) << "nothing stored yet";
    // Marking items as viewed changes the list in memory; the preferences are written by this
    // call.
    gacha->SaveGashaViewedInfo(1);

    ManagerGashapon reopened;
    reopened.Reload();
    open(reopened);
    EXPECT_EQ(reopened.ViewedList(), (std::vector<std::int32_t>{1, 2, 3}));
    // Drops the discounted 2 and 3 from the viewed list, although 3 is also new, and keeps 1. The
    // next manager sees the result without a further save.
    reopened.ResetGashaViewedInfo();
    EXPECT_EQ(reopened.ViewedList(), (std::vector<std::int32_t>{1}));
    ManagerGashapon again;
    EXPECT_EQ(again.ViewedList(), (std::vector<std::int32_t>{1})) << "the reset is stored";
}

TEST_F(GashaponCatalogTest, ViewedBytesThatDoNotReadBackStartAnEmptyList)
{
    // The count says three ids, which would take 12 bytes, but two bytes follow it. The record has
    // to be stored before Make(), as the constructor reads it.
    const std::vector<std::uint8_t> broken{3, 0, 0, 0, 1, 0};
    ClientPrefs::SetNewProductsViewedInfo(1, broken, static_cast<int>(broken.size()));
    Make({Gacha(1, 1)});
    EXPECT_TRUE(gacha->ViewedList().empty());
}

TEST_F(GashaponCatalogTest, TheViewedListIsStoredInTheShopsRecordOfPageOne)
{
    Make({Gacha(7, 1, Row::GASHAPON_FLAG_NEW)});
    SingleGashaponInfo info;
    info.nID = 7;
    info.bIsOpen = true;
    gacha->AddItem(info);
    gacha->SetGashaViewedInfo(0);
    gacha->SaveGashaViewedInfo(1);
    const auto stored = ManagerGashapon::GetGashaViewedInfo(1);
    ASSERT_TRUE(stored);
    // A count and then the ids, four bytes each with the lowest first: one id, 7. The shop's
    // reader must accept the same bytes.
    EXPECT_EQ(*stored, (std::vector<std::uint8_t>{1, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(ManagerShop::DeserializeViewed(*stored), (std::vector<std::int32_t>{7}));
}

TEST_F(GashaponCatalogTest, APushGoesWholeToTheQueueOfItsFirstItemAndWeaponsPlayFirst)
{
    Make({});
    // The type of the first item in the first pack picks the queue for the whole push. 4 sends
    // both packs to the second queue, including the one of type 3; the next push begins with 3 and
    // goes to the weapon queue along with its pack of type 4.
    gacha->AddWaitPlayGashaList({Pack(4, {1, 2}), Pack(3, {9})});
    gacha->AddWaitPlayGashaList({Pack(3, {7}), Pack(4, {8})});
    // Type 5 has no queue, and a push whose first pack is empty has no first item to go by.
    // Neither is kept, as the empty queues at the end show.
    gacha->AddWaitPlayGashaList({Pack(5, {6})});
    gacha->AddWaitPlayGashaList({{}, Pack(3, {6})});
    EXPECT_TRUE(gacha->GashaWaitPlay());
    // Hands out a whole queue at once, weapons first though they were pushed second, and empties
    // it.
    const Packs weapons = gacha->NextPlayPack();
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0][0].nID, 7);
    EXPECT_EQ(weapons[1][0].nType, 4) << "queued as a weapon pack by its push";
    const Packs runes = gacha->NextPlayPack();
    ASSERT_EQ(runes.size(), 2u);
    EXPECT_EQ(runes[1][0].nID, 9);
    EXPECT_FALSE(gacha->GashaWaitPlay());
    EXPECT_TRUE(gacha->NextPlayPack().empty());
}

TEST_F(GashaponCatalogTest, TheShuffleKeepsEveryPackAndLeavesABattlesGeneratorAlone)
{
    QxRandom::Random battle(1234);
    // Compared after both shuffles: a draw from this generator would have changed its state.
    const std::int32_t before = battle.State();
    Packs one{Pack(3, {1, 2})};
    ManagerGashapon::Shuffle(one);
    EXPECT_EQ(one, (Packs{Pack(3, {1, 2})}));
    Packs many;
    for (int i = 0; i < 10; ++i)
        many.push_back(Pack(3, {i}));
    ManagerGashapon::Shuffle(many);
    std::vector<int> ids;
    for (const auto& pack : many)
        ids.push_back(pack[0].nID);
    // The order after a shuffle is random, so the ids are sorted to check that no pack was lost or
    // doubled.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(battle.State(), before);
}

// A time is shown when the gacha has the activity flag, an activity names it in ThenID, and that
// activity is within its time. The test takes away one condition at a time.
TEST_F(GashaponCatalogTest, AnActivitySaleShowsTheActivitysTimeLeft)
{
    Make({Gacha(1, 1, Row::GASHAPON_FLAG_ACTIVITY), Gacha(2, 2)});
    EXPECT_EQ(gacha->GetItem(1)->szEndTimeTimeString(), "") << "no activity sells it";
    auto sale = std::make_shared<SingleActivity>(900);
    sale->ThenType = 14;
    sale->ThenID = 1;
    sale->InActivityTime = true;
    // 7200 seconds are two hours, shown as 02:00:00.
    sale->SetEndTime(7200);
    ManagerActivity::Instance().AddItem(sale);
    EXPECT_EQ(gacha->GetItem(1)->szEndTimeTimeString(), "02:00:00");
    sale->InActivityTime = false;
    EXPECT_EQ(gacha->GetItem(1)->szEndTimeTimeString(), "") << "outside its time";
    sale->InActivityTime = true;
    sale->ThenID = 2;
    EXPECT_EQ(gacha->GetItem(2)->szEndTimeTimeString(), "") << "gacha 2 is no activity sale";
    // The activities are process-wide, so the sale is taken out for later tests.
    ManagerActivity::Instance().RemoveItem(900);
}

TEST_F(GashaponCatalogTest, TheOfferMessageMergesAndWithdraws)
{
    Install<GashaponDataPacket>({Gacha(1, 1), Gacha(2, 2)});
    ManagerGashapon::Instance().Reload();
    Offer({1, 2});
    EXPECT_TRUE(ManagerGashapon::Instance().GetItem(2)->bIsOpen);
    EXPECT_EQ(ManagerGashapon::Instance().GetItem(2)->nGoldPrice(), 30);
    PlayerApply::GashaOfferEntry removed;
    // An entry marked as removed needs no more than its id and closes the item as DelItem() does.
    removed.id = 2;
    removed.removed = true;
    PlayerApply::GashaOffers(std::vector{removed});
    EXPECT_FALSE(ManagerGashapon::Instance().GetItem(2)->bIsOpen);
    PlayerApply::GashaPacks({Pack(3, {5})});
    EXPECT_EQ(ManagerGashapon::Instance().NextPlayPack().size(), 1u);
    // Leaves the items of the process-wide manager closed.
    Offer({1, 2}, false);
}

} // namespace
} // namespace game::testing
