#include "ShopTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "player/equip/ManagerRune.h"
#include "scenes/lobby/LobbyScreens.h"
#include "support/LogCapture.h"
#include "ui/framework/EquipmentWidgets.h"
#include "ui/framework/PanelSceneServices.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/shop/PanelChoiceCards.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::PanelChoice;
using game::PanelChoiceCards;

class PanelChoiceCardsTest : public shop_testing::ShopTestWorld {
protected:
    PanelChoiceCardsTest() {
        services = game::PanelSceneServices::Install(root);
        PanelChoice::ChoiceID = 1001;
        manager->LoadPanelAndActive(PanelChoice::PanelName, root);
        engine.Frame(0.001);
        engine.Frame(0.001);
        choice = manager->GetPanel<PanelChoiceCards>(PanelChoice::PanelName);
    }
    ~PanelChoiceCardsTest() override { PanelChoice::ChoiceID = 0; }

    void Reopen(int bundle) {
        manager->SetPanelActive(PanelChoice::PanelName, false);
        Run(1);
        PanelChoice::ChoiceID = bundle;
        manager->SetPanelActive(PanelChoice::PanelName, true);
        engine.Frame(0.001);
        engine.Frame(0.001);
    }
    int Shown() const {
        int shown = 0;
        for (const auto& card : choice->rewardItems) shown += card->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    float Turn(int slot) const {
        float y = choice->rewardItems[slot]->GetTransform().LocalEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    bool FaceUp(int slot) const { return !choice->rewardItems[slot]->m_cardBigBackSprite->GetGameObject().ActiveSelf(); }

    std::shared_ptr<game::PanelSceneServices> services;
    PanelChoiceCards* choice = nullptr;
};

TEST_F(PanelChoiceCardsTest, ABundleDealsItsCardsFaceDownAndTurnsThemATwelfthOfASecondApart) {
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->MissingParts().empty());
    Reopen(1003);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(choice->lbText->Text(), "Supply Crate");
    EXPECT_FALSE(choice->btnChoice->ActiveSelf());
    EXPECT_EQ(PanelChoiceCards::CheckChoice, -1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(FaceUp(slot));
    // 0.1 s, then each flip after 0.3 + 0.12 x its index; faces show at the half-turn (0.3 s).
    // The turn itself starts after 0.1 s and a 0.3 s delay.
    RunFor(0.38);
    EXPECT_NEAR(Turn(0), 0.0f, 1e-3f);
    RunFor(0.06);
    EXPECT_GT(std::abs(Turn(0)), 1.0f);
    EXPECT_NEAR(Turn(1), 0.0f, 1e-3f);
    RunFor(0.27);
    EXPECT_TRUE(FaceUp(0));
    EXPECT_FALSE(FaceUp(1));
    RunFor(0.12);
    EXPECT_TRUE(FaceUp(1));
    EXPECT_FALSE(FaceUp(2));
    RunFor(0.12);
    EXPECT_TRUE(FaceUp(2));
    Reopen(1001);
    EXPECT_EQ(Shown(), 9);
}

TEST_F(PanelChoiceCardsTest, AnOwnedRuneShowsTheOwnedCount) {
    ASSERT_NE(choice, nullptr);
    game::SingleRune* rune = game::ManagerRune::Instance().GetItem(1);
    ASSERT_NE(rune, nullptr);
    rune->Count = 5;
    Reopen(1001);
    EXPECT_EQ(choice->rewardItems[5]->RewardType(), 4);
    EXPECT_EQ(choice->rewardItems[5]->RewardCount(), 5);
    EXPECT_EQ(choice->rewardItems[5]->m_runeList->RuneCount(), 5);
    EXPECT_EQ(choice->rewardItems[0]->RewardCount(), 5000) << "money is shown by the bundle's amount";
    rune->Count = 0;
}

TEST_F(PanelChoiceCardsTest, ATapChoosesACardAndPutsTheConfirmButtonUnderIt) {
    ASSERT_NE(choice, nullptr);
    Reopen(1001);
    RunFor(2.0);
    choice->OnClickCard(4);
    EXPECT_EQ(PanelChoiceCards::CheckChoice, 4);
    EXPECT_TRUE(choice->btnChoice->ActiveSelf());
    const glm::vec3 card = choice->rewardItems[4]->GetTransform().LocalPosition();
    EXPECT_EQ(choice->btnChoice->GetTransform().LocalPosition(), glm::vec3(card.x, card.y - 270.0f, 0.0f));
    EXPECT_TRUE(choice->rewardItems[4]->m_onSelectFxBig->ActiveSelf());
    choice->OnClickCard(0);
    EXPECT_FALSE(choice->rewardItems[4]->m_onSelectFxBig->ActiveSelf());
    EXPECT_EQ(PanelChoiceCards::CheckChoice, 0);
    // A second tap on the chosen weapon opens its details.
    auto* details = MakePanel(game::ShowWeaponPram::PanelName, {60});
    choice->OnClickCard(4);
    Run(2);
    choice->OnClickCard(4);
    Run(2);
    ASSERT_TRUE(details->IsActive());
    const auto* param = std::any_cast<game::ShowWeaponPram>(&details->lastValue);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->ItemId, 5001);
}

TEST_F(PanelChoiceCardsTest, AnUnknownBundleIsDroppedAndNothingToChooseHidesTheScreen) {
    ASSERT_NE(choice, nullptr);
    testing_support::LogCapture log;
    Reopen(987654);
    Run(2);
    EXPECT_EQ(PanelChoice::ChoiceID, 0) << "the lobby's wait ends";
    EXPECT_FALSE(manager->PanelIsActive(PanelChoice::PanelName));
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
    Reopen(0);
    Run(2);
    EXPECT_FALSE(manager->PanelIsActive(PanelChoice::PanelName));
}

} // namespace
