/*
 * Opens the login bonus panel in a test scene over a known board, then checks its timing, texts,
 * locks and reveal. The cases feed it a granted pick or retry by hand and step the engine's clock
 * to just before and just after a deadline. The manager's state and the static grantedPick and
 * grantedRetry outlive the panel: a closed panel picks its unfinished work up from them, and the
 * fixture has to reset them around each case. The last fixture swaps the hand-made grants for real
 * exchanges with a development server in the same process.
 */
#include "ShopTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/DevServerSession.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/social/ManagerReward.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneServices.h"
#include "panels/PanelSceneServices.h"
#include "panels/QxEventListener.h"
#include "ui/shop/PanelLoginBonus.h"
#include "ui/shop/RewardItemHandler.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <fstream>
#include <sstream>

namespace {

using game::ManagerLoginBonusCard;
using game::PanelLoginBonus;
using State = ManagerLoginBonusCard::eBonusState;

// Six money cards of 100 .. 600; `states` says which slot each was won on (-1: none).
void SetBoard(State state, int pickCount, int resetCount, std::array<int, 6> states = {-1, -1, -1, -1, -1, -1},
              std::uint64_t resetSeconds = 3600) {
    std::array<game::PlayerApply::BonusCardEntry, 6> cards{};
    for (int i = 0; i < 6; ++i) {
        cards[std::size_t(i)].rewardType = 7;
        cards[std::size_t(i)].count = 100 * (i + 1);
        cards[std::size_t(i)].state = states[std::size_t(i)];
    }
    game::PlayerApply::LoginBonusBoard(std::uint32_t(pickCount), std::uint32_t(resetCount), resetSeconds, cards,
                                       std::uint32_t(pickCount), std::uint32_t(state));
}

class PanelLoginBonusTest : public shop_testing::ShopTestWorld {
protected:
    PanelLoginBonusTest() {
        // The services, the statics and the board must be in place before the panel loads, because
        // opening the panel acts on them: a leftover grantedPick would be revealed at once.
        services = game::PanelSceneServices::Install(root);
        game::ManagerReward::Instance().ClearRewardAll();
        PanelLoginBonus::grantedPick.reset();
        PanelLoginBonus::grantedRetry = false;
        SetBoard(State::WaitForPick, 0, 0);
        reveal = MakePanel("Panel_reward", {60});
        manager->LoadPanelAndActive(PanelLoginBonus::PanelName, root);
        // Two frames of a millisecond let the panel start up while using almost none of the time
        // the cases measure.
        engine.Frame(0.001);
        engine.Frame(0.001);
        panel = manager->GetPanel<PanelLoginBonus>(PanelLoginBonus::PanelName);
    }
    // The singletons and statics live as long as the process, so a case that stops in the middle
    // of an animation would otherwise hand its grant to the next one.
    ~PanelLoginBonusTest() override {
        game::ManagerReward::Instance().ClearRewardAll();
        PanelLoginBonus::grantedPick.reset();
        PanelLoginBonus::grantedRetry = false;
        SetBoard(State::WaitForPick, 0, 0);
    }
    void Reopen() {
        manager->SetPanelActive(PanelLoginBonus::PanelName, false);
        // This frame keeps the panel closed for a moment instead of undoing the close at once. The
        // two frames after the reopening match the constructor's, so both ways of opening start a
        // case at the same point.
        engine.Frame(0.001);
        manager->SetPanelActive(PanelLoginBonus::PanelName, true);
        engine.Frame(0.001);
        engine.Frame(0.001);
    }
    // The model side of a granted pick of the first offered card on `slot`.
    void Granted(int slot, int pickCount) {
        PanelLoginBonus::Pick pick;
        pick.pickIndex = 1;
        pick.pickCount = pickCount;
        pick.reward.RewardType = 7;
        pick.reward.RewardCount = 100;
        pick.resetTime = 3600;
        PanelLoginBonus::ApplyPick(pick, slot);
        // No request runs here, so the grant is recorded by hand before the animation starts. The
        // panel clears it at the reveal; if the panel is closed earlier, the next opening finishes
        // from it.
        PanelLoginBonus::grantedPick = pick.reward;
        panel->GetWorker() + game::RoutinePtr(panel->ShowPick(slot, pickCount));
    }
    bool Revealed() const {
        // The pointer form of any_cast gives null when the value is empty or not an int, so a
        // reveal panel opened without a mode counts as not revealed instead of throwing.
        const auto* mode = std::any_cast<int>(&reveal->lastValue);
        return reveal->IsActive() && mode && *mode == 1;
    }
    glm::vec3 At(int slot) const { return panel->rewardItems[std::size_t(slot)]->GetTransform().LocalPosition(); }
    bool Touchable(int slot) const {
        // A card counts as touchable while its widget has a collider, so this reads the input side
        // and not how the card looks.
        return panel->rewardItems[std::size_t(slot)]->GetGameObject().GetComponent<engine::UIWidget>()->HasCollider();
    }

