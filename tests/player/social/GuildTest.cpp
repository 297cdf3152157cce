// The guild as its messages fill it: chat, counters, grades and the
// invitation text other players write.
#include "player/social/SocialFixture.h"

#include "battle/SingleReplay.h"
#include "core/Base64Kid.h"
#include "design/SkinDataPacket.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerReportServices.h"
#include "player/social/SocialApply.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using ChatType = SingleGuildChat::GuildChatType;

// The helpers build the messages a server would send, so the tests reach the guild through the
// same PlayerApply calls.
class GuildTest : public SocialTest {
protected:
    // Operation 0 adds a line, 1 updates one and 2 removes one. The default speaker 20 differs
    // from the player's own id 10001 used below, so a line counts as someone else's unless a test
    // says otherwise.
    static PlayerApply::GuildChatEntry Line(std::uint32_t id, ChatType type, std::uint8_t operation = 0,
                                            std::uint32_t speaker = 20)
    {
        PlayerApply::GuildChatEntry entry;
        entry.chatID = id;
        entry.operation = operation;
        entry.speakerID = speaker;
        entry.type = static_cast<std::uint8_t>(type);
        entry.text = "line " + std::to_string(id);
        return entry;
    }
    // Takes the raw bytes, so a test can state the layout of an invitation directly.
    static std::string InviteText(std::vector<std::uint8_t> bytes) { return Base64Kid::encode(bytes); }

    // The own player id has to be set before the member list arrives, because that is how the
    // guild can tell which entry is the player's. The absent first argument means that no guild
    // record comes with the list.
    void SetOwnGrade(std::uint32_t grade)
    {
        PlayerGlobal::Instance()->playerID(10001);
        PlayerApply::GuildMemberEntry self;
        self.playerID = 10001;
        self.grade = static_cast<std::uint8_t>(grade);
        PlayerApply::GuildData(std::nullopt, std::vector{self});
    }
};

TEST_F(GuildTest, ANegativeChatCountStoresZeroAndMarksTheFrame)
{
    ManagerGuild::Instance().ChatCount(-1);
    EXPECT_EQ(ManagerGuild::Instance().ChatCount(), 0);
    ManagerGuild::Instance().SpChatCount(3);
    EXPECT_EQ(ManagerGuild::Instance().SpChatCount(), 3);
    EXPECT_EQ(panels->dirty.back(), "Panel_frame");
}

TEST_F(GuildTest, TheChatListsInIdOrder)
{
    // The lines arrive as 7, 3, 5, so arrival order would fail the check.
    PlayerApply::GuildChat(std::vector{Line(7, ChatType::GUILDCHAT_TYPE_TEXT), Line(3, ChatType::GUILDCHAT_TYPE_TEXT),
                                       Line(5, ChatType::GUILDCHAT_TYPE_TEXT)},
                           false);
    std::vector<std::uint32_t> ids;
    for (const auto& line : ManagerGuild::Instance().GetChatList())
        ids.push_back(line->ChatID);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 5, 7}));
}

TEST_F(GuildTest, NewLinesCountAsUnreadByKindUnlessTheChatIsShown)
{
    PlayerGlobal::Instance()->playerID(10001);
    ManagerGuild& guild = ManagerGuild::Instance();
    // The text and the notice raise ChatCount to 2, and the invitation goes to SpChatCount. The
    // notice has the player's own id as speaker and is still shown as a system warning, not as the
    // player's own line.
    PlayerApply::GuildChat(std::vector{Line(1, ChatType::GUILDCHAT_TYPE_TEXT), Line(2, ChatType::GUILDCHAT_TYPE_INVITE),
                                       Line(3, ChatType::GUILDCHAT_TYPE_NOTIFY, 0, 10001)},
                           false);
    EXPECT_EQ(guild.ChatCount(), 2);
    EXPECT_EQ(guild.SpChatCount(), 1);
    EXPECT_EQ(guild.GetGuildChat(3)->Dia.type, Dialouge::DialougeType::SystemWarning);
    EXPECT_EQ(guild.GetGuildChat(3)->parm1, "line 3");
    EXPECT_EQ(guild.GetGuildChat(1)->Dia.type, Dialouge::DialougeType::Other);

    PlayerApply::GuildChat(std::vector{Line(4, ChatType::GUILDCHAT_TYPE_TEXT, 0, 10001),
                                       Line(1, ChatType::GUILDCHAT_TYPE_TEXT, 1)},
                           true);
    EXPECT_EQ(guild.ChatCount(), 2) << "shown or updated lines are not unread";
    EXPECT_EQ(guild.GetGuildChat(4)->Dia.type, Dialouge::DialougeType::Mine);

    PlayerApply::GuildChat(std::vector{Line(2, ChatType::GUILDCHAT_TYPE_TEXT, 2), Line(9, ChatType::GUILDCHAT_TYPE_TEXT, 2)},
                           false);
    EXPECT_EQ(guild.SpChatCount(), 0);
    EXPECT_EQ(guild.ChatCount(), 2) << "the removal of a line not held changes no counter";
    EXPECT_EQ(guild.ChatMap.count(2), 0u);
    EXPECT_EQ(guild.ChatMap.count(9), 0u);
}

