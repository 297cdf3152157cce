// The daily bonus, the login-bonus board with its deal and the lottery
// board.
#include "player/social/SocialFixture.h"

#include "design/DailyBonusDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/core/RandomSource.h"
#include "player/commerce/CommerceApply.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/equip/ManagerWeapon.h"
#include "player/social/ManagerReward.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using State = ManagerLoginBonusCard::eBonusState;

// Group 1 has rows for days 1 and 2, group 3 for days 1 and 3. The received list belongs to a
// process-wide manager, so it is emptied before and after a test.
class DailyBonusTest : public SocialTest {
protected:
    DailyBonusTest()
    {
        Install<DailyBonusDataPacket>({Day(1, 1, 1), Day(2, 1, 2), Day(3, 3, 1), Day(4, 3, 3)});
        ManagerDailyBonus::Instance()->DailyBounsList.clear();
    }
    ~DailyBonusTest() override { ManagerDailyBonus::Instance()->DailyBounsList.clear(); }
    static DailyBonusData Day(int id, int group, int day)
    {
        DailyBonusData row;
        row.id = id;
        row.group = group;
        row.day = day;
        return row;
    }
    static ManagerDailyBonus& Bonus() { return *ManagerDailyBonus::Instance(); }
};

TEST_F(DailyBonusTest, ARowCanBeClaimedOnceItsDayIsReached)
{
    // An entry gives the group, the day reached and the index of the row that is next, counted
    // from 0. Index 1 of group 3 is the row for day 3: on day 2 isTake() is true, as there is
    // nothing to claim yet, and on day 3 it turns false.
    PlayerApply::DailyBonus(std::vector<PlayerApply::DailyBonusEntry>{{3, 2, 1}});
    EXPECT_TRUE(Bonus().GetDailyBouns(3, false)->isTake()) << "day 2 of 3";
    PlayerApply::DailyBonus(std::vector<PlayerApply::DailyBonusEntry>{{3, 3, 1}});
    EXPECT_FALSE(Bonus().GetDailyBouns(3, false)->isTake()) << "day 3 of 3";
    EXPECT_EQ(Bonus().GetUnTakeIndex(), 3) << "the group id";
    EXPECT_TRUE(Bonus().HasUnTakeBonus());
}

TEST_F(DailyBonusTest, ClaimedGroupsAndUnknownGroupsHaveNothingToClaim)
{
    // Index 2 lies past the two rows of group 1, and group 7 has no rows at all, so both count as
    // done. The day of 9 is late enough for every row here, so the day is not what holds a claim
    // back.
    PlayerApply::DailyBonus(std::vector<PlayerApply::DailyBonusEntry>{{1, 9, 2}, {7, 9, 0}, {3, 9, -1}});
    EXPECT_TRUE(Bonus().GetDailyBouns(1, false)->isDone());
    EXPECT_TRUE(Bonus().GetDailyBouns(7, false)->isDone());
    EXPECT_TRUE(Bonus().GetDailyBouns(3, false)->isTake()) << "a negative index";
    EXPECT_EQ(Bonus().GetUnTakeIndex(), -1);
    // Index 1 of group 1 is its row for day 2, now reached, so the group can be claimed again.
    PlayerApply::DailyBonus(std::vector<PlayerApply::DailyBonusEntry>{{1, 2, 1}});
    EXPECT_EQ(Bonus().GetUnTakeIndex(), 1);
}

// The second argument decides whether a missing group is added: false gives null and leaves the
// list as it was, true creates the entry.
TEST_F(DailyBonusTest, AskingForAGroupNotReceivedAddsNothing)
{
    EXPECT_EQ(Bonus().GetDailyBouns(5, false), nullptr);
    EXPECT_TRUE(Bonus().DailyBounsList.empty());
    EXPECT_NE(Bonus().GetDailyBouns(5, true), nullptr);
    EXPECT_EQ(Bonus().DailyBounsList.size(), 1u);
}

// A unique weapon row 900 makes its variants 901 to 909.
constexpr int UniqueRow = 900;
constexpr int UniqueWeapon = 901;

// The board is process-wide but draws from the generator owned by this fixture. The destructor
// therefore takes the generator back before the member is destroyed. State, pick index and cards
// are set by hand at the start, so no test begins with the board of the one before it.
class LoginBonusTest : public SocialTest {
protected:
    LoginBonusTest()
    {
        WeaponGameData common, unique;
        common.id = 100;
        common.Rarity = 1;
        unique.id = UniqueRow;
        unique.Rarity = 4;
        Install<WeaponDataPacket>({common, unique});
        // Has to follow the installation of the rows, since the weapons are built from them.
        ManagerWeapon::Instance().Reload();
        Board().SetRandomSource(&random);
        Board().SetState(State::WaitForPick);
        Board().SetPickIndex(0);
        Board().ClearBonusCard();
    }
    ~LoginBonusTest() override
    {
        Board().SetRandomSource(nullptr);
        Board().ClearBonusCard();
    }
    static ManagerLoginBonusCard& Board() { return ManagerLoginBonusCard::Instance(); }

