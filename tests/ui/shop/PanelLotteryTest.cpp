/*
 * Checks the lottery panel's board, gauge, spin and reveal, and the bytes its buttons send. The
 * fixture fills ManagerLottery with a known board and opens the panel; some cases pass ShowDraw a
 * made-up draw and step the clock, while the server fixture taps the buttons and lets an
 * in-process development server answer. The LOTTERY mission note lock is followed to its release
 * after a finished spin, a slot past the board, a close and a refusal. The static unshownReward
 * carries a granted reward across a closed panel, so the fixture clears it before and after each
 * case.
 */
#include "ShopTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerReward.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "panels/PanelSceneServices.h"
#include "panels/QxEventListener.h"
#include "ui/shop/LotteryHandler.h"
#include "ui/shop/PanelLottery.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>

namespace {

using game::ManagerLottery;
using game::PanelLottery;

class PanelLotteryTest : public shop_testing::ShopTestWorld {
protected:
    PanelLotteryTest() {
        services = game::PanelSceneServices::Install(root);
        game::ManagerReward::Instance().ClearRewardAll();
        ManagerLottery& lottery = ManagerLottery::Instance();
        lottery.ClearBonusCard();
        // Each slot has its own count, so a number seen on a card tells which slot it belongs to:
        // slot 4 holds 500. Later checks for moved, overwritten or restored cards rest on this.
        for (int slot = 0; slot < PanelLottery::CardCount; ++slot) lottery.SetBonusCard(7, 0, 100 * (slot + 1), 0, slot, 0);
        // Charge and free draws are set before the panel loads, so its first drawing already shows
        // them: 40 fills the gauge to 0.4, and no free draw leaves a price on the energy button.
        lottery.PickCharged = 40;
        lottery.Free = 0;
        PanelLottery::unshownReward.reset();
        reveal = MakePanel("Panel_reward", {60});
        manager->LoadPanelAndActive(PanelLottery::PanelName, root);
        engine.Frame(0.001);
        engine.Frame(0.001);
        panel = manager->GetPanel<PanelLottery>(PanelLottery::PanelName);
    }
    ~PanelLotteryTest() override {
        game::ManagerReward::Instance().ClearRewardAll();
        PanelLottery::unshownReward.reset();
        // Money updates are a global switch that a draw cut short could leave off, so it is turned
        // back on for the next case.
        game::PlayerGlobal::Instance()->isUpdateMoney(true);
    }

    // The reward repeats the fixture's card for the slot, so slot 5 wins 600. The default charge
    // of 60 is the gauge after the draw, 20 above the fixture's 40.
    static PanelLottery::Draw Drawn(int slot, int charge = 60) {
        PanelLottery::Draw draw;
        draw.rewardIdx = slot;
        draw.charge = charge;
        draw.pickCount = 3;
        draw.reward.RewardType = 7;
        draw.reward.RewardCount = 100 * (slot + 1);
        draw.reward.RewardReType = 5;
        return draw;
    }
    // Starts the granted draw's part on the panel's worker.
    void Show(const PanelLottery::Draw& draw, bool alreadyFull) {
        // No button task runs here, so the lock is taken by hand; ShowDraw is then expected to
        // release it.
        game::SceneServices::Global().SetMissionNoteLock(true, game::eMissionNoteLock::LOTTERY);
        panel->GetWorker() + game::RoutinePtr(panel->ShowDraw(draw, alreadyFull));
    }
    bool RevealedInLotteryForm() const {
        const auto* mode = std::any_cast<int>(&reveal->lastValue);
        return reveal->IsActive() && mode && *mode == 1;
    }
    int LotteryLock() const {
        // Only the lottery's bit is kept, so a lock held for another reason does not disturb the
        // checks.
        return game::SceneServices::Global().MissionNoteLock() & int(game::eMissionNoteLock::LOTTERY);
    }
    std::string Label(const engine::Ref<engine::GameObject>& button) const {
        // The loop returns in its first pass; it is a short way to take the first label, and a
        // button without one gives an empty string.
        for (engine::UILabel* label : button->GetComponentsInChildren<engine::UILabel>(true)) return label->Text();
        return {};
    }

