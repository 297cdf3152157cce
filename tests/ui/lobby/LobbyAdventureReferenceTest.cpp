// The adventure page at its design size, drawn headless against its
// reference pictures: the menu face beside the carousel, and the list face
// with a finished, an open and a closed stage.

#include "ui/lobby/modes/PanelLobbyAdventureScreen.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;
using LobbyType = SubSceneHome::LobbyType;

// Prepares one player for both pictures. The player's state and the renderer are in place before
// EnterLobby, so the page is entered with everything it is to show.
class LobbyAdventureReferenceTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer({20, 21, 22, 25, 26, 27, 28}, {}, {10, 14});
        // An id without a hero gives null and is skipped.
        for (int id = 1; id <= 12; ++id)
            if (SingleHero* hero = ManagerHero::Instance().GetItem(id)) hero->isBought = true;
        PlayerGlobal::Instance()->Energy(40);
        PlayerGlobal::Instance()->MaxEnergy(60);
        PanelLobby::ChooseHeroID = 1;
        ClientPrefs::SetLastUseHeroID(1);
        ClientPrefs::SetAdventureLevel(1);
        PanelLobby_Adventure::ResetRecentStageValue();
        StageManager& stages = StageManager::Instance();
        // Stage 4001 is open with its stars 0 and 1 earned, the finished one of the list picture;
        // 4002 is open without a star.
        stages.SetStageOpen(4001, true);
        stages.SetStageOpen(4002, true);
        stages.SetStagefinishStar(4001, 0, true);
        stages.SetStagefinishStar(4001, 1, true);
        device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        EnterLobby();
        page = Panels().GetPanel<PanelLobbyAdventureScreen>(PanelLobby_Adventure::PanelName);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        // TearDown runs even after a failed assertion in SetUp, so the renderer may still be null.
        // It is detached here because the engine belongs to the base class and outlives this
        // fixture's members.
        if (renderer) renderer->Detach();
        ClientPrefs::SetAdventureLevel(3);
    }

    // Declared before the renderer, which is built on a reference to it, so that it is destroyed
    // after it.
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    PanelLobbyAdventureScreen* page = nullptr;
};

TEST_F(LobbyAdventureReferenceTest, TheMenuFaceMatchesItsReference) {
    SubSceneHome::SetLobbyShowType(LobbyType::Adventure);
    // Waits for the page's worker to finish and its dirty mark to clear, so that a page that never
    // settles fails here and not as a picture mismatch.
    ASSERT_TRUE(RunUntil([this] {
        return page->IsActive() && page->AdventureLevelGroup->ActiveSelf() && page->GetWorker().isDone() &&
               !page->IsDirty();
    }, 600));
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_adventure_menu");
}

TEST_F(LobbyAdventureReferenceTest, TheListFaceMatchesItsReference) {
    SubSceneHome::SetLobbyShowType(LobbyType::AdventureList);
    // Adventure is the object awaited for this face, where the menu face waits for
    // AdventureLevelGroup.
    ASSERT_TRUE(RunUntil([this] {
        return page->IsActive() && page->Adventure->ActiveSelf() && page->GetWorker().isDone() && !page->IsDirty();
    }, 600));
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_adventure_list");
}

} // namespace
} // namespace game
