// The development server's guild chat: text lines and legend invitations go
// to the guild's members as message 121 in the client's fixed widths, and
// an invitation's answer is judged by its rules.

#include "devserver/DevGuildChat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace devserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Stage 2001 asks 6 energy, which the invitation test probes from both sides: an answer with 5
// gets code 4, one with 6 gets 0.
constexpr const char* Fixture = R"({"guilds": {"legendStages": [{"id": 2001, "energy": 6}]}})";
constexpr std::uint32_t Ayla = 10001, Brin = 10021;

// Writes the length as two bytes with the high one fixed at zero, so it holds for texts under 256
// bytes; the longest used here has 67.
Bytes Text(const std::string& text)
{
    Bytes body{static_cast<std::uint8_t>(text.size()), 0};
    for (const char c : text)
        body.push_back(static_cast<std::uint8_t>(c));
    return body;
}

// Lowest byte goes first, so stage 2001 (0x7D1) becomes D1 07 00 00.
void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Request 71's body: fight type, stage and the invitation text.
Bytes LegendBody(std::uint8_t fight, std::uint32_t stage, const std::string& text)
{
    Bytes body{fight};
    Put32(body, stage);
    const Bytes encoded = Text(text);
    body.insert(body.end(), encoded.begin(), encoded.end());
    return body;
}

// Fight type, stage, chat id and inviter make 13 bytes in all; the chat id has to come from a line
// that was posted before.
Bytes ReplyBody(std::uint8_t fight, std::uint32_t stage, std::uint32_t chat, std::uint32_t inviter)
{
    Bytes body{fight};
    Put32(body, stage);
    Put32(body, chat);
    Put32(body, inviter);
    return body;
}

class DevGuildChatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh chat is loaded for every test, so line numbering starts over and a test can
        // expect its first line to carry id 1.
        std::string error;
        ASSERT_TRUE(chat.Load(nlohmann::json::parse(Fixture), error)) << error;
    }
    // Both ids are listed as members, which is why an accepted line yields two pushes. A test that
    // needs an outsider changes the guild on the returned speaker.
    static DevGuildChat::Speaker Member(std::uint32_t id, std::string name)
    {
        DevGuildChat::Speaker speaker;
        speaker.id = id;
        speaker.name = std::move(name);
        speaker.rankScore = 45;
        speaker.guild = 501;
        speaker.members = {Ayla, Brin};
        return speaker;
    }
    DevGuildChat chat;
};

TEST_F(DevGuildChatTest, ATextGoesToEveryMemberAsOneLineOfTheFixedWidth)
{
    const DevGuildChat::Outcome outcome = chat.Chat(Member(Ayla, "Ayla"), Text("hi"), 1000);
    EXPECT_EQ(outcome.fields, Bytes{0});
    ASSERT_EQ(outcome.pushes.size(), 2u);
    EXPECT_EQ(outcome.pushes[0].to, Ayla);
    EXPECT_EQ(outcome.pushes[1].to, Brin);
    // Message id 121 as two bytes and a count of one line; the chat id 1 and a zero operation byte
    // follow.
    Bytes expected{121, 0, 1};
    Put32(expected, 1);
    expected.push_back(0);
    Put32(expected, Ayla);
    expected.insert(expected.end(), {4, 0, 'A', 'y', 'l', 'a'});
    Put32(expected, 45);
    Put32(expected, 0);
    Put32(expected, 1000);
    expected.push_back(0);
    const std::size_t body = expected.size();
    expected.insert(expected.end(), {'h', 'i'});
    // The text field is 67 bytes wide whatever was said: "hi" is followed by 65 zeros. Comparing
    // whole messages therefore checks the padding too.
    expected.resize(body + 67, 0);
    EXPECT_EQ(outcome.pushes[0].message, expected);
    EXPECT_EQ(chat.History(501), expected) << "a member logging in hears the line";
    EXPECT_TRUE(chat.History(502).empty());

    DevGuildChat::Speaker guildless = Member(10022, "Cora");
    // Guild 0 stands for no guild. The member list is still filled, so it is the guild id that
    // brings code 62.
    guildless.guild = 0;
    EXPECT_EQ(chat.Chat(guildless, Text("hi"), 1000).fields, Bytes{62});
    EXPECT_EQ(chat.Chat(Member(Ayla, "Ayla"), Text(""), 1000).fields, Bytes{1});
    // The limit is one below the field's width: 67 letters would leave no zero byte at the end and
    // are refused, while 66 still fit.
    EXPECT_EQ(chat.Chat(Member(Ayla, "Ayla"), Text(std::string(67, 'a')), 1000).fields, Bytes{1});
    EXPECT_EQ(chat.Chat(Member(Ayla, "Ayla"), Text(std::string(66, 'a')), 1000).fields, Bytes{0});
}