    std::shared_ptr<game::PanelSceneServices> services;
    panel_testing::RecordingPanel* reveal = nullptr;
    PanelLoginBonus* panel = nullptr;
};

TEST(PanelLoginBonusClock, TheCountdownCountsEveryHour) {
    // 3661 is 3600 + 60 + 1, which puts a 1 in each field; 59 shows that empty fields keep their
    // zeros.
    EXPECT_EQ(PanelLoginBonus::CountdownText(3661), "01:01:01");
    EXPECT_EQ(PanelLoginBonus::CountdownText(25 * 3600 + 61), "25:01:01") << "a day and an hour are 25 hours";
    EXPECT_EQ(PanelLoginBonus::CountdownText(59), "00:00:59");
}

TEST_F(PanelLoginBonusTest, TheFirstShowingHasNoIntroTheSecondWaitsAFifthLaterOnesATenth) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    const glm::vec3 home = At(0);
    EXPECT_NE(home.x, 600.0f) << "no intro the first time";
    EXPECT_TRUE(Touchable(0));
    RunFor(0.11);
    // The expected text is built from the manager's reset time at this moment, so a second that
    // has ticked away changes both sides alike.
    EXPECT_EQ(panel->txtClick->Text(),
              game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOGIN_BONUS, 6,
                                          PanelLoginBonus::CountdownText(ManagerLoginBonusCard::Instance().GetResetTime())));
    struct Case {
        float start;
    };
    // With the pause of 0.2 the first card starts at 0.25 s, and the check at about 0.23 s still
    // finds it at 600. With 0.1 it starts at 0.15 s and is checked at about 0.13 s.
    for (const Case& c : {Case{0.2f}, Case{0.1f}, Case{0.1f}}) {
        Reopen();
        EXPECT_FLOAT_EQ(At(0).x, 600.0f);
        // The first card starts 0.05 s after the pause.
        RunFor(c.start + 0.03);
        EXPECT_FLOAT_EQ(At(0).x, 600.0f) << "after " << c.start;
        RunFor(0.4);
        EXPECT_NEAR(At(0).x, home.x, 0.01f);
        RunFor(1.2);
        EXPECT_EQ(panel->rewardItems[0]->GetTransform().LocalScale(), glm::vec3(0.9f, 0.9f, 1.0f));
    }
}