    // Six offered cards: money 1 to 5 and, at `uniqueAt` (1-based, 0 none),
    // the unique weapon.
    static std::array<PlayerApply::BonusCardEntry, 6> Offer(int uniqueAt, std::array<int, 6> states = {-1, -1, -1, -1, -1, -1})
    {
        std::array<PlayerApply::BonusCardEntry, 6> cards{};
        for (int i = 0; i < 6; ++i) {
            cards[i].rewardType = 7;
            cards[i].rewardID = 0;
            // The count equals the 1-based position in the offer, so RewardNum later tells which
            // card landed in a slot: a RewardNum of 3 is the third offered card.
            cards[i].count = i + 1;
            // -1 marks a card not won yet; another value is the slot in which it was won.
            cards[i].state = states[i];
        }
        if (uniqueAt > 0) {
            cards[uniqueAt - 1].rewardType = 3;
            cards[uniqueAt - 1].rewardID = UniqueWeapon;
        }
        return cards;
    }
    void Receive(int pickCount, std::array<PlayerApply::BonusCardEntry, 6> cards, State state = State::WaitForPick)
    {
        PlayerApply::LoginBonusBoard(0, 0, 3600, cards, pickCount, static_cast<std::uint32_t>(state));
    }
    // Stands for the server's answer followed by the player's choice. The granted position,
    // counted from 1, and the pick count must be set first, because PlayerPickCard() takes only
    // the slot, counted from 0.
    void Pick(int slot, int grantedPosition, int pickCount)
    {
        Board().SetPickIndex(grantedPosition);
        Board().SetPickCount(pickCount);
        Board().PlayerPickCard(slot);
    }
    int UniqueSlot() const
    {
        for (int slot = 0; slot < 6; ++slot)
            if (const auto* card = Board().GetCard(slot); card && card->State == ManagerLoginBonusCard::UniqueState)
                return slot;
        return -1;
    }
    // GetCard() gives null for a slot with no card dealt to it, so 0 means an untouched board and
    // 6 a full one.
    int Filled() const
    {
        int count = 0;
        for (int slot = 0; slot < 6; ++slot)
            count += Board().GetCard(slot) != nullptr;
        return count;
    }

    engine::RandomSource random{7};
};

// Slot numbers that differ by less than 3 are that far apart; from 3 on, 2 is taken off. So 1 and
// 4 differ by 3 and are at distance 1, while 0 and 5 differ by 5 and are at distance 3.
// CardList(0, 1) gives the slots at distance 1 from slot 0.
TEST_F(LoginBonusTest, SlotDistancesFoldAtThree)
{
    EXPECT_EQ(ManagerLoginBonusCard::SlotDistance(2, 3), 1);
    EXPECT_EQ(ManagerLoginBonusCard::SlotDistance(1, 4), 1);
    EXPECT_EQ(ManagerLoginBonusCard::SlotDistance(0, 4), 2);
    EXPECT_EQ(ManagerLoginBonusCard::SlotDistance(0, 5), 3);
    EXPECT_EQ(ManagerLoginBonusCard::SlotDistance(4, 4), 0);
    EXPECT_EQ(ManagerLoginBonusCard::CardList(0, 1), (std::vector<int>{1, 3}));
}

TEST_F(LoginBonusTest, TheUniqueCardLandsOnTheNearestFreeSlot)
{
    // Several seeds, because the choice between slots at equal distance is random and one seed
    // could hide a wrong choice.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        random.Seed(seed);
        Receive(2, Offer(6));
        Pick(0, 1, 2);
        const int unique = UniqueSlot();
        EXPECT_TRUE(unique == 1 || unique == 3) << "distance 1 from slot 0, seed " << seed;
        // A won card's State is its own slot, here 0, not a plain yes or no.
        EXPECT_EQ(Board().GetCard(0)->State, 0);
        EXPECT_EQ(Filled(), 6);
    }
    // With both slots at distance 1 taken, distance 2; with those taken too, 3.
    Receive(2, Offer(6, {-1, 1, -1, 3, -1, -1}));
    // Slots 1 and 3 hold earlier wins. The next distance from slot 0 is 2, which slots 2 and 4
    // share, the latter because 4 less 2 is 2.
    Pick(0, 1, 2);
    EXPECT_TRUE(UniqueSlot() == 2 || UniqueSlot() == 4) << UniqueSlot();
    // Wins in slots 1 to 4 and the pick in slot 0 leave slot 5 as the one free place.
    Receive(2, Offer(6, {-1, 1, 2, 3, 4, -1}));
    Pick(0, 1, 2);
    EXPECT_EQ(UniqueSlot(), 5);
}

TEST_F(LoginBonusTest, NoUniqueCardOnTheFirstPickOrForAUniqueWin)
{
    Receive(1, Offer(6));
    Pick(2, 1, 1);
    EXPECT_EQ(UniqueSlot(), -1);
    EXPECT_EQ(Filled(), 6);
    Receive(2, Offer(6));
    // The granted card is the unique weapon itself. It lies in the picked slot as a win, with the
    // slot as its State, so no card carries UniqueState.
    Pick(2, 6, 2);
    EXPECT_EQ(UniqueSlot(), -1);
    EXPECT_EQ(Board().GetCard(2)->RewardID, UniqueWeapon);
}

