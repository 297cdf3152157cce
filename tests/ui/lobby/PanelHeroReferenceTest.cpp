// The hero collection at its design size, drawn headless against its
// reference picture: a battle pick of the sample heroes with one owned, one
// free to use and the placeholder after the last.

#include "ui/lobby/pages/PanelHero.h"

#include "ui/lobby/scene/LobbyScreenWorld.h"

#include "player/equip/ManagerHero.h"
#include "support/ReferenceImage.h"
#include "support/WidgetBox.h"
#include "ui/items/HeroHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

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

// Each hero's name stands on its slot's bottom strip: under the hero's
// picture and frame, not over them, and inside the slot.
TEST_F(PanelHeroReferenceTest, EachHerosNameStandsUnderItsPictureInsideItsSlot) {
    PanelHeroParm parm;
    parm.PanelHeroMode = PanelHeroParm::ePanelHeroMode::PVP_Select;
    lobby->SwitchSubScene("hero", parm, false, true);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "hero" && Active(PanelHero::PanelName); }));
    Run(45);
    using testing_support::WidgetBox;
    int named = 0;
    for (const HeroHandler* slot :
         Panels().GetPanel(PanelHero::PanelName)->GetGameObject().GetComponentsInChildren<HeroHandler>()) {
        const engine::UILabel* name = slot->Name.Get();
        if (!name || !name->GetGameObject().ActiveInHierarchy() || name->Text().empty()) continue;
        ++named;
        const WidgetBox box = WidgetBox::Of(*name);
        const WidgetBox around = WidgetBox::Of(*slot->GetGameObject().GetComponent<engine::UIWidget>());
        EXPECT_GE(box.bottom, around.bottom) << name->Text() << " reaches under its slot";
        for (const engine::UISprite* part : {slot->Sprite_heroicon.Get(), slot->Sprite_frame.Get()})
            if (part && part->GetGameObject().ActiveInHierarchy()) {
                EXPECT_FALSE(box.Overlaps(WidgetBox::Of(*part))) << name->Text() << " lies over its " << part->GetGameObject().Name();
            }
    }
    EXPECT_GE(named, 12) << "the sample heroes are named";
}

} // namespace
} // namespace game
