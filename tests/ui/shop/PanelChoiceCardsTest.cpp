/*
 * Opens the card-choice screen in a simulated engine and checks how a bundle is dealt, turned,
 * chosen and confirmed. The bundle to show travels through the static PanelChoice::ChoiceID, set
 * while the screen is hidden, and the chosen slot is read back from the static CheckChoice. The
 * first fixture drives the panel by stepping frames. The second adds a development server in the
 * same process: a test connects, makes an offer, confirms a card and then steps network and engine
 * together until the screen has reacted.
 */
#include "ShopTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"
#include "player/DevServerSession.h"
#include "player/equip/ManagerRune.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "support/LogCapture.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelSceneServices.h"
#include "panels/QxEventListener.h"
#include "ui/items/ShowWeaponPram.h"
#include "ui/shop/PanelChoiceCards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using game::PanelChoice;
using game::PanelChoiceCards;

class PanelChoiceCardsTest : public shop_testing::ShopTestWorld {
protected:
    // The services and the bundle id are in place before the panel loads, since it is activated in
    // the same call. Two frames of 1 ms let it start while using up hardly any animation time.
    PanelChoiceCardsTest() {
        services = game::PanelSceneServices::Install(root);
        PanelChoice::ChoiceID = 1001;
        manager->LoadPanelAndActive(PanelChoice::PanelName, root);
        engine.Frame(0.001);
        engine.Frame(0.001);
        choice = manager->GetPanel<PanelChoiceCards>(PanelChoice::PanelName);
    }
    ~PanelChoiceCardsTest() override { PanelChoice::ChoiceID = 0; }

    // The id changes while the screen is hidden, so the showing that follows deals the new bundle.
    // The clock then stands at about 0.002 s, which lets callers time the deal from here.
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
    // An angle above 180 is brought to its negative equal, so 350 reads as -10 and a slight turn
    // either way can be compared with zero.
    float Turn(int slot) const {
        float y = choice->rewardItems[slot]->GetTransform().LocalEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    bool FaceUp(int slot) const { return !choice->rewardItems[slot]->m_cardBigBackSprite->GetGameObject().ActiveSelf(); }

    std::shared_ptr<game::PanelSceneServices> services;
    PanelChoiceCards* choice = nullptr;
};

TEST_F(PanelChoiceCardsTest, ABundleDealsItsCardsFaceDownAndTurnsThemTwelveHundredthsOfASecondApart) {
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
    // At about 0.44 s card 0 has begun to turn (0.1 + 0.3 = 0.4 s), while card 1 waits until 0.52
    // s.
    EXPECT_GT(std::abs(Turn(0)), 1.0f);
    EXPECT_NEAR(Turn(1), 0.0f, 1e-3f);
    // Brings the clock to about 0.71 s, between card 0's half-turn at 0.7 s and card 1's at 0.82
    // s. The steps of 0.12 s below land just after the next half-turns in the same way.
    RunFor(0.27);
    EXPECT_TRUE(FaceUp(0));
    EXPECT_FALSE(FaceUp(1));
    RunFor(0.12);
    EXPECT_TRUE(FaceUp(1));
    EXPECT_FALSE(FaceUp(2));
    RunFor(0.12);
    EXPECT_TRUE(FaceUp(2));
    // Every card lands at its size, its appear tween (on its body) played out.
    RunFor(0.2);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(choice->rewardItems[slot]->opening) << slot;
        EXPECT_EQ(choice->rewardItems[slot]->GetTransform().LocalScale(), glm::vec3(1.0f)) << slot;
        EXPECT_FLOAT_EQ(choice->tweeners[slot]->Factor(), 1.0f) << slot;
    }
    Reopen(1001);
    EXPECT_EQ(Shown(), 9);
    Reopen(1005);
    EXPECT_EQ(Shown(), 9) << "a bundle of twelve deals the nine cards there are";
    // The ninth card starts at 0.1 + 0.3 + 8 x 0.12 = 1.36 s and shows its face at 1.66 s, which 2
    // s cover.
    RunFor(2.0);
    EXPECT_TRUE(FaceUp(8));
    EXPECT_FALSE(choice->rewardItems[8]->opening);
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
    // The rune manager is a shared instance, so the count is cleared for the tests that follow.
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
    // Card 0 is the chosen one at this point, so this tap just moves the choice to 4; the next one
    // opens the details.
    choice->OnClickCard(4);
    Run(2);
    choice->OnClickCard(4);
    Run(2);
    ASSERT_TRUE(details->IsActive());
    const auto* param = std::any_cast<game::ShowWeaponPram>(&details->lastValue);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->ItemId, 5001);
    // A hero card tapped again shows nothing more.
    manager->SetPanelActive(game::ShowWeaponPram::PanelName, false);
    Run(2);
    choice->OnClickCard(6);
    choice->OnClickCard(6);
    Run(2);
    EXPECT_EQ(choice->rewardItems[6]->RewardType(), 2);
    EXPECT_EQ(PanelChoiceCards::CheckChoice, 6);
    EXPECT_FALSE(details->IsActive());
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

