// The development server's mailbox: the sample's mails at login (97), taking
// one (simple command 114) or many (344) with their rewards (372), and a
// mail whose take fails (update 99, then 97 brings it back).
#include "devserver/DevMails.h"
#include "devserver/DevServerLogic.h"
#include "DevTestClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>

namespace devserver {
namespace {

// The three mails cover the three ways a take can end: mail 1 gives a reward, mail 2 has a reward
// count of 0 and gives none, mail 3 fails through "takeFails". The tests use these numbers and
// this order directly.
constexpr const char* Sample = R"({"profile": {"playerID": 10001}, "mail": [
  {"mailNo": 1, "from": 1, "title": "Hi", "sendDate": 7, "deadSeconds": 60, "rewardType": 8, "rewardId": 0, "rewardCount": 50},
  {"mailNo": 2, "from": 0, "title": "", "sendDate": 8, "deadSeconds": 0, "rewardType": 0, "rewardId": 0, "rewardCount": 0},
  {"mailNo": 3, "from": 0, "title": "Broken", "sendDate": 9, "deadSeconds": 0, "rewardType": 7, "rewardId": 0, "rewardCount": 5, "takeFails": true}]})";

// Low byte first, so 50 becomes 32 00 00 00 in hexadecimal.
void Put32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint16_t IdOf(const Bytes& message) { return static_cast<std::uint16_t>(message[0] | message[1] << 8); }

DevMails Loaded()
{
    DevMails mails;
    std::string error;
    // ASSERT_TRUE needs a function returning void, so a failed load is only recorded here and the
    // mailbox is returned all the same.
    EXPECT_TRUE(mails.Load(nlohmann::json::parse(Sample), error)) << error;
    return mails;
}

TEST(DevMailsTest, TheLoginListsTheSampleMailsInTheirOrder)
{
    DevMails mails = Loaded();
    const auto messages = mails.LoginMessages(10001);
    ASSERT_EQ(messages.size(), 1u);
    // The 3 after the id is the number of mails. Mail 1 follows field by field, with its title
    // behind a two-byte length and its reward type as a single byte.
    Bytes first{97, 0, 3, 0, 0, 0};
    Put32(first, 1);
    Put32(first, 1);
    first.insert(first.end(), {2, 0, 'H', 'i'});
    Put32(first, 0);
    Put32(first, 7);
    Put32(first, 60);
    first.push_back(8);
    Put32(first, 0);
    Put32(first, 50);
    // This guards the iterator arithmetic below, which would run past the end of a shorter
    // message. Only the bytes up to the end of mail 1 are compared.
    ASSERT_GE(messages[0].size(), first.size());
    EXPECT_EQ(Bytes(messages[0].begin(), messages[0].begin() + static_cast<std::ptrdiff_t>(first.size())), first);
    std::string error;
    DevMails none;
    // A sample without a "mail" section loads without error, and its login then sends no message
    // at all instead of a list with count 0.
    EXPECT_TRUE(none.Load(nlohmann::json::parse(R"({"profile": {}})"), error));
    EXPECT_TRUE(none.LoginMessages(10001).empty());
}

TEST(DevMailsTest, TakenMailsLeaveWithTheirRewardsAndAFailingOneComesBack)
{
    DevMails mails = Loaded();
    std::string note;
    // One call mixes all cases: 1 and 2 leave the mailbox, 3 stays, and 9, which does not exist,
    // only adds to the note without stopping the others.
    const auto messages = mails.Take(10001, {1, 2, 3, 9}, note);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(IdOf(messages[0]), 372);
    Bytes grant{0x74, 0x01};
    for (int i = 0; i < 5; ++i)
        Put32(grant, 0);
    grant.push_back(0);
    // One reward entry follows this count: type 8, id 0, count 50. Mail 2 was taken as well but
    // adds no entry.
    Put32(grant, 1);
    grant.push_back(8);
    Put32(grant, 0);
    Put32(grant, 50);
    grant.push_back(0);
    Put32(grant, 0);
    Put32(grant, 0);
    EXPECT_EQ(messages[0], grant) << "only the mail with a reward";
    EXPECT_EQ(messages[1], (Bytes{1, 0, 0, 0, 0, 0, 1, 99, 3, 0, 0, 0})) << "update 99 with the mail";
    EXPECT_EQ(IdOf(messages[2]), 97);
    EXPECT_EQ(messages[2][2], 1) << "the failing mail alone";
    ASSERT_EQ(mails.Held(10001).size(), 1u);
    EXPECT_EQ(mails.Held(10001)[0].number, 3u);
    EXPECT_NE(note.find("mail 9 is none"), std::string::npos);
    // Another player still has the sample's mails.
    EXPECT_EQ(mails.Held(10002).size(), 3u);
}

TEST(DevMailsTest, AMailSectionThatIsNoneIsRefused)
{
    // Every bad section is loaded into this same filled mailbox, so the final count of 3 shows
    // that a failed Load replaces nothing. The reward type 300 is refused, being too large for the
    // one byte it has in the message.
    DevMails mails = Loaded();
    for (const char* text : {R"({"mail": {}})", R"({"mail": [{"mailNo": 0}]})", R"({"mail": [{"mailNo": 1, "rewardType": 300}]})",
                             R"({"mail": [{"mailNo": "x"}]})"}) {
        std::string error;
        EXPECT_FALSE(mails.Load(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(mails.Held(10001).size(), 3u) << "the earlier mails kept";
}

class DevMailsLogicTest : public ::testing::Test {
protected:
    DevMailsLogicTest()
        : logic(7, [this](int session, Bytes frame) { clients[session].Take(frame); }, [](const std::string&) {})
    {
        std::string error;
        EXPECT_TRUE(logic.LoadSamplePlayer(Sample, error)) << error;
    }
    // Declared before logic, whose sink writes into it, so that it outlives logic.
    std::map<int, WireClient> clients;
    DevServerLogic logic;
};

TEST_F(DevMailsLogicTest, TakingOneAndTakingAllAreAnsweredThenFollowedByTheirMessages)
{
    const int session = logic.Open();
    WireClient& client = clients[session];
    client.session = session;
    // Drops whatever opening the session sent, so the counts below cover the answers alone. No
    // accounts are loaded here, and the mails can be taken without a login request.
    client.messages.clear();
    // This is command 329 with its top bit set and request id 9, then the sub-command 114 and the
    // mail number. The answer repeats the id and adds code 0.
    Bytes one{0x49, 0x81, 0x09, 0x00};
    Put32(one, 114);
    Put32(one, 1);
    ASSERT_TRUE(logic.Receive(session, client.Request(one)));
    ASSERT_EQ(client.messages.size(), 2u);
    EXPECT_EQ(client.messages[0], (Bytes{0x09, 0x00, 0x00})) << "answered first";
    EXPECT_EQ(IdOf(client.messages[1]), 372);
    client.messages.clear();
    // Command 344 takes a one-byte count before the mail numbers. Mail 1 is already gone, and mail
    // 2 has no reward, so no message 372 is expected this time.
    Bytes all{0x58, 0x81, 0x0A, 0x00, 2};
    Put32(all, 2);
    Put32(all, 3);
    ASSERT_TRUE(logic.Receive(session, client.Request(all)));
    ASSERT_EQ(client.messages.size(), 3u);
    EXPECT_EQ(client.messages[0], (Bytes{0x0A, 0x00, 0x00}));
    EXPECT_EQ(IdOf(client.messages[1]), 1) << "update 99";
    EXPECT_EQ(IdOf(client.messages[2]), 97) << "the failing mail again";
}

} // namespace
} // namespace devserver
