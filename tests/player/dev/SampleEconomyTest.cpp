/*
 * Applies the sample player's text and reads the friend, guild, mail, chest, bonus, lottery and
 * gacha managers to see that each section arrived. A second test damages the chest section and
 * expects the whole sample to be turned down. Both work on SampleText, read from the source tree,
 * and the managers are singletons, so the destructor empties those filled here. The code is
 * compiled only when TACTICS_DEVELOPMENT is defined.
 */
#ifdef TACTICS_DEVELOPMENT

// The sample player's gacha offers, card boards, daily bonus, friends,
// guild, mail and chests, applied through the messages' apply-functions.
#include "player/dev/SamplePlayer.h"

#include "player/commerce/ManagerDailyBonus.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerMail.h"
#include "player/social/SocialFixture.h"

#include <fstream>
#include <sstream>

namespace game::testing {
namespace {

class SampleEconomyTest : public SocialTest {
protected:
    ~SampleEconomyTest() override
    {
        // Without this the mails, chests and daily bonuses would stay in their singletons and be
        // counted by later tests.
        ManagerMail::Instance().Clear();
        ManagerChest::Instance().Clear();
        ManagerDailyBonus::Instance()->DailyBounsList.clear();
    }
    static std::string SampleText()
    {
        // A file that cannot be opened gives an empty string and no error at this point; the
        // search for the slots below would then fail.
        std::ifstream in(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SampleEconomyTest, TheSampleBringsFriendsAGuildMailChestsBoardsAndOffers)
{
    Frame();
    ASSERT_EQ(SamplePlayer::Apply(SampleText()), std::nullopt);
    ManagerFriend& friends = ManagerFriend::Instance();
    EXPECT_EQ(friends.MaxFriendNum, 50);
    // The size is asserted because the lines after it index element 0, which must not be done on
    // an empty list.
    ASSERT_EQ(friends.FriendList.size(), 1u);
    EXPECT_EQ(friends.FriendList[0]->szName, "Bram");
    EXPECT_EQ(friends.InvitefriendList.size(), 1u);
    // Two lenders: the friend and a recommended player.
    EXPECT_EQ(friends.FriendList[0]->nWeapon, 5013);
    EXPECT_TRUE(friends.FriendList[0]->bWeaponCanUse);
    ASSERT_EQ(friends.ReCommendList.size(), 1u);
    EXPECT_EQ(friends.ReCommendList[0]->nWeapon, 5055);
    EXPECT_TRUE(friends.ReCommendList[0]->bWeaponCanUse);

    ManagerGuild& guild = ManagerGuild::Instance();
    ASSERT_TRUE(guild.HasGuild());
    EXPECT_EQ(guild.SelfGuild->GuildName, "Owls");
    // Self is a pointer of its own beside SelfGuild, so it is checked separately before its grade
    // is read.
    ASSERT_TRUE(guild.Self);
    EXPECT_EQ(guild.Self->GuildGrade, 3u);
    EXPECT_EQ(guild.GetChatList().size(), 1u);
    EXPECT_EQ(guild.ChatCount(), 1);

    EXPECT_EQ(ManagerMail::Instance().GetCount(), 4);
    EXPECT_EQ(ManagerChest::Instance().GetChestNum(), 2);
    EXPECT_EQ(ManagerChest::Instance().UnlockList.size(), 1u);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().OfferedCards().size(), 6u);
    EXPECT_NE(ManagerLottery::Instance().GetCard(11), nullptr);
    ASSERT_NE(ManagerDailyBonus::Instance()->GetDailyBouns(1, false), nullptr);
    ASSERT_TRUE(ManagerGashapon::Instance().GetItem(3));
    EXPECT_TRUE(ManagerGashapon::Instance().GetItem(3)->bIsOpen);
    EXPECT_EQ(ManagerGashapon::Instance().GetItem(3)->nMoneyPrice(), 1200);
}

TEST_F(SampleEconomyTest, ABrokenSectionAppliesNothing)
{
    std::string text = SampleText();
    // This has to match the sample file character for character. If the file is laid out
    // differently, the assertion on the position stops the test before it applies an undamaged
    // sample.
    const std::string slots = "\"slots\": [1, 2, 0, 0]";
    const auto at = text.find(slots);
    ASSERT_NE(at, std::string::npos);
    // Leaves two slots where the sample has four; the text is still valid JSON, so the fault lies
    // in the content alone.
    text.replace(at, slots.size(), "\"slots\": [1, 2]");
    const auto fault = SamplePlayer::Apply(text);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("chests"), std::string::npos) << *fault;
    // The friends section is intact here, yet nothing of it arrives: the sample must be checked
    // whole before its first part is applied.
    EXPECT_TRUE(ManagerFriend::Instance().FriendList.empty());
}

} // namespace
} // namespace game::testing

#endif