TEST_F(GuildTest, AReplayLineWithoutItsHeaderIsDropped)
{
    PlayerApply::GuildChatEntry replay = Line(6, ChatType::GUILDCHAT_TYPE_REPLAY);
    PlayerApply::GuildChat(std::vector{replay}, true);
    EXPECT_EQ(ManagerGuild::Instance().ChatMap.count(6), 0u);
    // With a header present the same line is kept under its id, so the missing header was the only
    // reason for dropping it.
    replay.replay = std::make_shared<SingleReplay>();
    PlayerApply::GuildChat(std::vector{replay}, true);
    EXPECT_EQ(ManagerGuild::Instance().ChatMap.count(6), 1u);
}

TEST_F(GuildTest, GradesAllowTheirActions)
{
    struct Case {
        std::uint32_t grade, action;
        bool allowed;
    };
    // The cases sit at the edges of what a grade may do: grade 1 may take action 7 but not 8,
    // grade 3 may take 0 but not 1, and grade 4 may not even take 0.
    for (const Case& c : {Case{1, 4, true}, Case{1, 7, true}, Case{1, 8, false}, Case{0, 2, true}, Case{3, 0, true},
                          Case{3, 1, false}, Case{2, 4, false}, Case{4, 0, false}, Case{4, 1, false}}) {
        SetOwnGrade(c.grade);
        EXPECT_EQ(ManagerGuild::Instance().CheckGradePerm(c.action), c.allowed) << c.grade << " " << c.action;
    }
    // Without a record of the player's own there is no grade to look up, and the answer is a
    // refusal.
    ManagerGuild::Instance().Self = nullptr;
    EXPECT_FALSE(ManagerGuild::Instance().CheckGradePerm(0)) << "without an own record";
}

TEST_F(GuildTest, AnInvitationTextCarriesAFightTypeOfSeveralPlayersAndAStage)
{
    const auto invite = ManagerGuild::ExInvite("CwEAAAA=");
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->FightType, 11);
    EXPECT_EQ(invite->StageID, 1);
    EXPECT_EQ(invite->PlayerID, 0u);
    // The first byte is the fight type and the next four are the stage id with the lowest byte
    // first: 0x10 + 0x27 * 256 = 16 + 9984 = 10000.
    const auto longer = ManagerGuild::ExInvite(InviteText({4, 0x10, 0x27, 0, 0, 9, 9}));
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->StageID, 10000) << "bytes after the fifth are ignored";

    // Fight types 7, 0 and 8 are refused. The fourth text has the accepted type 11 but only four
    // bytes, one short of a full stage id, and the last one is not base64.
    for (const std::string& text : {InviteText({7, 1, 0, 0, 0}), InviteText({0, 1, 0, 0, 0}),
                                    InviteText({8, 1, 0, 0, 0}), InviteText({11, 1, 0, 0}), std::string("not base64!")}) {
        // Each text gets its own capture, so an error logged for an earlier one cannot satisfy the
        // check.
        testing_support::LogCapture log;
        EXPECT_EQ(ManagerGuild::ExInvite(text), nullptr) << text;
        EXPECT_TRUE(Logged(log, engine::LogType::Error, "邀請格式不同")) << text;
    }
}

TEST_F(GuildTest, LeavingTheGuildDropsItAndClearsTheChat)
{
    PlayerApply::GuildRecord data;
    data.name = "Owls";
    // The result tells whether this call created the guild. A second record for an existing guild
    // gives false.
    EXPECT_TRUE(PlayerApply::GuildData(data, std::nullopt));
    EXPECT_FALSE(PlayerApply::GuildData(data, std::nullopt)) << "made only once";
    // Leaves one unread line behind, so that there is something to clear when the guild goes.
    PlayerApply::GuildChat(std::vector{Line(1, ChatType::GUILDCHAT_TYPE_TEXT)}, false);
    PlayerApply::GuildUpdate(12, 600);
    EXPECT_TRUE(ManagerGuild::Instance().HasGuild());

    // An update with zeros means the player has no guild any more, and it takes the chat lines and
    // the unread count with it.
    PlayerApply::GuildUpdate(0, 0);
    EXPECT_FALSE(ManagerGuild::Instance().HasGuild());
    EXPECT_TRUE(ManagerGuild::Instance().ChatMap.empty());
    EXPECT_EQ(ManagerGuild::Instance().ChatCount(), 0);
}

