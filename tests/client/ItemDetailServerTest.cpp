// The item detail screen against the development server in-process: a
// signed-in player joins a weapon and closes the screen, the join goes out
// as request 53, and the server's pushes bring the new count and chips.

#include "DevServerClientTest.h"

#include "core/ServerBitArray.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "support/TestSupport.h"
#include "panels/PanelManager.h"
#include "ui/hero/detail/PanelShowWeapon.h"
#include "ui/items/ShowWeaponPram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace game {
namespace {

// One pair of boots owned: a second may be joined (two is the limit).
constexpr int SwiftBoots = 7001;
// The join and break functions of the function table.
constexpr int FunctionJoin = 11, FunctionBreak = 16;

devserver::DevServer::Options WithItems()
{
    devserver::DevServer::Options options = testing_support::DevServerClientTest::ShippedFixtures();
    options.items = (std::filesystem::path(TACTICS_CONTENT_DIR) / "design" / "en").string();
    return options;
}

class ItemDetailServerTest : public testing_support::DevServerClientTest {
protected:
    ItemDetailServerTest() : DevServerClientTest(WithItems())
    {
        server.Logic().SetRequestObserver([this](int, const devserver::DevRequest& request) {
            if (request.command == devserver::DevItems::WeaponRequest)
                weaponRequests.emplace_back(request.body.begin(), request.body.end());
        });
    }

    // The sample player has not reached joining and breaking yet: the test
    // opens both, with their introductions seen.
    static void UnlockJoinAndBreak()
    {
        FunctionStateManager& functions = FunctionStateManager::Instance();
        ServerBitArray unlocked;
        for (int id = 0; id < 256; ++id)
            if (functions.CheckFunctionState(id))
                unlocked.SetBit(id, true);
        for (int id : {FunctionJoin, FunctionBreak}) {
            unlocked.SetBit(id, true);
            functions.SetFunctionTutorial(id);
        }
        functions.SetFunctionStateData(unlocked);
    }

    void Press(PanelShowWeapon& screen, Task task)
    {
        screen.GetWorker() / RoutinePtr(std::move(task));
        RunUntil([] { return false; }, 3);
    }

    std::vector<std::vector<std::uint8_t>> weaponRequests;
};

TEST_F(ItemDetailServerTest, AJoinAndACloseSendRequest53AndTheServersPushesBringTheNewCount)
{
    ASSERT_TRUE(SignInAndWait("dev1"));
    const SingleWeapon* boots = ManagerWeapon::Instance().GetItem(SwiftBoots);
    ASSERT_NE(boots, nullptr);
    ASSERT_EQ(boots->Count(), 1) << "the sample player's boots";
    const int chips = PlayerGlobal::Instance()->Crafting();
    ASSERT_GE(chips, boots->Fusion());
    UnlockJoinAndBreak();

    ShowWeaponPram pram;
    pram.ItemId = SwiftBoots;
    pram.ItemType = eShowItemType::WEAPON;
    pram.ShowType = eShowType::EQUIP;
    PanelManager::Instance()->SetPanelActive(PanelShowWeapon::PanelName, true, pram);
    ASSERT_TRUE(RunUntil([] { return PanelManager::Instance()->PanelIsActive(PanelShowWeapon::PanelName); }, 300));
    RunUntil([] { return false; }, 10);
    auto* screen = PanelManager::Instance()->GetPanel<PanelShowWeapon>(PanelShowWeapon::PanelName);
    ASSERT_NE(screen, nullptr);

    // The join is shown at once and held back, as it may still be undone.
    Press(*screen, screen->coClickJoin(*screen->btnFuncJoin.gameObject));
    EXPECT_EQ(screen->Count(), 2);
    EXPECT_TRUE(weaponRequests.empty());
    ASSERT_TRUE(RunUntil([&] { return !screen->isPlayingFx; }, 300)) << "the join's effect ends";

    // Closing commits it: 53 {u8 1 join, u32 7001, u8 1}.
    Press(*screen, screen->coClickClose(*screen->btnBack));
    ASSERT_TRUE(RunUntil([&] { return !weaponRequests.empty(); }, 300));
    ASSERT_EQ(weaponRequests.size(), 1u);
    EXPECT_EQ(weaponRequests[0], (std::vector<std::uint8_t>{0x01, 0x59, 0x1B, 0x00, 0x00, 0x01}));

    // The server answers, then pushes 506 and 366 key 3: the player's count
    // and chips follow.
    EXPECT_TRUE(RunUntil([&] { return boots->Count() == 2; }, 300)) << boots->Count();
    EXPECT_TRUE(RunUntil([&] { return PlayerGlobal::Instance()->Crafting() == chips - boots->Fusion(); }, 300))
        << PlayerGlobal::Instance()->Crafting();
    EXPECT_EQ(server.Logic().Items().StockOf(PlayerGlobal::Instance()->playerID()).weapons.at(SwiftBoots), 2);
}

} // namespace
} // namespace game