    std::shared_ptr<game::PanelSceneServices> services;
    panel_testing::RecordingPanel* reveal = nullptr;
    PanelLottery* panel = nullptr;
};

TEST(PanelLotterySpin, TheSpinLastsTheSumOfItsStepsAndTheShakeRisesThenDies) {
    struct Case {
        int slot;
        float seconds;
    };
    // Five slots further cost 4.735974 - 3.835959 = 0.900015 s, about 0.18 s each, which agrees
    // with the last wait checked below.
    for (const Case& c : {Case{0, 3.835959f}, Case{5, 4.735974f}})
        EXPECT_NEAR(PanelLottery::SpinTime(c.slot), c.seconds, 2e-5f) << "slot " << c.slot;
    EXPECT_FLOAT_EQ(PanelLottery::StepWait(11, 4), 0.01f) << "the first turns run at the one-frame floor";
    EXPECT_NEAR(PanelLottery::StepWait(0, 10), 0.18f, 1e-6f);
    struct Curve {
        float x, strength;
    };
    // The strength rises evenly up to 0.9 and falls to nothing in the last tenth: 0.45 / 0.9 and
    // (1 - 0.95) / 0.1 both give 0.5.
    for (const Curve& c : {Curve{0.0f, 0.0f}, Curve{0.45f, 0.5f}, Curve{0.9f, 1.0f}, Curve{0.95f, 0.5f}, Curve{1.0f, 0.0f}})
        EXPECT_NEAR(PanelLottery::RndRateCurve(c.x), c.strength, 1e-3f) << "at " << c.x;
}

TEST_F(PanelLotteryTest, TheBoardTheGaugeAndTheButtonsFollowTheModel) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MissingParts().empty());
    EXPECT_EQ(panel->LotteryCard[4]->RewardNum, 500);
    EXPECT_FLOAT_EQ(panel->Percent->Value(), 0.4f);
    // Only part of the sprite's name is compared, so a prefix or suffix around it does not matter.
    EXPECT_NE(panel->PercentForeground->SpriteName().find("Lottery_bar_03"), std::string::npos);
    EXPECT_FALSE(panel->percentFullFx->ActiveSelf());
    const std::string price = std::to_string(game::GameData::GetUseNumValue(PanelLottery::EnergyPriceType, 0));
    EXPECT_EQ(Label(panel->btnEnergy), game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOTTERY, 4, price));
    EXPECT_FALSE(panel->spriteChoice->ActiveSelf());

    // A full gauge, a free draw and a new card on slot 4 change the model together; the panel
    // shows them only after it is marked dirty and has run on.
    ManagerLottery::Instance().PickCharged = 100;
    ManagerLottery::Instance().Free = 1;
    ManagerLottery::Instance().SetBonusCard(4, 2, 1, 0, 4, 0);
    panel->MarkUIDirty();
    Run(1);
    EXPECT_NE(panel->PercentForeground->SpriteName().find("Lottery_bar_05"), std::string::npos);
    EXPECT_TRUE(panel->percentFullFx->ActiveSelf());
    EXPECT_EQ(Label(panel->btnEnergy), game::GameData::GetUIString(game::PanelUiDefine::PANEL_LOTTERY, 8));
    EXPECT_EQ(panel->LotteryCard[4]->RewardType, 4) << "the lottery message redraws the board";
}