TEST_F(DevGuildChatTest, ALegendInvitationIsPostedAndOnlyAnotherMemberWithEnoughEnergyJoinsIt)
{
    // "C9EHAAA=" is fight type 11 and stage 2001.
    EXPECT_EQ(chat.Legend(Member(Ayla, "Ayla"), LegendBody(11, 2001, "C9EHAAE="), 5).fields, Bytes{1})
        << "a text that says another stage";
    EXPECT_EQ(chat.Legend(Member(Ayla, "Ayla"), LegendBody(4, 2001, "BNEHAAA="), 5).fields, Bytes{1});
    // Stage 101 is not in the fixture and gets its own code 28, unlike the code 1 of the two
    // refusals before it.
    EXPECT_EQ(chat.Legend(Member(Ayla, "Ayla"), LegendBody(11, 101, "C2UAAAA="), 5).fields, Bytes{28});

    const DevGuildChat::Outcome posted = chat.Legend(Member(Ayla, "Ayla"), LegendBody(11, 2001, "C9EHAAA="), 5);
    // A posted invitation answers with more than its code: the zero is followed by the stage.
    Bytes answer{0};
    Put32(answer, 2001);
    EXPECT_EQ(posted.fields, answer);
    ASSERT_EQ(posted.pushes.size(), 2u);
    // The second push is Brin's copy, as pushes follow the order of the speaker's member list.
    const Bytes& line = posted.pushes[1].message;
    // Id, count, chat id, operation, speaker, name, rank score, hero, time, then the type.
    const std::size_t type = 2 + 1 + 4 + 1 + 4 + 6 + 4 + 4 + 4;
    // The parts add up to 30, with 6 for the name's two length bytes and the four letters of
    // "Ayla". One type byte and a 45-byte text field bring the line to 76 bytes.
    ASSERT_EQ(line.size(), type + 1 + 45);
    // Type 3 marks an invitation, where a plain text has 0 and a notice 2.
    EXPECT_EQ(line[type], 3);
    EXPECT_EQ(std::string(line.begin() + type + 1, line.begin() + type + 9), "C9EHAAA=");
    // Offset 3 is the chat id's lowest byte, after the message id and the count. One byte is
    // enough for the few lines posted here.
    const std::uint32_t id = line[3];

    EXPECT_EQ(chat.Reply(Member(Ayla, "Ayla"), ReplyBody(11, 2001, id, Ayla), 10).fields, Bytes{1}) << "one's own";
    // No line with this id was posted. The next two cases name Brin as the inviter although Ayla
    // posted, and send 2 bytes where 13 are needed.
    EXPECT_EQ(chat.Reply(Member(Brin, "Brin"), ReplyBody(11, 2001, id + 5, Ayla), 10).fields, Bytes{1});
    EXPECT_EQ(chat.Reply(Member(Brin, "Brin"), ReplyBody(11, 2001, id, Brin), 10).fields, Bytes{1});
    EXPECT_EQ(chat.Reply(Member(Brin, "Brin"), Bytes{11, 1}, 10).fields, Bytes{1});
    // The last argument is the energy of the one who answers: 5 falls short of the stage's 6.
    EXPECT_EQ(chat.Reply(Member(Brin, "Brin"), ReplyBody(11, 2001, id, Ayla), 5).fields, Bytes{4});
    DevGuildChat::Speaker outsider = Member(10022, "Cora");
    // Only the guild id differs from a member's, so it alone decides that the invitation is out of
    // reach.
    outsider.guild = 502;
    EXPECT_EQ(chat.Reply(outsider, ReplyBody(11, 2001, id, Ayla), 10).fields, Bytes{1});
    // Exactly the stage's energy is enough. This comes last to show that the refusals before it
    // did not use the invitation up.
    EXPECT_EQ(chat.Reply(Member(Brin, "Brin"), ReplyBody(11, 2001, id, Ayla), 6).fields, Bytes{0});
}

TEST_F(DevGuildChatTest, ANoticeSpeaksForItsMemberWithItsKindGradeAndWhoDidIt)
{
    const DevGuildChat::Outcome told = chat.Notice({501, Brin, "Brin", 1, 1, "Ayla"}, {Ayla, Brin}, 7);
    ASSERT_EQ(told.pushes.size(), 2u);
    Bytes expected{121, 0, 1};
    Put32(expected, 1);
    expected.push_back(0);
    Put32(expected, Brin);
    expected.insert(expected.end(), {4, 0, 'B', 'r', 'i', 'n'});
    // A notice puts its kind and grade into the two numbers that hold rank score and hero in a
    // chat line, so a reader has to look at the type byte before using them.
    Put32(expected, 1);
    Put32(expected, 1);
    Put32(expected, 7);
    // Type 2 also sets the width of what follows: the name of who did it takes a 17-byte field,
    // not the 67 bytes of a text.
    expected.push_back(2);
    const std::size_t body = expected.size();
    expected.insert(expected.end(), {'A', 'y', 'l', 'a'});
    expected.resize(body + 17, 0);
    EXPECT_EQ(told.pushes[0].message, expected);
}

TEST_F(DevGuildChatTest, AFixtureStageWithoutAWholeIdIsRefused)
{
    std::string error;
    // The id is a string where a whole number is needed; Load has to return false and also give a
    // reason.
    EXPECT_FALSE(chat.Load(nlohmann::json::parse(R"({"guilds": {"legendStages": [{"id": "x"}]}})"), error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace devserver
