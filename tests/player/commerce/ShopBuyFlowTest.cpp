// Buying a shop item against the development server over a real
// connection: the request's bytes, the granted packs, the refusals.
#include "player/commerce/ManagerShop.h"

#include "core/ClientPrefs.h"
#include "core/QxCoroutineExecuter.h"
#include "design/ShopDataPacket.h"
#include "devserver/DevServer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/system/MemoryCredentialStore.h"
#include "engine/system/PreferencesStore.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetManager.h"
#include "player/DevServerSession.h"
#include "player/commerce/PayStoreFixture.h"
#include "player/profile/RecordingScenes.h"
#include "scenes/ShopScreenStatics.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

namespace game::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Packs = std::vector<std::vector<ShopBuyData>>;

// Drives ManagerShop::coBuyItem against the development server and checks the request body, the
// callback or box, the note lock and the page switch. The server sells item 11 and has item 12
// closed, so a buy of 11 is granted and one of 12 refused, while ShopRow makes the client's rows
// for the same ids. Most tests run the coroutine to its end with RunTask; those that hold the
// answer back start it on the executor and step frames. The shop, the panel statics and the
// preferences outlive a test, so they are put back afterwards.
ShopGameData ShopRow(int id, const char* name)
{
    ShopGameData row;
    row.id = id;
    row.Group = 1;
    row.Name = testing_support::HeldText(name);
    return row;
}

class ShopBuyFlowTest : public DevServerSessionTest {
protected:
    ShopBuyFlowTest()
    {
        // The clock is shared by the whole process, so each test starts it afresh and the
        // destructor resets it for the next suite.
        engine::Time::Reset();
        prefs = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
        // ClientPrefs gets plain pointers to members of this fixture, so the destructor has to
        // detach them.
        ClientPrefs::Attach(prefs.get(), &vault);
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor. Apart from their ids and products the two items differ
        // in open: 1 for item 11, 0 for item 12.
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(R"({"profile": {"playerID": 10001},
            "shop": [{"id": 11, "group": 1, "open": 1, "productType": 2, "productID1": 3, "productCount": 1,
                      "priceType1": 0, "price1": 0, "priceType2": 0, "price2": 0, "productID2": 0},
                     {"id": 12, "group": 1, "open": 0, "productType": 2, "productID1": 4, "productCount": 1,
                      "priceType1": 0, "price1": 0, "priceType2": 0, "price2": 0, "productID2": 0}]})",
                                                    error))
            << error;
        Connect();
        // The members are built before this body runs, so the client rows 11 and 12 are already
        // loaded when Reload looks for them.
        ManagerShop::Instance().Init();
        ManagerShop::Instance().Reload();
    }
    ~ShopBuyFlowTest() override
    {
        ShopDataPacket::ClearInstance();
        ManagerShop::Instance().Init();
        // A destructor's body runs before the members go, so the store and the vault still exist
        // when they are detached.
        ClientPrefs::Attach(nullptr, nullptr);
        engine::Time::Reset();
    }

    // The panels the purchase marks live in the engine's world.
    engine::Engine engine;
    // Declared before prefs, and so destroyed after it: the database closes before its directory
    // is removed.
    testing_support::TempDir dir;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::MemoryCredentialStore vault;
    LoadedRows<ShopDataPacket> shopRows{{ShopRow(11, "Ember Mage"), ShopRow(12, "Shadow Rogue")}};
    // Each outcome has its own words, so the box alone tells a test which path the purchase took.
    LoadedRows<UiStringDataPacket> texts{
        {UiRow(PanelUiDefine::PANEL_SHOP, 3, "bought {0}"), UiRow(PanelUiDefine::COMMON, 1, "failed"),
         UiRow(PanelUiDefine::LOGIN_ERROR, 2, "no answer"), UiRow(PanelUiDefine::LOGIN_ERROR, 29, "unreadable")}};
    BoxesInstalled boxes;
};

TEST_F(ShopBuyFlowTest, ABuySendsIdOneAndThePriceTypeAndHandsThePacksOn)
{
    std::optional<Packs> granted;
    // The 7 is the price type and comes back as the last byte of the body; the closing false is
    // the skin check flag.
    RunTask(ManagerShop::Instance().coBuyItem(11, 7, [&](const Packs& packs) { granted = packs; }, false));
    // Numbers go low byte first, so id 11 is sent as 11, 0.
    EXPECT_EQ(bodies[299], (Bytes{11, 0, 1, 0, 7})) << "u16 id, u16 1, u8 price type";
    // The optional stays empty if the callback never ran, and reading it would then be undefined,
    // so the test stops here.
    ASSERT_TRUE(granted);
    ASSERT_EQ(granted->size(), 1u);
    ASSERT_EQ((*granted)[0].size(), 1u);
    EXPECT_EQ((*granted)[0][0].nType, 2);
    EXPECT_EQ((*granted)[0][0].nID, 3);
    EXPECT_EQ((*granted)[0][0].nCount, 1);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(SceneServices::Global().MissionNoteLock(), 0) << "the reward lock is cleared again";
}

