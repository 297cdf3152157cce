// The lobby's own operations behind the server messages' handlers: a gacha
// result (86) holds the lobby's event queue for the item-pack page, and a
// choice card (488) waits for "Panel_choice".
#include "client/LobbyServices.h"
#include "receiver/ReceiverFixture.h"
#include "player/commerce/ManagerGashapon.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"

namespace game {
namespace {

class LobbyServicesTest : public testing::ReceiverTest {
protected:
    LobbyServicesTest()
    {
        LobbyServices::Install();
        Reset();
    }
    ~LobbyServicesTest() override
    {
        Reset();
        LobbyServices::Uninstall();
    }
    static void Reset()
    {
        SubSceneItemPack::ShowItemPack = false;
        PanelChoice::ChoiceID = 0;
        // The weapon and the rune queue.
        ManagerGashapon::Instance().NextPlayPack();
        ManagerGashapon::Instance().NextPlayPack();
    }
};

TEST_F(LobbyServicesTest, AGachaResultMarksTheItemPackPageAsWaiting)
{
    const auto messages = Fixture("086_gasha_open.hex");
    ASSERT_EQ(messages.size(), 2u);
    Send(messages[1]);
    EXPECT_FALSE(SubSceneItemPack::ShowItemPack) << "result 1 changes nothing";
    Send(messages[0]);
    EXPECT_TRUE(SubSceneItemPack::ShowItemPack);
}

TEST_F(LobbyServicesTest, AChoiceCardWaitsForTheChoicePanel)
{
    SendFixture("488_reward_module.hex");
    EXPECT_EQ(PanelChoice::ChoiceID, 7);
}

} // namespace
} // namespace game