TEST_F(PanelLotteryTest, ADrawSpinsToTheWonSlotThenRevealsTheReward) {
    ASSERT_NE(panel, nullptr);
    Show(Drawn(5), false);
    engine.Frame(0.001);
    EXPECT_TRUE(panel->_IsPlaying);
    EXPECT_TRUE(scene->IsPanelEventLocked());
    EXPECT_FALSE(panel->btnEnergy->ActiveSelf());
    EXPECT_TRUE(panel->LotteryCardCur->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->percentFullFxPlay->ActiveSelf()) << "the gauge was not full before the draw";
    EXPECT_FLOAT_EQ(panel->Percent->Value(), 0.6f);
    // Every step lasts at least a frame: the spin takes a little longer than its sum.
    RunFor(panel->GetLotterySpinTime() + PanelLottery::WonHold - 0.05, 0.005);
    // The check sits 0.05 s before the computed end. Frames of 0.005 s are half the 0.01 s floor
    // of a step, so rounding up to whole frames adds little to the spin.
    EXPECT_TRUE(panel->_IsPlaying);
    EXPECT_FALSE(reveal->IsActive());
    RunFor(1.0, 0.005);
    EXPECT_FALSE(panel->_IsPlaying);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_EQ(LotteryLock(), 0);
    EXPECT_TRUE(panel->btnEnergy->ActiveSelf());
    EXPECT_FALSE(panel->LotteryCardCur->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->curChoice, 5);
    // World positions are compared, so the marker and the card need not share a parent.
    EXPECT_EQ(panel->spriteChoice->GetTransform().Position(), panel->LotteryCard[5]->GetTransform().Position());
    EXPECT_TRUE(panel->LotteryCard[5]->_choice->ActiveSelf()) << "the won card keeps its highlight";
    EXPECT_TRUE(RevealedInLotteryForm());
    const auto list = game::ManagerReward::Instance().GetRewardList(game::ManagerReward::TOTAL_REWARD_LOTTERY);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].RewardCount, 600);
    EXPECT_TRUE(game::PlayerGlobal::Instance()->isUpdateMoney());
}

TEST_F(PanelLotteryTest, AFullGaugeShakesTheBoardAndShowsTheWinOnEveryCardPassed) {
    ASSERT_NE(panel, nullptr);
    // The win on slot 3 is 400, and the charge of 20 is the gauge after the draw. That the gauge
    // was full before it is told by the flag alone.
    Show(Drawn(3, 20), true);
    engine.Frame(0.001);
    engine.Frame(0.001);
    ASSERT_TRUE(panel->percentFullFxPlay->ActiveSelf());
    const float duration = panel->GetLotterySpinTime() + PanelLottery::FullEffectExtra;
    // The effect's tween must be given the length of this spin, which depends on the drawn slot,
    // plus the extra time.
    EXPECT_FLOAT_EQ(panel->percentFullFxPlayTweener[0]->duration, duration);
    const glm::vec3 home = panel->LotteryCard[8]->GetTransform().LocalPosition();
    // The jolts are random and rounded to whole units: one of them may land
    // on the card's own place, so the shake is looked for over the frames.
    bool shaken = false;
    // The small margin absorbs the rounding that builds up in t, so the sum cannot slip in a frame
    // beyond 3 s.
    for (double t = 0.0; t < 3.0 - 1e-9; t += 0.005) {
        engine.Frame(0.005);
        shaken = shaken || panel->LotteryCard[8]->GetTransform().LocalPosition() != home;
    }
    ASSERT_TRUE(panel->_IsPlaying);
    int showingTheWin = 0;
    // On the fixture's board only slot 3 shows 400, so a second match must be a card that the
    // marker overwrote.
    for (const auto& card : panel->LotteryCard) showingTheWin += card->RewardNum == 400 ? 1 : 0;
    EXPECT_GT(showingTheWin, 1) << "the cards the marker passed show the winning reward";
    EXPECT_TRUE(shaken) << "the board shakes";
    RunFor(2.5, 0.005);
    ASSERT_FALSE(panel->_IsPlaying);
    RunFor(0.2, 0.005);
    // Both the jolts and the overwritten rewards are temporary: each card has to end with its own
    // count again, and the watched card exactly on its place.
    EXPECT_EQ(panel->LotteryCard[8]->GetTransform().LocalPosition(), home);
    for (int slot = 0; slot < PanelLottery::CardCount; ++slot)
        EXPECT_EQ(panel->LotteryCard[slot]->RewardNum, 100 * (slot + 1)) << "slot " << slot;
    // The effect is timed to outlast the spin, so it is still on shortly after the spin ends and
    // off 3 s later.
    EXPECT_TRUE(panel->percentFullFxPlay->ActiveSelf());
    RunFor(3.0, 0.01);
    EXPECT_FALSE(panel->percentFullFxPlay->ActiveSelf());
}