TEST_F(ShopBuyFlowTest, WithoutACallbackABoxNamesTheItemInRed)
{
    RunTask(ManagerShop::Instance().coBuyItem(11, 8, nullptr, false));
    EXPECT_EQ(boxes.Shown(), (std::vector<std::string>{"bought [FF0000]Ember Mage[-]"}));
}

TEST_F(ShopBuyFlowTest, ARefusalShowsTheCodesBoxAndNoCallback)
{
    bool called = false;
    RunTask(ManagerShop::Instance().coBuyItem(12, 7, [&](const Packs&) { called = true; }, false));
    // One request arrived, so the refusal is the server's and not a check made on the client.
    EXPECT_EQ(Count(299), 1);
    EXPECT_FALSE(called);
    EXPECT_EQ(boxes.Shown().size(), 1u) << "the box of answer code 1";
}

TEST_F(ShopBuyFlowTest, AReplyThatDoesNotCarryThePurchaseWholeShowsNoPurchase)
{
    const Bytes item{2, 3, 0, 1, 0, 0, 0, 0};
    // Answer code 0, two packs, one item in the first. With the whole item and one more count byte
    // appended, the reply breaks off inside the second pack.
    Bytes cut{0, 2, 1};
    cut.insert(cut.end(), item.begin(), item.end());
    cut.push_back(1); // the second pack's count, and nothing of its item
    // Four ways to fall short: no bytes at all, a success code alone, the cut second pack, and a
    // single item that ends after three of its eight bytes.
    const std::vector<Bytes> answers{{}, {0}, cut, {0, 1, 1, 2, 3, 0}};
    for (const Bytes& answer : answers) server.Logic().ScriptAnswer(299, answer);
    bool called = false;
    // Even rounds pass a callback and odd ones none, so both endings of a buy meet a broken reply.
    // The cast gives the two arms of the conditional a common type, which a lambda and nullptr
    // lack.
    for (std::size_t i = 0; i < answers.size(); ++i)
        RunTask(ManagerShop::Instance().coBuyItem(
            11, 7, i % 2 == 0 ? ManagerShop::cbShoppingEvent([&](const Packs&) { called = true; }) : nullptr, false));
    EXPECT_FALSE(called);
    // One box per answer, four in all: a broken reply is reported even when a callback was given.
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>(answers.size(), "unreadable"));
    EXPECT_EQ(SceneServices::Global().MissionNoteLock(), 0);
}

TEST_F(ShopBuyFlowTest, ABuyUnansweredForThirtySecondsEndsWithTheNoAnswerBox)
{
    server.Logic().HoldAnswers(299);
    // Run on the executor, since the buy cannot finish while its answer is held and the test has
    // to look at it in between.
    QxCoroutine node = executor.AddParalleledTask(ManagerShop::Instance().coBuyItem(11, 7, nullptr, false));
    // The seconds are counted only once the server has the request, so that connection work does
    // not pass for waiting.
    ASSERT_TRUE(RunUntil([&] { return Count(299) == 1; }));
    // 28 seconds stay short of the thirty and leave room for the frames already spent waiting for
    // the request.
    for (int second = 0; second < 28; ++second) NetFrame(1.0);
    EXPECT_FALSE(node.isDone());
    EXPECT_NE(SceneServices::Global().MissionNoteLock(), 0);
    ASSERT_TRUE(RunUntil([&] { return node.isDone(); }, 1.0));
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"no answer"});
    EXPECT_EQ(SceneServices::Global().MissionNoteLock(), 0);
    EXPECT_FALSE(manager.IsBlocking());
}