TEST_F(PanelLoginBonusTest, APickTurnsTheOthersThenRevealsAndOffersTheRetryAtItsPrice) {
    ASSERT_NE(panel, nullptr);
    Granted(2, 1);
    engine.Frame(0.001);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForAnim);
    EXPECT_TRUE(scene->IsPanelEventLocked());
    RunFor(0.75);
    EXPECT_TRUE(panel->txtRewardInfo0->GetGameObject().ActiveSelf()) << "the tip names the win after 0.7 s";
    EXPECT_FALSE(Revealed());
    // Five other cards turn 0.07 s apart; the reveal comes 0.7 s after the last starts.
    RunFor(0.95);
    // About 1.70 s have run. The tip's 0.7, five gaps of 0.07 and the last 0.7 add up to 1.75 s,
    // which the next 0.1 s crosses.
    EXPECT_FALSE(Revealed());
    RunFor(0.1);
    ASSERT_TRUE(Revealed());
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForGet);
    // The grant is dropped once it is revealed, so a later opening does not reveal it again.
    EXPECT_FALSE(PanelLoginBonus::grantedPick.has_value());
    EXPECT_EQ(game::ManagerReward::Instance().GetRewardCount(game::ManagerReward::TOTAL_REWARD_LOGIN_BONUS), 1);
    Run(1);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_TRUE(panel->BtnRetry->ActiveSelf());
    struct Case {
        int pickCount, useCount;
    };
    // The price is looked up by the pick count less one: the first pick asks for use 0, the fifth
    // for use 4.
    for (const Case& c : {Case{1, 0}, Case{5, 4}}) {
        ManagerLoginBonusCard::Instance().SetPickCount(c.pickCount);
        // The count was changed in the model alone, so the panel has to be told to redraw before
        // its label is read.
        panel->MarkUIDirty();
        Run(1);
        EXPECT_EQ(panel->txtRetryDiamond->Text(),
                  "[FF3DFE]" + std::to_string(game::GameData::GetUseNumValue(PanelLoginBonus::RetryPriceType, c.useCount)))
            << "pick count " << c.pickCount;
    }
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(Touchable(slot)) << "slot " << slot;
}

TEST_F(PanelLoginBonusTest, TheSixthPickRevealsSevenTenthsAfterTheAnswerWithNoRetry) {
    ASSERT_NE(panel, nullptr);
    Granted(4, 6);
    // With six picks no card is left to turn, so the 0.35 s of turning drops out and the reveal
    // falls between the checks at 0.65 and 0.75 s.
    RunFor(0.65);
    EXPECT_FALSE(Revealed());
    RunFor(0.1);
    ASSERT_TRUE(Revealed());
    Run(1);
    EXPECT_FALSE(panel->BtnRetry->ActiveSelf());
    EXPECT_FALSE(panel->txtRewardInfo1->GetGameObject().ActiveSelf());
}

TEST_F(PanelLoginBonusTest, ARetryFoldsTheCardsNotWonAndShufflesThemBackToTheirPlaces) {
    ASSERT_NE(panel, nullptr);
    // One card not won: no shuffle, done after its fold.
    SetBoard(State::WaitForGet, 5, 0, {0, 1, 2, 3, 4, -1});
    Reopen();
    panel->ShowRetry();
    // The end of the fold is bracketed between 0.60 and 0.64 s, which leaves no room for even one
    // shuffle move of 0.15 s.
    RunFor(0.6);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForAnim);
    RunFor(0.04);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForPick);
    Run(1);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_TRUE(Touchable(5));

    // Two cards not won swap, go back, swap and go back, a move each 0.15 s.
    SetBoard(State::WaitForGet, 4, 0, {0, 1, 2, 3, -1, -1});
    Reopen();
    RunFor(2.0);
    // The places are read only after 2 s, when the intro is over; earlier the cards could still be
    // on their way in.
    const glm::vec3 four = At(4), five = At(5);
    panel->ShowRetry();
    RunFor(0.76);
    EXPECT_NEAR(glm::length(At(4) - five), 0.0f, 0.01f) << "the first move lands on the other's place";
    RunFor(1.09);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForAnim);
    RunFor(0.1);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForPick);
    // Compared exactly, unlike the landing above: a small error left here would move the cards a
    // little further with each retry.
    EXPECT_EQ(At(4), four);
    EXPECT_EQ(At(5), five);
}

TEST_F(PanelLoginBonusTest, ThreeResetsInWaitForStartGreyAndLockTheBoard) {
    ASSERT_NE(panel, nullptr);
    // A fresh board while the screen is open folds every card first.
    SetBoard(State::WaitForStart, 0, 3);
    // WaitForStart was asked for, but the manager holds Reset until the fold has run, which is why
    // the panel is reopened and given 0.6 s.
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::Reset);
    Reopen();
    RunFor(0.6);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForStart);
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(Touchable(slot)) << "slot " << slot;
    EXPECT_NE(panel->rewardItems[0]->m_cardBigBackSprite->GetColor(), engine::Color::White()) << "greyed";
    EXPECT_EQ(panel->txtClick->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOGIN_BONUS, 5));
    EXPECT_EQ(panel->txtDayTimes->Text(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOGIN_BONUS, 12, "3"));
}

