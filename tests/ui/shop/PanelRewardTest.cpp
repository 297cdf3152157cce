/*
 * Drives the reward reveal panel through a stepped clock and checks what it shows, when a tap
 * counts and what it leaves in the reward store. A test puts rewards into the global ManagerReward
 * store and activates the panel with a mode; the showing then moves them from the store into the
 * panel's own list. From there RunFor moves time past a turn or an effect, and OnBack plays the
 * part of the tap. Times within a test add up from the opening, so the order and length of the
 * runs matter. Because the store outlives a test, the fixture empties it at both ends.
 */
#include "ShopTestWorld.h"

#include "design/GameData.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "player/social/ManagerReward.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/SceneServices.h"
#include "support/LogCapture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/IHeroSkinScreen.h"
#include "panels/PanelSceneServices.h"
#include "ui/shop/PanelReward.h"
#include "scenes/AudioManager.h"
#include "design/AudioDataPacket.h"

#include <gtest/gtest.h>

namespace {

using game::PanelReward;
using game::SingleReward;
using Mode = PanelReward::eRewardMode;

// The three Re values say what was given in the reward's place; left at zero, the reward is not
// converted. Reward(3, 5001, 1, 5, 0, 30) is one item of type 3 that became 30 of type 5.
SingleReward Reward(int type, int id, int count, int reType = 0, int reID = 0, int reCount = 0) {
    SingleReward reward;
    reward.RewardType = type;
    reward.RewardID = id;
    reward.RewardCount = count;
    reward.RewardReType = reType;
    reward.RewardReID = reID;
    reward.RewardReCount = reCount;
    return reward;
}

class PanelRewardTest : public shop_testing::ShopTestWorld {
protected:
    // Loads the panel once and hides it again, so that Open starts from a fresh showing. The store
    // is emptied first because loading also activates the panel, and that showing would take over
    // rewards left behind by another test.
    PanelRewardTest() {
        services = game::PanelSceneServices::Install(root);
        game::ManagerReward::Instance().ClearRewardAll();
        manager->LoadPanelAndActive(PanelReward::PanelName, root);
        Run(3);
        // Borrowed from the panel manager. The tests assert it is not null themselves, since a
        // fatal assertion cannot be used in a constructor.
        reveal = manager->GetPanel<PanelReward>(PanelReward::PanelName);
        manager->SetPanelActive(PanelReward::PanelName, false);
        Run(1);
    }
    ~PanelRewardTest() override { game::ManagerReward::Instance().ClearRewardAll(); }

    // The rewards have to be in the store before the activation, because the showing is what
    // collects them. If the panel is already up, they stay in the store until the next showing.
    void Open(const std::vector<SingleReward>& rewards, Mode mode = Mode::Default) {
        for (const SingleReward& reward : rewards)
            game::ManagerReward::Instance().AddReward(game::ManagerReward::TOTAL_REWARD_SHOP, reward);
        manager->SetPanelActive(PanelReward::PanelName, true, mode);
        // The showing and the redraw, at the start of the stepped clock.
        engine.Frame(0.001);
        // The two frames add just 0.002 s, so the times passed to RunFor afterwards can be read as
        // seconds since the opening.
        engine.Frame(0.001);
    }
    // A card shows its face when its own object is active and its big back sprite is off. Both are
    // checked, since the state of the back alone says nothing about a slot that is not in use.
    bool ContentShown(int slot) const {
        const game::RewardItemHandler* card = reveal->rewardItems[slot].Get();
        return card->GetGameObject().ActiveSelf() && !card->m_cardBigBackSprite->GetGameObject().ActiveSelf();
    }
    std::string Title() const { return reveal->youGotLb->Text(); }
    static std::string Common(int n) { return game::GameData::GetUIString(game::PanelUiDefine::COMMON, n); }
    bool Shown() const { return manager->PanelIsActive(PanelReward::PanelName); }