TEST_F(LoginBonusTest, ASecondPickDealsAnewAndKeepsTheFirstWin)
{
    Receive(1, Offer(0));
    Pick(4, 3, 1);
    const int firstWin = Board().GetCard(4)->RewardNum;
    EXPECT_EQ(firstWin, 3);
    // The second pick deals the face-down cards again around the first win, which must stay in
    // slot 4 with its reward. Two wins leave four cards face down and four in the offer.
    Pick(1, 2, 2);
    EXPECT_EQ(Board().GetCard(4)->RewardNum, firstWin);
    EXPECT_EQ(Board().GetCard(4)->State, 4);
    EXPECT_EQ(Board().GetCard(1)->State, 1);
    int faceDown = 0;
    for (int slot = 0; slot < 6; ++slot)
        faceDown += Board().GetCard(slot)->State == -1;
    EXPECT_EQ(faceDown, 4);
    EXPECT_EQ(Board().OfferedCards().size(), 4u);
}

TEST_F(LoginBonusTest, SlotsOutsideTheBoardChangeAndReadNothing)
{
    Receive(1, Offer(0));
    // A valid granted position, so that the slot numbers -1 and 6 are the one reason why the next
    // two picks do nothing.
    Board().SetPickIndex(1);
    Board().PlayerPickCard(-1);
    Board().PlayerPickCard(6);
    EXPECT_EQ(Board().OfferedCards().size(), 6u);
    EXPECT_EQ(Filled(), 0);
    EXPECT_EQ(Board().GetCard(-1), nullptr);
    Board().SetPickIndex(7);
    Board().PlayerPickCard(0);
    EXPECT_EQ(Filled(), 0) << "a granted position outside the offer";

    Pick(5, 2, 1);
    // Slot 7 reads the same card as slot 5, the last on the board, whereas -1 above reads as null.
    EXPECT_EQ(Board().GetCard(7), Board().GetCard(5));
    EXPECT_EQ(Board().GetCard(7)->RewardNum, 2);
}

TEST_F(LoginBonusTest, ABoardWaitingForItsRewardDealsTheRestFaceDown)
{
    // The second card was won in slot 3 before the message came. The board is filled from the
    // message alone, with no call of PlayerPickCard(), and the won card leaves the offer at five.
    Receive(1, Offer(0, {-1, 3, -1, -1, -1, -1}), State::WaitForGet);
    EXPECT_EQ(Board().GetCard(3)->RewardNum, 2);
    EXPECT_EQ(Filled(), 6);
    EXPECT_EQ(Board().OfferedCards().size(), 5u) << "the offer keeps its cards";
    EXPECT_EQ(Board().State(), State::WaitForGet);
}

TEST_F(LoginBonusTest, AFreshBoardResetsTheOpenScreenOrAwaitsNotice)
{
    Board().notice = false;
    Receive(0, Offer(0));
    EXPECT_TRUE(Board().notice);
    // With the panel open the same message puts the board into Reset, although it carries
    // WaitForPick; with the panel closed it raises the notice instead.
    panels->active.insert("Panel_login_bonus");
    Receive(0, Offer(0));
    EXPECT_EQ(Board().State(), State::Reset);
}

TEST_F(LoginBonusTest, AWonRewardReplacesTheLoginBonusLog)
{
    ManagerReward& rewards = ManagerReward::Instance();
    // The rewards are process-wide; entries left by another test would spoil the count of the log.
    rewards.ClearRewardAll();
    SingleReward first, second;
    first.RewardType = 7;
    second.RewardType = 8;
    Board().GetReward(first);
    Board().GetReward(second);
    const auto log = rewards.GetRewardList(ManagerReward::TOTAL_REWARD_LOGIN_BONUS);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].RewardType, 8);
    rewards.ClearRewardAll();
}

TEST_F(LoginBonusTest, TheLotteryBoardHasTwelveSlots)
{
    std::array<PlayerApply::BonusCardEntry, 12> cards{};
    for (int i = 0; i < 12; ++i) {
        // Slots run against the array order, so a card is found by its slot and not by its index:
        // slot 0 gets the last entry, with count 11.
        cards[i].slot = 11 - i;
        cards[i].count = i;
    }
    // Moves the first card from slot 11 to 12, one past the last slot. The card must be dropped
    // and the rest of the message still apply.
    cards[0].slot = 12;
    PlayerApply::LotteryBoard(40, 3, 1, cards);
    ManagerLottery& lottery = ManagerLottery::Instance();
    EXPECT_EQ(lottery.PickCharged, 40);
    EXPECT_EQ(lottery.Free, 1);
    EXPECT_EQ(lottery.GetCard(12), nullptr);
    EXPECT_EQ(lottery.GetCard(-1), nullptr);
    ASSERT_NE(lottery.GetCard(0), nullptr);
    EXPECT_EQ(lottery.GetCard(0)->RewardNum, 11);
}

} // namespace
} // namespace game::testing