TEST_F(PanelLoginBonusTest, AScreenClosedMidAnimationFinishesWhatTheServerGrantedWhenItOpens) {
    ASSERT_NE(panel, nullptr);
    Granted(1, 2);
    // Far short of the reveal, so the grant is still waiting when the panel closes.
    RunFor(0.3);
    manager->SetPanelActive(PanelLoginBonus::PanelName, false);
    Run(2);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_EQ(game::SceneServices::Global().MissionNoteLock() & int(game::eMissionNoteLock::LOGIN_BONUS), 0);
    // Closing releases both locks but leaves the state alone, since the granted card has not been
    // shown yet.
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForAnim);
    manager->SetPanelActive(PanelLoginBonus::PanelName, true);
    Run(2);
    EXPECT_TRUE(Revealed()) << "the granted card is revealed";
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForGet);
    EXPECT_TRUE(panel->BtnRetry->ActiveSelf());

    // A granted retry whose shuffle was cut short opens the board.
    manager->SetPanelActive(PanelLoginBonus::PanelName, false);
    Run(1);
    ManagerLoginBonusCard::Instance().SetState(State::WaitForAnim);
    PanelLoginBonus::grantedRetry = true;
    manager->SetPanelActive(PanelLoginBonus::PanelName, true);
    Run(2);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().State(), State::WaitForPick);
    EXPECT_FALSE(PanelLoginBonus::grantedRetry);
    EXPECT_TRUE(Touchable(0));
}

// The pick against the development server in-process, on the sample's board.
class PanelLoginBonusServerTest : public PanelLoginBonusTest, public game::testing::DevServerLink {
protected:
    bool Play(const std::function<bool()>& done, int frames = 300) {
        // The condition is tested before each frame and once more at the end. The limit of 300
        // frames, 10 s of engine time, makes a missing answer fail the case instead of hanging it.
        for (int i = 0; i < frames && !done(); ++i) {
            NetFrame();
            engine.Frame(1.0 / 30.0);
        }
        return done();
    }
};

TEST_F(PanelLoginBonusServerTest, APickSendsItsSlotAndARetryItsLastSlot) {
    ASSERT_NE(panel, nullptr);
    std::ifstream in(testing_support::resourceDir() / "devserver" / "sample-player.json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(server.Logic().LoadSamplePlayer(text.str(), error)) << error;
    Connect();
    engine::GameObject& card = panel->rewardItems[3]->GetGameObject();
    // The click handler is run directly on the panel's worker, so no touch has to hit the card.
    panel->GetWorker() / panel->UIEvent(card)->runClick(card);
    ASSERT_TRUE(Play([&] { return Revealed(); }));
    EXPECT_EQ(bodies[PanelLoginBonus::LoginBonusRequest], (std::vector<std::uint8_t>{1, 3}));
    const auto won = game::ManagerReward::Instance().GetRewardList(game::ManagerReward::TOTAL_REWARD_LOGIN_BONUS);
    ASSERT_EQ(won.size(), 1u);
    // The fixture's own first card is worth 100, so 500 shows that the reward came from the
    // server's board.
    EXPECT_EQ(won[0].RewardCount, 500) << "the sample's first offered card";

    // The slot travels as one unsigned byte, in which -1 becomes 255.
    ManagerLoginBonusCard::Instance().NowClick = -1;
    panel->GetWorker() / game::RoutinePtr(panel->coCardRetry());
    ASSERT_TRUE(Play([&] { return Count(PanelLoginBonus::LoginBonusRequest) == 2; }));
    EXPECT_EQ(bodies[PanelLoginBonus::LoginBonusRequest], (std::vector<std::uint8_t>{3, 255})) << "no card tapped: 255";
    ASSERT_TRUE(Play([&] { return ManagerLoginBonusCard::Instance().State() == State::WaitForPick; }));
}

} // namespace