TEST_F(PanelLotteryTest, ASlotPastTheBoardRevealsTheRewardWithoutASpinAndIsLogged) {
    ASSERT_NE(panel, nullptr);
    // The capture has to exist before the draw starts, or the warning would be missed.
    testing_support::LogCapture log;
    Show(Drawn(14), false);
    Run(2);
    EXPECT_FALSE(panel->_IsPlaying);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_EQ(LotteryLock(), 0);
    EXPECT_TRUE(RevealedInLotteryForm());
    // The reward has already been granted, so it must reach the reward list even though there is
    // no card to stop on.
    EXPECT_EQ(game::ManagerReward::Instance().GetRewardCount(game::ManagerReward::TOTAL_REWARD_LOTTERY), 1);
    EXPECT_FALSE(log.Lines(engine::LogType::Warning).empty());
}

TEST_F(PanelLotteryTest, ClosingMidSpinReleasesTheLocksAndTheNextShowingRevealsTheGrant) {
    ASSERT_NE(panel, nullptr);
    // Switched off by hand, as no button task runs here, so that the check after the close proves
    // the panel switches it on again.
    game::PlayerGlobal::Instance()->isUpdateMoney(false);
    // The asking task has read the grant into the model's side.
    game::SingleReward granted = Drawn(2).reward;
    PanelLottery::unshownReward = granted;
    Show(Drawn(2), false);
    // Even slot 0 spins for more than 3.8 s, so after 1 s the draw is surely under way.
    RunFor(1.0, 0.01);
    ASSERT_TRUE(panel->_IsPlaying);
    manager->SetPanelActive(PanelLottery::PanelName, false);
    Run(2);
    EXPECT_EQ(LotteryLock(), 0);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_TRUE(game::PlayerGlobal::Instance()->isUpdateMoney());
    EXPECT_FALSE(reveal->IsActive());
    manager->SetPanelActive(PanelLottery::PanelName, true);
    Run(2);
    EXPECT_TRUE(RevealedInLotteryForm());
    EXPECT_FALSE(PanelLottery::unshownReward.has_value());
    const auto list = game::ManagerReward::Instance().GetRewardList(game::ManagerReward::TOTAL_REWARD_LOTTERY);
    // Exactly one entry: the reward was neither lost with the closed panel nor given a second time
    // by the reopening.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].RewardCount, 300);
}

// The draws against the development server in-process.
class PanelLotteryServerTest : public PanelLotteryTest, public game::testing::DevServerLink {
protected:
    void LoadSample() {
        std::ifstream in(testing_support::resourceDir() / "devserver" / "sample-player.json");
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        EXPECT_TRUE(server.Logic().LoadSamplePlayer(text.str(), error)) << error;
    }
    // Frames of the engine and of the connection until `done`.
    bool Play(const std::function<bool()>& done, int frames = 600) {
        // The limit of 600 frames is 20 s of engine time, enough for a whole spin, and a wait that
        // never comes true returns false instead of hanging.
        for (int i = 0; i < frames && !done(); ++i) {
            NetFrame();
            engine.Frame(1.0 / 30.0);
        }
        return done();
    }
    void Tap(const engine::Ref<engine::GameObject>& button) {
        game::QxEventListener* listener = panel->UIEvent(*button);
        // A handler that is not set cannot be run. The assertion leaves only this helper, so the
        // calling case carries on and fails at its next wait.
        ASSERT_TRUE(listener->runClick);
        panel->GetWorker() / listener->runClick(*button);
    }
};