    std::shared_ptr<game::PanelSceneServices> services;
    PanelReward* reveal = nullptr;
};

TEST_F(PanelRewardTest, PagesOfTwoOrFourLineUpInPairsAndOthersInThrees) {
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->MissingParts().empty());
    // One, three and five cards use the narrow cells, three to a line, so five make rows of 3 and
    // 2. Four cards make two rows of 2 instead of 3 and 1. Reusing one panel for all the counts
    // also shows that each showing sets the grid again.
    for (int count : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(count);
        std::vector<SingleReward> rewards(count, Reward(7, 0, 100));
        Open(rewards);
        const bool pairs = count == 2 || count == 4;
        EXPECT_EQ(reveal->GridItem->cellWidth, pairs ? 330.0f : 250.0f);
        EXPECT_EQ(reveal->GridItem->maxPerLine, pairs ? 2 : 3);
        // The rewards are identical, so the size also shows that equal rewards are not merged into
        // one card.
        EXPECT_EQ(reveal->ShowRewardList.size(), std::size_t(count));
        EXPECT_TRUE(game::ManagerReward::Instance().GetRewardListAll().empty()) << "the store is taken over";
        // Long enough for the turning to end. A tap that comes too early is ignored, and the panel
        // would then still be up for the next count.
        RunFor(1.0);
        reveal->OnBack();
        Run(2);
        EXPECT_FALSE(Shown());
    }
}

// The cards start at 0, 0.1 and 0.2 s and so show their faces at 0.3, 0.4 and 0.5 s. The checks at
// 0.35, 0.45 and 0.55 s fall halfway between those moments, which leaves room for the length of a
// frame.
TEST_F(PanelRewardTest, ThreeCardsTurnATenthApartAndTapsWaitUntilTheLastHasLanded) {
    ASSERT_NE(reveal, nullptr);
    Open({Reward(7, 0, 100), Reward(5, 0, 50), Reward(6, 0, 20)});
    EXPECT_EQ(Title(), game::GameData::GetUIString(game::PanelUiDefine::PANEL_BATTLE_SUB, 5));
    // Each card shows its face at its half-turn, 0.3 s after its start.
    RunFor(0.35);
    EXPECT_TRUE(ContentShown(0));
    EXPECT_FALSE(ContentShown(1));
    RunFor(0.1);
    EXPECT_TRUE(ContentShown(1));
    EXPECT_FALSE(ContentShown(2));
    RunFor(0.1);
    EXPECT_TRUE(ContentShown(2));
    RunFor(0.1); // 0.65 s
    reveal->OnBack();
    Run(1);
    EXPECT_TRUE(Shown()) << "a tap before 0.7 s is ignored";
    RunFor(0.1);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(reveal->rewardItems[slot]->opening) << "card " << slot << " has landed";
        // The comparison is exact, so the landing has to end on a scale of 1 and not merely come
        // near it.
        EXPECT_EQ(reveal->rewardItems[slot]->GetTransform().LocalScale(), glm::vec3(1.0f));
    }
    reveal->OnBack();
    Run(2);
    EXPECT_FALSE(Shown());
}

TEST_F(PanelRewardTest, AConvertedRewardConvertsOnTheFirstTapAndAdvancesOnTheNext) {
    ASSERT_NE(reveal, nullptr);
    Open({Reward(3, 5001, 1, 5, 0, 30), Reward(7, 0, 100)});
    // True before anything plays: it marks a conversion that is still due on this page. The first
    // tap uses it up, which is why it is false right after OnBack.
    EXPECT_TRUE(reveal->isPlayingDestory);
    RunFor(0.7);
    reveal->OnBack();
    // No frame runs between the tap and these checks, so OnBack itself has to show the label,
    // clear the flag and change the card's type.
    EXPECT_TRUE(reveal->destoryLb->GetGameObject().ActiveSelf());
    EXPECT_EQ(reveal->destoryLb->Text(), Common(44));
    EXPECT_FALSE(reveal->isPlayingDestory);
    // Only the converted card turns, to what was given in its place.
    EXPECT_EQ(reveal->rewardItems[0]->RewardType(), 5);
    EXPECT_EQ(reveal->rewardItems[1]->RewardType(), 7);
    reveal->OnBack();
    Run(1);
    EXPECT_TRUE(Shown()) << "taps during the conversion are ignored";
    RunFor(0.7);
    reveal->OnBack();
    Run(2);
    EXPECT_FALSE(Shown());
}

