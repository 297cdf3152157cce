// The guild's messages: membership, data and members, chat with its unread
// counters, the guild lists and an invitation.
#include "receiver/ReceiverFixture.h"

#include "receiver/ReceiverScreens.h"
#include "player/social/ManagerGuild.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Message;

// ManagerGuild is one shared instance and GuildScreenPage holds static state, so whatever a test
// stores outlives it. Clearing on both sides keeps chat lines, counters and lists out of the next
// test's counts, and out of other suites run in the same process.
class ReceiverGuildTest : public testing::ReceiverTest {
protected:
    ReceiverGuildTest()
    {
        Clear();
        // Id 10001 decides what counts as the player's own: the member with this id is expected as
        // Self, and a chat line spoken by it is expected to be of type Mine, while speaker 77
        // reads as Other. It has to be set before a message is handled.
        Player().playerID(10001);
    }
    ~ReceiverGuildTest() override { Clear(); }
    static void Clear()
    {
        ManagerGuild& guild = ManagerGuild::Instance();
        guild.ClearGuildChat();
        guild.SelfGuild = nullptr;
        guild.Self = nullptr;
        guild.SelfGuildID = 0;
        guild.MemberList.clear();
        guild.GuildList.clear();
        guild.SearchMemberList.clear();
        guild.InviteGuild = nullptr;
        GuildScreenPage::Set(GuildScreenPage::GuildList, false);
    }
    static ManagerGuild& Guild() { return ManagerGuild::Instance(); }
};

// The two asserts matter as much as the checks after them. Without proof that a guild and one
// unread line were really there, the empty results would also hold for the state that Clear leaves
// behind.
TEST_F(ReceiverGuildTest, LeavingTheGuildDropsItsChatCountersAndPage)
{
    SendFixture("122_guild_data.hex");
    SendFixture("121_guild_chat.hex");
    // Both values differ from the ones expected after the leave (GuildList and false), so the
    // later checks pass only if message 123 resets the page and the search flag.
    GuildScreenPage::Set(GuildScreenPage::Chat, true);
    ASSERT_NE(Guild().SelfGuild, nullptr);
    ASSERT_EQ(Guild().ChatCount(), 1);

    SendFixture("123_guild.hex");
    EXPECT_EQ(Guild().SelfGuild, nullptr);
    EXPECT_EQ(Guild().SelfGuildID, 0u);
    EXPECT_TRUE(Guild().ChatMap.empty());
    EXPECT_EQ(Guild().ChatCount(), 0);
    EXPECT_EQ(Guild().SpChatCount(), 0);
    EXPECT_EQ(GuildScreenPage::page, GuildScreenPage::GuildList);
    EXPECT_FALSE(GuildScreenPage::search);
    EXPECT_EQ(Guild().GetResetTime(), 100);
    EXPECT_EQ(Guild().GetCooldownTime(), 50);
}

TEST_F(ReceiverGuildTest, AJoinedGuildsDataOpensTheShownScreenOnItsChatAndTheOwnMemberIsSelf)
{
    // The panel is opened before the message arrives, so that there is a shown screen for the
    // handler to mark dirty.
    PanelBase* screen = testing::OpenPanel("Panel_guild");
    SendFixture("122_guild_data.hex");
    ASSERT_NE(Guild().SelfGuild, nullptr);
    EXPECT_EQ(Guild().SelfGuild->GuildName, "Owls");
    EXPECT_EQ(Guild().SelfGuild->GuildMsg, "Hoot");
    EXPECT_EQ(Guild().SelfGuild->GuildRank, 4);
    EXPECT_EQ(Guild().SelfGuild->GuildChiefID, 10001u);
    EXPECT_EQ(Guild().SelfGuild->GuildPicture, 3u);
    ASSERT_EQ(Guild().MemberList.size(), 2u);
    ASSERT_NE(Guild().Self, nullptr);
    EXPECT_EQ(Guild().Self->dwPlayerID, 10001u);
    EXPECT_EQ(Guild().MemberList[1]->GuildGrade, 4u);
    EXPECT_EQ(Guild().MemberList[1]->dwPlayerConfig, 2u);
    EXPECT_EQ(GuildScreenPage::page, GuildScreenPage::Chat);
    EXPECT_TRUE(screen->IsDirty());

    // Members only: the guild's data stays.
    GuildScreenPage::Set(GuildScreenPage::Status, false);
    // The leading 2 selects the member list alone, followed by a count of 1 and one member record.
    // The list is replaced, not extended: two members before, one after.
    Send(Message(122).u32(2).i32(1).u32(55).str("New").u32(1).u32(2).u32(3).u8(2).u32(4).u8(0).u32(0).u32(0));
    ASSERT_EQ(Guild().MemberList.size(), 1u);
    EXPECT_EQ(Guild().MemberList[0]->szName, "New");
    EXPECT_EQ(Guild().SelfGuild->GuildName, "Owls");
    EXPECT_EQ(GuildScreenPage::page, GuildScreenPage::Status) << "only a new guild switches the page";
}

