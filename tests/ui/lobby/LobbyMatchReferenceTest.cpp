// The PvP match room at its design size, drawn headless against its
// reference picture: a free duel's room beside the carousel, and the friend
// picker open over it with two friends to invite.

#include "ui/lobby/modes/PanelLobbyMatchScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;

// Puts the lobby into one fixed state, draws it without a window and compares the pixels with a
// stored picture. SetUp fixes the heroes, the chosen hero and the fight type, attaches a renderer
// to the engine, then opens the match room and waits until it is at rest. The tests either read
// the picture straight away or first fill the friend list and open the picker. The state sits in
// process-wide managers, so TearDown clears the friends and the fight info for the next test.
class LobbyMatchReferenceTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer({20, 21, 22, 25}, {}, {10, 14});
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        // The chosen hero, the last used hero and the fight type are all set before EnterLobby, so
        // the room is first built with them.
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_FREE_1V1);
        device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyMatchScreen>(PanelLobby_Match::PanelName);
        ASSERT_NE(page, nullptr);
        SubSceneHome::SetLobbyShowType(LobbyType::Match);
        // The picture needs a still room: the page active, its worker finished and the hero
        // carousel no longer swiping.
        ASSERT_TRUE(RunUntil([this] {
            return page->IsActive() && page->GetWorker().isDone() && !SubSceneHome::LobbyHeroScroller().IsSwipeing();
        }, 600));
        Run(45);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed assertion in SetUp, so the renderer may
        // not exist yet.
        if (renderer) renderer->Detach();
        ManagerFriend::Instance().Clear();
        ManagerMatch::Instance()->InitFightInfo();
    }

    // Members are destroyed in reverse order, so the renderer goes before the device it was built
    // on.
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    PanelLobbyMatchScreen* page = nullptr;
};

TEST_F(LobbyMatchReferenceTest, TheFreeDuelRoomMatchesItsReference) {
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_match_free");
}

TEST_F(LobbyMatchReferenceTest, TheFriendPickerMatchesItsReference) {
    ManagerFriend& friends = ManagerFriend::Instance();
    for (const auto& [id, name, map] : {std::tuple{10002u, "Bram", 3}, std::tuple{10004u, "Dara [b]", 51}}) {
        auto player = friends.AddMyFriendList(id);
        player->szName = name;
        player->nMapSvrID = 1;
        player->nMapID = map;
        player->dwPlayerConfig = 4;
    }
    // The friends are already in the list when the picker opens, and the run after it comes before
    // the pixels are read.
    page->showPopFriend();
    Run(30);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_match_picker");
}

} // namespace
} // namespace game