TEST_F(PanelRewardTest, AnEmptyStoreClosesOnATapAfterFourTenthsAndHidingReleasesTheNoteLock) {
    ASSERT_NE(reveal, nullptr);
    // Set by hand so that its release can be seen. The lock is a set of bits, and the last check
    // masks out the REWARD bit so that other holders do not matter.
    game::SceneServices::Global().SetMissionNoteLock(true, game::eMissionNoteLock::REWARD);
    Open({});
    RunFor(0.3);
    reveal->OnBack();
    Run(1);
    EXPECT_TRUE(Shown());
    // The two taps fall at about 0.3 and 0.45 s, one on each side of the 0.4 s wait.
    RunFor(0.15);
    reveal->OnBack();
    Run(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(game::SceneServices::Global().MissionNoteLock() & int(game::eMissionNoteLock::REWARD), 0);
}

TEST_F(PanelRewardTest, AnOpeningWhileShownOnlySetsTheModeAndItsRewardsWaitForTheNextShowing) {
    ASSERT_NE(reveal, nullptr);
    Open({Reward(7, 0, 100), Reward(5, 0, 50)});
    RunFor(0.8);
    // A grant arriving while the page is up opens the reveal again.
    Open({Reward(6, 0, 20)}, Mode::Lottery);
    RunFor(0.2);
    // The mode changes at once, but the lottery group stays off because groups are chosen when a
    // page is dealt.
    EXPECT_EQ(reveal->rewardMode, Mode::Lottery);
    EXPECT_EQ(reveal->ShowRewardList.size(), 2u) << "the page shown is not dealt anew";
    EXPECT_FALSE(reveal->modeLotteryGroup->ActiveSelf());
    EXPECT_EQ(game::ManagerReward::Instance().GetRewardListAll().size(), 1u) << "the new reward waits in the store";
    reveal->OnBack();
    Run(2);
    EXPECT_FALSE(Shown());
    // The next showing, opened without a mode, takes it as an ordinary page.
    manager->SetPanelActive(PanelReward::PanelName, true);
    engine.Frame(0.001);
    engine.Frame(0.001);
    // The activation carried no mode, so the Lottery set by the earlier opening must not carry
    // over.
    EXPECT_EQ(reveal->rewardMode, Mode::Default);
    ASSERT_EQ(reveal->ShowRewardList.size(), 1u);
    EXPECT_EQ(reveal->ShowRewardList.front().RewardType, 6);
}

TEST_F(PanelRewardTest, ABoughtSkinUnlocksInItsSceneAndAsksToBeWornOnlyWhenNewAndNotConverted) {
    ASSERT_NE(reveal, nullptr);
    struct Case {
        int skin, reCount;
        bool asks;
    };
    // Skin 21 is the hero's second, 20 its first.
    for (const Case c : {Case{21, 0, true}, Case{20, 0, false}, Case{21, 5, false}}) {
        // Gives each case its own label: 210, 200 and 215.
        SCOPED_TRACE(c.skin * 10 + c.reCount);
        // A conversion count of 0 leaves all Re values at zero; the last case turns the skin into
        // 5 of type 5.
        Open({Reward(11, c.skin, 1, c.reCount ? 5 : 0, 0, c.reCount)}, Mode::UnlockSkin);
        EXPECT_EQ(reveal->rewardMode, Mode::UnlockSkin);
        EXPECT_TRUE(reveal->modeUnlockSkinGroup->ActiveSelf());
        EXPECT_EQ(reveal->modeUnlockSkinItem->HeroID(), 2);
        EXPECT_EQ(reveal->modeUnlockSkinItem->SkinID(), c.skin == 21 ? 21 : 20);
        EXPECT_EQ(Title(), Common(58));
        // The scene is followed by its times: the lock is still there at 0.2 s and has given way
        // to its effect by 0.3 s, the title changes between 2.7 and 2.8 s, and the effect is over
        // by 3.1 s.
        RunFor(0.2);
        EXPECT_TRUE(reveal->modeUnlockSkinLockSprite->ActiveSelf());
        RunFor(0.1);
        EXPECT_FALSE(reveal->modeUnlockSkinLockSprite->ActiveSelf());
        EXPECT_TRUE(reveal->modeUnlockSkinLockFx->ActiveSelf());
        RunFor(2.4); // 2.7 s
        EXPECT_EQ(Title(), Common(58));
        RunFor(0.1);
        EXPECT_EQ(Title(), Common(59));
        EXPECT_TRUE(reveal->modeUnlockSkinFx->ActiveSelf());
        EXPECT_TRUE(reveal->isPlayingEffect);
        RunFor(0.3); // 3.1 s
        EXPECT_FALSE(reveal->isPlayingEffect);
        // The question comes after the effect has ended, so it is given two more frames to appear.
        Run(2);
        EXPECT_EQ(!game::SceneServices::Global().isMsgboxEmpty(), c.asks);
        if (c.reCount) {
            // The converted skin's first tap plays its conversion on the lottery card.
            reveal->OnBack();
            EXPECT_EQ(reveal->destoryLb->Text(), Common(45));
            EXPECT_TRUE(reveal->modeLotteryGroup->ActiveSelf());
            RunFor(0.6);
        }
        // The first case leaves a question open while the later ones expect none, so the services
        // are replaced between cases. The reset comes first because a plain assignment would
        // destroy the old object after the new one was installed.
        services.reset();
        services = game::PanelSceneServices::Install(root);
        reveal->OnBack();
        Run(2);
        EXPECT_FALSE(Shown());
    }
}

// A loaded hero equipment screen, as the reveal knows it.
class HeroSkinScreen final : public panel_testing::RecordingPanel, public game::IHeroSkinScreen {
public:
    // Notes the call and leaves the hero alone, so the test can tell whether the reveal wrote the
    // record itself. The index is the skin's zero-based place among the hero's skins.
    void ChangeBuySkin(int heroID, int index) override { told.emplace_back(heroID, index); }
    std::vector<std::pair<int, int>> told;
};

TEST_F(PanelRewardTest, TheSkinAnswerGoesToALoadedHeroScreenElseToTheHeroRecord) {
    ASSERT_NE(reveal, nullptr);
    game::SingleHero* hero = game::ManagerHero::Instance().GetItem(2);
    ASSERT_NE(hero, nullptr);
    const int worn = hero->UseSkinIndex;
    // If the second skin were already worn, a Yes would change nothing and the checks below would
    // prove nothing.
    ASSERT_NE(worn, 1);
    auto boxes = std::make_shared<shop_testing::ClosedBoxes>(scene);
    game::SceneServices::InstallGlobal(boxes);
    // Skin 21 is hero 2's second (index 1).
    auto unlock = [&](game::MsgboxAck answer) {
        // The answer is set before the opening because the question comes up during the frames
        // that follow. 3.1 s passes the unlock effect, three frames let the question be answered,
        // and the tap then closes the panel.
        boxes->answer = answer;
        Open({Reward(11, 21, 1)}, Mode::UnlockSkin);
        RunFor(3.1);
        Run(3);
        reveal->OnBack();
        Run(2);
    };
    unlock(game::MsgboxAck::No);
    EXPECT_EQ(boxes->shown, 1);
    EXPECT_EQ(hero->UseSkinIndex, worn) << "kept";
    unlock(game::MsgboxAck::Yes);
    EXPECT_EQ(boxes->shown, 2);
    EXPECT_EQ(hero->UseSkinIndex, 1) << "no hero screen: the record takes the new skin";
    // The hero record is shared, so the worn skin is put back for the second half and for other
    // tests.
    hero->UseSkinIndex = worn;

    // From here on a screen is registered under the name the reveal looks for, so both answers go
    // to it: Yes sends index 1, Close sends the index already worn.
    auto* screen = MakePanel<HeroSkinScreen>(game::IHeroSkinScreen::PanelName, {30});
    unlock(game::MsgboxAck::Yes);
    unlock(game::MsgboxAck::Close);
    EXPECT_EQ(boxes->shown, 4);
    EXPECT_EQ(screen->told, (std::vector<std::pair<int, int>>{{2, 1}, {2, worn}}))
        << "the new skin, then the one worn";
    EXPECT_EQ(hero->UseSkinIndex, worn) << "the screen writes the record";
    EXPECT_FALSE(Shown());
}

TEST_F(PanelRewardTest, ASkinTheHeroDataLacksIsDealtAsACardAndLogged) {
    ASSERT_NE(reveal, nullptr);
    // Has to exist before the opening, since the warning is written while the page is dealt.
    testing_support::LogCapture log;
    Open({Reward(11, 987654, 1), Reward(7, 0, 100)});
    EXPECT_EQ(reveal->rewardMode, Mode::Default);
    EXPECT_TRUE(reveal->UnlockSkinList.empty()) << "no unlock scene without its skin";
    ASSERT_EQ(reveal->ShowRewardList.size(), 2u);
    EXPECT_TRUE(reveal->rewardItems[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(reveal->rewardItems[0]->RewardType(), 11);
    const auto warnings = log.Lines(engine::LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("no skin record 987654"), std::string::npos) << warnings.front();
}

TEST_F(PanelRewardTest, AVipLevelShowsItsEmblemsAndNamesTheLevelAfterASecond) {
    ASSERT_NE(reveal, nullptr);
    Open({Reward(28, 2, 1)});
    EXPECT_TRUE(reveal->vipGroup->ActiveSelf());
    // The emblems are named after the level given and the one above it: level 2 gives vip_2 and
    // vip_3. The title uses the name of level 2.
    EXPECT_EQ(reveal->spVipBefore->SpriteName(), "vip_2");
    EXPECT_EQ(reveal->spVipAfter->SpriteName(), "vip_3");
    EXPECT_EQ(reveal->lbVipTitle->Text(), "");
    RunFor(1.05);
    EXPECT_EQ(reveal->lbVipTitle->Text(), game::FunctionStateManager::GetVipName(2));
    EXPECT_FALSE(reveal->lbVipTitle->Text().empty());
    // A VIP level among other rewards is an ordinary card.
    RunFor(1.5);
    reveal->OnBack();
    Run(2);
    Open({Reward(28, 2, 1), Reward(7, 0, 10)});
    EXPECT_FALSE(reveal->vipGroup->ActiveSelf());
    EXPECT_EQ(reveal->ShowRewardList.size(), 2u);
}

TEST_F(PanelRewardTest, ASingleLotteryRewardTurnsOnTheBigCardAndTwoAreAnOrdinaryPage) {
    ASSERT_NE(reveal, nullptr);
    Open({Reward(7, 0, 500)}, Mode::Lottery);
    EXPECT_TRUE(reveal->modeLotteryGroup->ActiveSelf());
    EXPECT_EQ(reveal->modeLotteryItem->RewardType(), 7);
    RunFor(0.6);
    reveal->OnBack();
    Run(2);
    EXPECT_FALSE(Shown());
    // The mode asks for the lottery card, but that card holds a single reward, so two are dealt as
    // normal cards.
    Open({Reward(7, 0, 500), Reward(5, 0, 5)}, Mode::Lottery);
    EXPECT_FALSE(reveal->modeLotteryGroup->ActiveSelf());
    EXPECT_EQ(reveal->ShowRewardList.size(), 2u);
    // Opening it again while shown only changes the mode.
    manager->SetPanelActive(PanelReward::PanelName, true, Mode::Default);
    Run(1);
    EXPECT_EQ(reveal->rewardMode, Mode::Default);
    EXPECT_EQ(reveal->ShowRewardList.size(), 2u);
}

// The sound of a lottery's money: audio 31, whose clip the audio manager asks for.
TEST_F(PanelRewardTest, ALotteryMoneyRewardPlaysTheCoinSound) {
    ASSERT_NE(reveal, nullptr);
    const game::AudioGameData* coins = game::GameData::Instance().GetAudioData(31);
    ASSERT_NE(coins, nullptr);
    std::vector<std::string> asked;
    // Returning null loads no clip; the path asked for is all the test needs. The loader refers to
    // a local vector, so it has to be removed before the test returns.
    game::AudioManager::Instance()->SetClipLoader([&asked](const std::string& path) -> game::QxAssetRequestPtr {
        asked.push_back(path);
        return nullptr;
    });
    Open({Reward(7, 0, 500)}, Mode::Lottery);
    RunFor(1.0);
    game::AudioManager::Instance()->SetClipLoader(nullptr);
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::string(coins->sename)), asked.end());
    // Cleared while no loader is set, so sounds asked for during the closing do not count towards
    // the second reward.
    asked.clear();
    reveal->OnBack();
    Run(2);
    game::AudioManager::Instance()->SetClipLoader([&asked](const std::string& path) -> game::QxAssetRequestPtr {
        asked.push_back(path);
        return nullptr;
    });
    Open({Reward(3, 5001, 1)}, Mode::Lottery);
    RunFor(1.0);
    game::AudioManager::Instance()->SetClipLoader(nullptr);
    EXPECT_EQ(std::find(asked.begin(), asked.end(), std::string(coins->sename)), asked.end()) << "a weapon is not money";
}

} // namespace