TEST_F(ShopBuyFlowTest, NothingIsSentWhileAnotherRequestIsPending)
{
    server.Logic().HoldAnswers(299);
    executor.AddParalleledTask(ManagerShop::Instance().coBuyItem(11, 7, nullptr, false));
    ASSERT_TRUE(RunUntil([&] { return Count(299) == 1; }));
    // The capture starts after the first buy is under way, so the one warning belongs to the
    // second.
    testing_support::LogCapture log;
    RunTask(ManagerShop::Instance().coBuyItem(11, 7, nullptr, false));
    ASSERT_EQ(log.Lines(engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Lines(engine::LogType::Warning)[0].find("購買尚未完成"), std::string::npos);
    EXPECT_EQ(Count(299), 1);
}

// Bought in the hero view the shop opened: back to the shop's hero or skin
// page; bought elsewhere: no page switch.
TEST_F(ShopBuyFlowTest, ABuyFromTheShopsHeroViewReturnsToTheShopPageOfItsKind)
{
    auto scenes = std::make_shared<RecordingScenes>();
    MatchScenes::Install(scenes);
    // The shop screen's opener, as the lobby's shop page installs it.
    const int owner = 0;
    // The address of owner is the key the opener is registered under; its value does not matter.
    // The lambda holds scenes by reference, so the opener must be removed before this test
    // returns.
    ManagerShop::InstallShopPageOpener(&owner, [&scenes](ManagerShop::eShopMode page) {
        scenes->calls.push_back("open shop " + std::to_string(static_cast<int>(page)));
    });
    struct Case {
        bool fromShop;
        bool isSkinCheck;
        std::vector<std::string> calls;
    };
    // A buy from the shop opens page 4 for a skin check and page 3 otherwise. The last case starts
    // elsewhere and expects no page, even with the skin flag set.
    const Case cases[] = {
        {true, true, {"open shop 4"}},
        {true, false, {"open shop 3"}},
        {false, true, {}},
    };
    for (const Case& c : cases) {
        scenes->calls.clear();
        // Set anew in each round, because a granted buy changes these statics.
        PanelShopStatics::isFromPanelShop = c.fromShop;
        PanelShopStatics::selectItemID = 11;
        PanelHeroStatusStatics::isFromHeroStatus = false;
        RunTask(ManagerShop::Instance().coBuyItem(11, 7, [](const Packs&) {}, c.isSkinCheck));
        EXPECT_EQ(scenes->calls, c.calls) << c.fromShop << c.isSkinCheck;
        EXPECT_FALSE(PanelShopStatics::isFromPanelShop);
        // Returning to the shop marks the hero view as the origin and drops the selection to -1; a
        // buy from elsewhere leaves both as they were, false and 11.
        EXPECT_EQ(PanelHeroStatusStatics::isFromHeroStatus, c.fromShop);
        EXPECT_EQ(PanelShopStatics::selectItemID, c.fromShop ? -1 : 11);
    }
    // A refused buy stays in the hero view.
    scenes->calls.clear();
    PanelShopStatics::isFromPanelShop = true;
    RunTask(ManagerShop::Instance().coBuyItem(12, 7, nullptr, true));
    EXPECT_TRUE(scenes->calls.empty());
    EXPECT_TRUE(PanelShopStatics::isFromPanelShop);
    // The refused buy left its flag standing, so the test lowers it by hand before the next part.
    PanelShopStatics::isFromPanelShop = false;
    PanelShopStatics::selectItemID = -1;
    PanelHeroStatusStatics::isFromHeroStatus = false;

    // Another owner's removal leaves the opener; its own takes it away, and
    // the buy then stays in the hero view.
    const int other = 0;
    // Both ints hold 0 and differ only by address, which is what the removal has to compare.
    ManagerShop::RemoveShopPageOpener(&other);
    // This call is itself recorded by the opener, hence the clearing of the calls before the next
    // buy.
    EXPECT_TRUE(ManagerShop::OpenShopPage(ManagerShop::Hero));
    ManagerShop::RemoveShopPageOpener(&owner);
    scenes->calls.clear();
    PanelShopStatics::isFromPanelShop = true;
    RunTask(ManagerShop::Instance().coBuyItem(11, 7, [](const Packs&) {}, false));
    EXPECT_TRUE(scenes->calls.empty());
    // The flag falls although no page could be opened, so a later buy is not taken for one from
    // the shop.
    EXPECT_FALSE(PanelShopStatics::isFromPanelShop);
    PanelShopStatics::selectItemID = -1;
    PanelHeroStatusStatics::isFromHeroStatus = false;
    MatchScenes::Install(nullptr);
}

TEST_F(ShopBuyFlowTest, AnIdPastSixteenBitsIsRefusedUnsent)
{
    testing_support::LogCapture refused;
    // 70000 less 65536 is 4464, so an id cut to sixteen bits would buy a different item.
    RunTask(ManagerShop::Instance().coBuyItem(70000, 7, nullptr, false));
    // A few more frames give a request sent by mistake the time to arrive; without them a count of
    // zero would prove little.
    for (int i = 0; i < 5; ++i)
        NetFrame();
    EXPECT_EQ(Count(299), 0) << "70000 would be sent as 4464";
    EXPECT_EQ(refused.Lines(engine::LogType::Error).size(), 1u);
}

} // namespace
} // namespace game::testing
