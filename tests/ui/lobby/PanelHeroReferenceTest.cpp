// The hero collection at its design size, drawn headless against its
// reference picture: a battle pick of the sample heroes with one owned, one
// free to use and the placeholder after the last.

#include "ui/lobby/pages/PanelHero.h"

#include "scenes/lobby/LobbyTestWorld.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "player/equip/ManagerHero.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

class PanelHeroReferenceTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer();
        ManagerHero::Instance().GetItem(1)->isBought = true;
        ManagerHero::Instance().GetItem(3)->isFreeUse = SingleHero::HERO_FREE_STATE_PVP;
        device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
        ASSERT_TRUE(device);
        renderer = std::make_unique<engine::RenderSystem>(*device);
        renderer->Attach(engine);
        EnterLobby();
    }
    void TearDown() override {
        if (renderer) renderer->Detach();
        ManagerHero::Instance().GetItem(1)->isBought = false;
        ManagerHero::Instance().GetItem(3)->isFreeUse = SingleHero::HERO_FREE_STATE_NONE;
    }

    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(PanelHeroReferenceTest, TheBattlePickMatchesItsReference) {
    PanelHeroParm parm;
    parm.PanelHeroMode = PanelHeroParm::ePanelHeroMode::PVP_Select;
    lobby->SwitchSubScene("hero", parm, false, true);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero" && Active(PanelHero::PanelName); }));
    Run(45);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "hero_collection");
}

} // namespace
} // namespace game
