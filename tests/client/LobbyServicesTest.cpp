// What the server's message handlers ask of the lobby reaches the lobby's
// own state once the client has installed its lobby services.

#include "client/LobbyServices.h"
#include "net/receiver/ReceiverScreens.h"
#include "scenes/lobby/LobbyScreens.h"
#include "scenes/lobby/LobbySubScenes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LobbyServicesTest, TheItemPackAndTheChoiceCardReachTheLobbysPagesAndQueue) {
    LobbyServices::Install();
    ILobbyServices::Get().ShowItemPack();
    EXPECT_TRUE(SubSceneItemPack::ShowItemPack) << "the event queue now waits for the item pack";
    ILobbyServices::Get().SetChoiceID(7);
    EXPECT_EQ(PanelChoice::ChoiceID, 7);
    ILobbyServices::Get().SetChoiceID(0);
    EXPECT_EQ(PanelChoice::ChoiceID, 0);
    SubSceneItemPack::ShowItemPack = false;
    LobbyServices::Uninstall();
}

} // namespace
} // namespace game