// The confirmation against the development server in-process, which sizes
// the bundles from a drop table of its own.
class PanelChoiceCardsServerTest : public PanelChoiceCardsTest, public game::testing::DevServerLink {
protected:
    // The table fills nine types for 1001 and three for 1003, the same numbers of cards as the
    // screen deals. The fixture keeps the box service it installs, so tests can read how many
    // boxes were shown.
    PanelChoiceCardsServerTest() {
        std::string error;
        EXPECT_TRUE(server.Logic().Choice().Parse("id,type0,type1,type2,type3,type4,type5,type6,type7,type8\n"
                                                  "1001,7,8,5,6,3,4,2,15,24\n1003,7,5,6,,,,,,\n",
                                                  error))
            << error;
        boxes = std::make_shared<shop_testing::ClosedBoxes>(scene);
        game::SceneServices::InstallGlobal(boxes);
    }
    // The condition is tested before each round and once more at the end, so success on the last
    // frame still counts. The default of 300 frames is 10 s of game time; a condition that stays
    // false runs them all and returns false.
    bool Play(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) {
            NetFrame();
            engine.Frame(1.0 / 30.0);
        }
        return done();
    }
    // The one connection's player (it has signed in as no one).
    static constexpr std::uint32_t Player = devserver::DevServerLogic::FirstPlayerId;
    // Deals the bundle, chooses a card and confirms it.
    void ChooseAndConfirm(int bundle, int card) {
        Reopen(bundle);
        RunFor(2.0);
        choice->OnClickCard(card);
        engine::GameObject& confirm = *choice->btnChoice;
        // The click goes through the panel's worker and its effects come with later frames, so
        // callers follow up with Play.
        choice->GetWorker() / choice->UIEvent(confirm)->runClick(confirm);
    }
    // Both base classes have a member called manager, so the panel one has to be named with its
    // class.
    bool Open() const { return PanelChoiceCardsTest::manager->PanelIsActive(PanelChoice::PanelName); }

    std::shared_ptr<shop_testing::ClosedBoxes> boxes;
};

TEST_F(PanelChoiceCardsServerTest, AConfirmedChoiceSendsTheBundleAndTheCardAndEndsTheOffer) {
    ASSERT_NE(choice, nullptr);
    Connect();
    server.Logic().Choice().Offer(Player, 1001);
    ChooseAndConfirm(1001, 4);
    ASSERT_TRUE(Play([&] { return !Open(); }));
    // Two little-endian 32-bit integers: E9 03 00 00 is 0x3E9 = 1001, the bundle, then 4, the
    // card's slot.
    EXPECT_EQ(bodies[PanelChoiceCards::ChoiceRequest], (std::vector<std::uint8_t>{0xE9, 0x03, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(PanelChoice::ChoiceID, 0) << "the lobby's wait ends";
    EXPECT_EQ(boxes->shown, 0);
    EXPECT_EQ(server.Logic().Choice().Offered(Player), 0) << "the server took the choice";
}

TEST_F(PanelChoiceCardsServerTest, ARefusedChoiceIsToldInABoxAndEndsTheOffer) {
    ASSERT_NE(choice, nullptr);
    Connect();
    // The server offers another bundle than the one shown: it refuses.
    server.Logic().Choice().Offer(Player, 1003);
    testing_support::LogCapture log;
    ChooseAndConfirm(1001, 2);
    ASSERT_TRUE(Play([&] { return !Open(); }));
    EXPECT_EQ(boxes->shown, 1) << "the refusal's box";
    EXPECT_EQ(PanelChoice::ChoiceID, 0) << "the offer is the server's: it sends a new one";
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
}

TEST_F(PanelChoiceCardsServerTest, AChoiceLeftWithoutReplyKeepsTheOfferAndTheScreen) {
    ASSERT_NE(choice, nullptr);
    Connect();
    server.Logic().Choice().Offer(Player, 1001);
    server.Logic().HoldAnswers(PanelChoiceCards::ChoiceRequest);
    ChooseAndConfirm(1001, 1);
    ASSERT_TRUE(Play([&] { return Count(PanelChoiceCards::ChoiceRequest) == 1; }));
    // Ten more frames pass with the request unanswered, so the connection drops while the panel
    // still waits for its reply.
    Play([] { return false; }, 10);
    DevServerLink::manager.Disconnect(true);
    // Waits for the worker and not for the screen to close, because this time the screen is to
    // stay open.
    ASSERT_TRUE(Play([&] { return choice->GetWorker().isIdle(); }));
    Run(2);
    EXPECT_TRUE(Open());
    EXPECT_EQ(PanelChoice::ChoiceID, 1001);
    EXPECT_EQ(PanelChoiceCards::CheckChoice, 1) << "the player may confirm again";
    EXPECT_EQ(boxes->shown, 0);
}

} // namespace