TEST_F(PanelLotteryServerTest, TheDrawButtonsSendTheirKindAndADrawnRewardIsRevealed) {
    ASSERT_NE(panel, nullptr);
    LoadSample();
    Connect();
    Tap(panel->btnEnergy);
    ASSERT_TRUE(Play([&] { return RevealedInLotteryForm(); }));
    // The first byte tells a draw (1) from a reset (2); for a draw the second is 1 for the energy
    // button and 8 for the gold button.
    EXPECT_EQ(bodies[PanelLottery::LotteryRequest], (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(ManagerLottery::Instance().PickCharged, 60) << "the sample's 40 and a fifth";
    EXPECT_EQ(ManagerLottery::Instance().Free, 0) << "the sample's free draw is used";
    const auto list = game::ManagerReward::Instance().GetRewardList(game::ManagerReward::TOTAL_REWARD_LOTTERY);
    ASSERT_EQ(list.size(), 1u);
    // The server chooses the slot, so the expected count is worked out from the index it sent:
    // index 2 would give 300.
    EXPECT_EQ(list[0].RewardCount, 100 * (panel->_RewardIdx + 1)) << "the sample board's card on the drawn slot";
    EXPECT_FALSE(PanelLottery::unshownReward.has_value());

    // The reveal has to be hidden first, or the wait for the second one would be met by the first.
    PanelLotteryTest::manager->SetPanelActive("Panel_reward", false);
    Tap(panel->btnGold);
    ASSERT_TRUE(Play([&] { return Count(PanelLottery::LotteryRequest) == 2; }));
    EXPECT_EQ(bodies[PanelLottery::LotteryRequest], (std::vector<std::uint8_t>{1, 8}));
    // Waiting for the spin to end as well keeps the reset from being tapped while the draw is
    // still playing.
    ASSERT_TRUE(Play([&] { return !panel->_IsPlaying && RevealedInLotteryForm(); }));

    Tap(panel->btnReset);
    ASSERT_TRUE(Play([&] { return Count(PanelLottery::LotteryRequest) == 3; }));
    EXPECT_EQ(bodies[PanelLottery::LotteryRequest], (std::vector<std::uint8_t>{2, 0}));
    // The start is awaited before the end; waiting for the end alone would succeed at once, before
    // the reset had begun.
    ASSERT_TRUE(Play([&] { return panel->_IsPlaying; }));
    ASSERT_TRUE(Play([&] { return !panel->_IsPlaying; }));
    EXPECT_EQ(LotteryLock(), 0);
    EXPECT_FALSE(scene->IsPanelEventLocked());
    EXPECT_EQ(panel->LotteryCard[0]->GetTransform().LocalScale(), glm::vec3(1.0f)) << "the cards come back";
}

TEST_F(PanelLotteryServerTest, ARefusedDrawGivesTheFrameItsMoneyBackAndReleasesTheLock) {
    ASSERT_NE(panel, nullptr);
    auto* frame = MakePanel("Panel_frame", {10});
    PanelLotteryTest::manager->SetPanelActive("Panel_frame", true);
    Run(2);
    // Opening the frame panel may already have redrawn it, so only redraws beyond this count are
    // credited to the refusal.
    const int redraws = frame->dirtyCount;
    auto boxes = std::make_shared<shop_testing::ClosedBoxes>(scene);
    // Replaced before the tap, so the lottery lock is taken, released and checked on the same
    // services object.
    game::SceneServices::InstallGlobal(boxes);
    // Without a sample the server has no board: every draw is refused.
    Connect();
    Tap(panel->btnGold);
    // A refusal reveals nothing that could be waited for, so the case waits until the request is
    // out and the panel's worker has nothing left to run.
    ASSERT_TRUE(Play([&] { return Count(PanelLottery::LotteryRequest) == 1 && panel->GetWorker().isIdle(); }));
    EXPECT_EQ(boxes->shown, 1) << "the refusal's box";
    Run(2);
    EXPECT_EQ(bodies[PanelLottery::LotteryRequest], (std::vector<std::uint8_t>{1, 8}));
    EXPECT_TRUE(game::PlayerGlobal::Instance()->isUpdateMoney());
    EXPECT_GT(frame->dirtyCount, redraws) << "the frame shows the money as it is";
    EXPECT_EQ(LotteryLock(), 0);
    EXPECT_FALSE(reveal->IsActive());
    EXPECT_FALSE(panel->_IsPlaying);
}

} // namespace