TEST_F(GuildTest, TheBattleReportReadsTheGuildsNameAndHandsTheCoOpReturnToIt)
{
    // The same report object is asked before and after the guild exists, so the name has to be
    // read at each call and not when the report is made.
    PlayerReportServices report;
    EXPECT_EQ(report.GuildName(), "") << "without a guild";
    PlayerApply::GuildRecord data;
    data.name = "Owls";
    PlayerApply::GuildData(data, std::nullopt);
    EXPECT_EQ(report.GuildName(), "Owls");
    // The flag sits in the shared manager, so it is set to a known value first and put back at the
    // end.
    ManagerGuild::Instance().returnToGuildLegend = false;
    report.ReturnToGuildLegend();
    EXPECT_TRUE(ManagerGuild::Instance().returnToGuildLegend);
    ManagerGuild::Instance().returnToGuildLegend = false;
}

TEST_F(GuildTest, TheListIsReplacedAndSearchesAppend)
{
    PlayerApply::GuildRecord a, b;
    a.guildID = 1;
    b.guildID = 2;
    // One listed guild and two search results make 3. Searching does not filter out duplicates,
    // while the next GuildList leaves just its own single entry.
    PlayerApply::GuildList(std::vector{a});
    PlayerApply::GuildSearch(std::vector{b});
    PlayerApply::GuildSearch(std::vector{b});
    EXPECT_EQ(ManagerGuild::Instance().GuildList.size(), 3u);
    PlayerApply::GuildList(std::vector{b});
    EXPECT_EQ(ManagerGuild::Instance().GuildList.size(), 1u);
    // An invitation is kept apart from the list of guilds.
    PlayerApply::GuildInvite(a);
    ASSERT_TRUE(ManagerGuild::Instance().InviteGuild);
    EXPECT_EQ(ManagerGuild::Instance().InviteGuild->GuildID, 1u);
}

TEST_F(GuildTest, TheGradeAndMemberStateTexts)
{
    std::vector<UiStringGameData> texts;
    // The text numbers are offset from the values they name: grade 0 uses text 1 and grade 4 uses
    // text 5, while member state 0 uses text 11.
    for (int n = 1; n <= 5; ++n)
        texts.push_back(Text(PanelUiDefine::GUILD_GRADE, n, "grade " + std::to_string(n)));
    for (int n = 11; n <= 14; ++n)
        texts.push_back(Text(PanelUiDefine::GUILD_NOTIFY, n, "state " + std::to_string(n)));
    Install<UiStringDataPacket>(texts);
    EXPECT_EQ(ManagerGuild::GetGradeName(0), "grade 1");
    EXPECT_EQ(ManagerGuild::GetGradeName(4), "grade 5");
    EXPECT_EQ(ManagerGuild::GetMemberState(0), "state 11");
    EXPECT_EQ(ManagerGuild::GetMemberState(2), "state 13");
    // State 3 and everything tried above it share the last text, 14, so a large value such as 100
    // does not look for a text that is not there.
    EXPECT_EQ(ManagerGuild::GetMemberState(3), "state 14");
    EXPECT_EQ(ManagerGuild::GetMemberState(100), "state 14");
}

TEST_F(GuildTest, APictureWithoutASkinFallsBackToHeroTwosFirstSkin)
{
    // Hero 3's skin is installed ahead of hero 2's, so taking the first installed row would not
    // give the expected fallback.
    SkinGameData other, first;
    other.id = 30;
    other.HeroID = 3;
    first.id = 20;
    first.HeroID = 2;
    Install<SkinDataPacket>({other, first});
    ManagerGuild::Instance().ShowSkin(30);
    EXPECT_EQ(ManagerGuild::Instance().ShowSkin(), 30);
    // No row has id 99, so skin 20 is stored in its place.
    ManagerGuild::Instance().ShowSkin(99);
    EXPECT_EQ(ManagerGuild::Instance().ShowSkin(), 20);
    // The fallback was settled when the value was set, so reading it no longer needs the table.
    SkinDataPacket::ClearInstance();
    EXPECT_EQ(ManagerGuild::Instance().ShowSkin(), 20) << "kept";
}

TEST_F(GuildTest, ALoginBonusResetOfZeroRaisesTheGuildRewardTip)
{
    ManagerLoginBonusCard::Instance().SetResetTime(0);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().GetResetTime(), 0);
    EXPECT_TRUE(ManagerGuild::Instance().GuildRewardTip());
    ManagerLoginBonusCard::Instance().SetResetTime(90);
    EXPECT_EQ(ManagerLoginBonusCard::Instance().GetResetTime(), 90);
    // Thirty seconds pass, so 90 becomes about 60; the margin of 1 allows for rounding.
    Run(30.0);
    EXPECT_NEAR(ManagerLoginBonusCard::Instance().GetResetTime(), 60, 1);
}

} // namespace
} // namespace game::testing
