// Gacha results, the login-bonus and lottery boards, choice cards and the
// PvP challenges as their messages fill them.
#include "receiver/ReceiverFixture.h"

#include "receiver/ReceiverScreens.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/social/ManagerChallenge.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

// Stands in for the lobby screen and keeps only the calls these tests check; the rest do nothing.
// Calls are counted or listed rather than flagged, so one call too many shows up as well as a
// missing one.
class RecordingLobby final : public ILobbyServices {
public:
    void SetLobbyShowType(int) override {}
    void UpdateHeroList() override {}
    void UpdateMissionList() override {}
    void NeedUpdateHeroList() override {}
    void ChooseHeroID(std::int32_t) override {}
    void ShowItemPack() override { ++itemPacks; }
    void SetChoiceID(std::int32_t id) override { choices.push_back(id); }
    int itemPacks = 0;
    std::vector<std::int32_t> choices;
};

class ReceiverBonusTest : public testing::ReceiverTest {
protected:
    // The base constructor has already created the receiver, and the member initializer has made
    // the lobby, when this body runs. ManagerGashapon is shared by the tests of a process, so
    // packs left waiting by an earlier one are taken out first; otherwise GashaWaitPlay() could be
    // true before anything is sent.
    ReceiverBonusTest()
    {
        ILobbyServices::Install(lobby);
        ManagerGashapon::Instance().NextPlayPack();
        ManagerGashapon::Instance().NextPlayPack();
    }
    // Runs before the members and the base go, so the lobby is uninstalled while it still exists.
    ~ReceiverBonusTest() override { ILobbyServices::Install(nullptr); }

    std::shared_ptr<RecordingLobby> lobby = std::make_shared<RecordingLobby>();
};

TEST_F(ReceiverBonusTest, AGachaResultQueuesItsPacksInOrderForTheItemPackPage)
{
    const auto files = Fixture("086_gasha_open.hex");
    ASSERT_EQ(files.size(), 2u);
    // The second message goes first: it must queue nothing, which could not be seen once the good
    // result had filled the queue.
    Send(files[1]);
    EXPECT_EQ(lobby->itemPacks, 0) << "result 1 changes nothing";
    EXPECT_FALSE(ManagerGashapon::Instance().GashaWaitPlay());

    Send(files[0]);
    EXPECT_EQ(lobby->itemPacks, 1);
    const ManagerGashapon::Packs packs = ManagerGashapon::Instance().NextPlayPack();
    // The sizes are asserted before the indexing below. One call hands over both packs, a single
    // item and then ten, and indexes 0 and 9 check the ends of the second.
    ASSERT_EQ(packs.size(), 2u);
    ASSERT_EQ(packs[0].size(), 1u);
    ASSERT_EQ(packs[1].size(), 10u);
    EXPECT_EQ(packs[0][0].nID, 1201);
    EXPECT_EQ(packs[1][0].RewardReCount, 5);
    EXPECT_EQ(packs[1][9].nID, 1210);
}

TEST_F(ReceiverBonusTest, TheLoginBonusBoardKeepsTheSecondPickCount)
{
    ManagerLoginBonusCard& board = ManagerLoginBonusCard::Instance();
    SendFixture("089_login_bonus.hex");
    EXPECT_EQ(board.GetPickCount(), 3);
    EXPECT_EQ(board.GetResetCount(), 4) << "key 2 follows key 1";
    ASSERT_EQ(board.OfferedCards().size(), 5u) << "the card already picked lies on its slot";
    EXPECT_EQ(board.OfferedCards()[4].GetRewardCount(), 60);
    ASSERT_NE(board.GetCard(2), nullptr);
    EXPECT_EQ(board.GetCard(2)->GetRewardCount(), 10);
    EXPECT_EQ(board.State(), ManagerLoginBonusCard::eBonusState::WaitForPick);
}

TEST_F(ReceiverBonusTest, TheLotteryReadsTwelveCardsAndSkipsASlotOffTheBoard)
{
    ManagerLottery& lottery = ManagerLottery::Instance();
    SendFixture("090_lottery.hex");
    EXPECT_EQ(lottery.PickCharged, 2);
    EXPECT_EQ(lottery.PickCount, 5);
    EXPECT_EQ(lottery.Free, 1);
    ASSERT_NE(lottery.GetCard(10), nullptr);
    EXPECT_EQ(lottery.GetCard(10)->GetRewardCount(), 11);
    // Indexes start at 0, so twelve slots end at 11. The skipped card is not moved into that free
    // slot either.
    EXPECT_EQ(lottery.GetCard(11), nullptr) << "the card naming slot 12 is skipped";
}

TEST_F(ReceiverBonusTest, AChoiceCardIdComesOnlyWithKey1)
{
    SendFixture("488_reward_module.hex");
    // Comparing the whole list also proves that SetChoiceID was called once over all messages of
    // the fixture.
    EXPECT_EQ(lobby->choices, std::vector<std::int32_t>{7});
}

TEST_F(ReceiverBonusTest, ChallengeKeysCarryTheirOwnDataOrNone)
{
    ManagerChallenge& challenges = ManagerChallenge::Instance();
    SendFixture("066_challenge.hex");
    EXPECT_EQ(challenges.dwJoinChallengeGroup, 3u) << "key 103 read nothing, so key 102 read its own bytes";
    EXPECT_EQ(challenges.nWinsNum, 4);
    EXPECT_EQ(challenges.nLoseNum, 1);
    EXPECT_TRUE(challenges.IsChallengeCompleted(1));
    EXPECT_TRUE(challenges.IsChallengeCompleted(3));
    // 2 lies between two completed ids, so this fails if completion were kept as a highest number
    // instead of per id.
    EXPECT_FALSE(challenges.IsChallengeCompleted(2));
}

} // namespace
} // namespace game