TEST_F(ReceiverGuildTest, NewLinesCountAsUnreadUnlessTheChatPageShowsAndAnUnknownRemovalChangesNothing)
{
    SendFixture("121_guild_chat.hex");
    EXPECT_EQ(Guild().ChatCount(), 1);
    EXPECT_EQ(Guild().SpChatCount(), 1) << "the invite line counts apart";
    ASSERT_EQ(Guild().ChatMap.count(2), 1u);
    const SingleGuildChat& invite = *Guild().ChatMap.at(2);
    EXPECT_EQ(invite.Type, SingleGuildChat::GuildChatType::GUILDCHAT_TYPE_INVITE);
    EXPECT_EQ(invite.Dia.content, "join us") << "the 45-byte body is read whole, its padding dropped";
    EXPECT_EQ(invite.Speaker.dwPlayerID, 77u);
    EXPECT_EQ(invite.Dia.type, Dialouge::DialougeType::Other);
    EXPECT_EQ(Guild().ChatMap.at(1)->Dia.content, "hello");
    EXPECT_EQ(Guild().ChatMap.count(9), 0u) << "removing a line not held makes none";

    // Shown on the chat page, new lines are read as they come.
    testing::OpenPanel("Panel_guild");
    GuildScreenPage::Set(GuildScreenPage::Chat, false);
    Send(Message(121).u8(1).u32(3).u8(0).u32(10001).str("Me").u32(0).u32(0).u32(0).u8(0).text(std::string(67, '\0')));
    EXPECT_EQ(Guild().ChatCount(), 1);
    EXPECT_EQ(Guild().ChatMap.at(3)->Dia.type, Dialouge::DialougeType::Mine);
    // A removal of a held line counts down.
    Send(Message(121).u8(1).u32(2).u8(2));
    EXPECT_EQ(Guild().SpChatCount(), 0);
}

TEST_F(ReceiverGuildTest, TheGuildListIsReplacedSearchesAppendAndAnInvitationIsKept)
{
    // Sent twice on purpose: replacing leaves the two guilds of one message, where appending would
    // leave four.
    SendFixture("119_guild_list.hex");
    SendFixture("119_guild_list.hex");
    ASSERT_EQ(Guild().GuildList.size(), 2u);
    EXPECT_EQ(Guild().GuildList[0]->GuildID, 31u);
    EXPECT_EQ(Guild().GuildList[0]->GuildRank, 1);
    EXPECT_EQ(Guild().GuildList[1]->GuildMemberCount, 9u);
    // Each search answer adds one guild behind those already listed, so 2 + 1 + 1 gives 4. The
    // same answer sent twice is held twice; results are not merged by guild.
    SendFixture("120_guild_search.hex");
    SendFixture("120_guild_search.hex");
    ASSERT_EQ(Guild().GuildList.size(), 4u);
    EXPECT_EQ(Guild().GuildList[3]->GuildName, "Bats");

    SendFixture("125_guild_invite.hex");
    ASSERT_NE(Guild().InviteGuild, nullptr);
    EXPECT_EQ(Guild().InviteGuild->GuildID, 34u);
    EXPECT_EQ(Guild().InviteGuild->GuildMsg, "Come");

    SendFixture("124_guild_members.hex");
    ASSERT_EQ(Guild().SearchMemberList.size(), 2u);
    EXPECT_EQ(Guild().SearchMemberList[1]->szName, "Flo");
    EXPECT_EQ(Guild().SearchMemberList[1]->GuildDevote, 10u);
}

} // namespace
} // namespace game
