// The hero collection at its design size, drawn headless against its
// reference picture: a battle pick of the sample heroes with one owned, one
// free to use and the placeholder after the last.

#include "ui/lobby/pages/PanelHero.h"

#include "ui/lobby/scene/LobbyScreenWorld.h"

#include "player/equip/ManagerHero.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyScreenWorld;

class PanelHeroReferenceTest : public LobbyScreenWorld {
protected:
    void SetUp() override {
        ReturningPlayer();
        ManagerHero::Instance().GetItem(1)->isBought = true;
        ManagerHero::Instance().GetItem(3)->isFreeUse = SingleHero::HERO_FREE_STATE_PVP;
        OpenScreen();
        if (HasFatalFailure()) return;
        EnterLobby();
    }
    void TearDown() override {
        LobbyScreenWorld::TearDown();
        ManagerHero::Instance().GetItem(1)->isBought = false;
        ManagerHero::Instance().GetItem(3)->isFreeUse = SingleHero::HERO_FREE_STATE_NONE;
    }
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
