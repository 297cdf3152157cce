// The binder client of the messenger platform: the invite list and timeline
// posts (API 302), their requests and how their answers are read.
#include "scenes/QXThirdParty_Orvo.h"

#include "devserver/DevAccountBinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

using json = nlohmann::json;

// Tao has no picture address on purpose, to cover an entry with a missing field.
constexpr const char* Accounts = R"({"accounts": [
    {"account": "dev1", "playerID": 10001, "playerGID": "7700000000010001", "platformToken": "orvo-token-dev1",
     "inviteFriends": [{"providerKey": "pk1", "displayName": "Mira", "pictureUrl": "https://pic/1"},
                       {"providerKey": "pk2", "displayName": "Tao"}]}]})";

// Runs the plug-in's real requests against a development binder started inside the test, so both
// the parameters sent and the handling of the answer are checked.
class QXThirdPartyOrvoTest : public ::testing::Test {
protected:
    QXThirdPartyOrvoTest()
    {
        engine::Time::Reset();
        QXPlugin::ResetStatics();
        // The friend list and the flag are static and outlive a fixture, so they are cleared here
        // and again in the destructor; otherwise one test's answer could satisfy the next test's
        // wait.
        QXOrvoGamePlugin::inviteFriendsList.clear();
        QXOrvoGamePlugin::inviteListAnswered = false;
        std::string error;
        EXPECT_TRUE(server.LoadAccounts(Accounts, error)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        // The address is taken only after Start has run, and before any request is made.
        QXPlugin::SetAccbinderURL(server.Url());
        plugin = QXPlugin::Instance();
        plugin->OnSuccess.Add([this](const std::string& msg, const json* reply) {
            // Notes whether the flag was already set when the success arrived, which is how the
            // tests see the order of the two.
            heard.push_back("success " + msg + (QXOrvoGamePlugin::inviteListAnswered ? " after" : " before"));
            if (reply)
                replyIds.push_back(reply->value("replyID", 0));
        });
        plugin->OnError.Add([this](const std::string& msg, const json*) { heard.push_back("error " + msg); });
        plugin->OnNeedUpdate.Add([this](const std::string& msg, const json*) { heard.push_back("update " + msg); });
        plugin->OnMaintenance.Add([this](const std::string& msg, const json*) { heard.push_back("maintenance " + msg); });
    }
    ~QXThirdPartyOrvoTest() override
    {
        QXPlugin::Untouch();
        server.Stop();
        QXPlugin::ResetStatics();
        QXOrvoGamePlugin::inviteFriendsList.clear();
        QXOrvoGamePlugin::inviteListAnswered = false;
    }
    // Frames (the binder answers from its own thread) until `done`.
    bool RunUntil(const std::function<bool()>& done)
    {
        // At most 600 frames with a pause of at least a millisecond each, so a missing answer ends
        // in a failed check and not in a hang. The last call to `done` covers what the final frame
        // brought.
        for (int i = 0; i < 600; ++i) {
            if (done())
                return true;
            engine.Frame(1.0 / 30.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Answered()
    {
        // The flag must be false before the request goes out, or this returns at once on an older
        // answer.
        return RunUntil([] { return QXOrvoGamePlugin::inviteListAnswered; });
    }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& entry : QXOrvoGamePlugin::inviteFriendsList)
            keys.push_back(entry->friendProviderKey);
        return keys;
    }

    engine::Engine engine;
    devserver::DevAccountBinder server;
    QXPlugin* plugin = nullptr;
    std::vector<std::string> heard;
    std::vector<int> replyIds;
};

TEST_F(QXThirdPartyOrvoTest, TheInviteListAsksWithTheEscapedTokenAndFillsTheFriendsAfterTheSuccess)
{
    QXPlugin::GetOrvoInviteList("orvo-token-dev1", {{"lang", "en"}});
    ASSERT_TRUE(Answered());
    // "0" selects the request: 1 for the invite list, 2 for a timeline post. The token follows,
    // then the paging fields, then the caller's own arguments.
    EXPECT_EQ(server.LastParameter(302), R"({"0":1,"1":"orvo-token-dev1","offset":0,"limit":500,"lang":"en"})");
    EXPECT_EQ(server.LastMethod(302), "GET");
    // Success handlers run while the flag is still false, so code waiting on the flag finds them
    // already done.
    EXPECT_EQ(heard, std::vector<std::string>{"success ok before"}) << "the flag comes last";
    EXPECT_EQ(replyIds, std::vector<int>{303});
    ASSERT_EQ(Keys(), (std::vector<std::string>{"pk1", "pk2"}));
    EXPECT_EQ(QXOrvoGamePlugin::inviteFriendsList[0]->friendDisplayName, "Mira");
    // "/small" is appended to whatever address the entry has, so Tao's missing picture gives just
    // "/small".
    EXPECT_EQ(QXOrvoGamePlugin::inviteFriendsList[0]->friendPictureUrl, "https://pic/1/small");
    EXPECT_EQ(QXOrvoGamePlugin::inviteFriendsList[1]->friendPictureUrl, "/small");
}

TEST_F(QXThirdPartyOrvoTest, EveryOtherAnswerStillSetsTheFlagAndLeavesTheList)
{
    // An empty `heard` means the exact error text is left open and only its "error " prefix is
    // checked.
    struct Case {
        std::string body;
        int status;
        std::string heard;
    };
    // Only the "update" answer goes to its own event. The "maintenance" one is heard through
    // OnError, and the size check below shows that no second event follows.
    const Case cases[] = {
        {R"({"replyID":303,"ack":"update"})", 200, "update update"},
        {R"({"replyID":303,"ack":"maintenance"})", 200, "error maintenance"},
        {R"({"replyID":303})", 200, "error no ack"},
        {R"({"replyID":9,"ack":"ok"})", 200, "error replyID error"},
        {"not json", 200, "error not json format"},
        {"", 500, ""},
    };
    for (const Case& c : cases) {
        // One placeholder friend is put in first, so a size of 1 afterwards shows the list was
        // neither emptied nor added to.
        QXOrvoGamePlugin::inviteFriendsList = {std::make_shared<QXOrvoGamePlugin::OrvoFriendData>()};
        QXOrvoGamePlugin::inviteListAnswered = false;
        heard.clear();
        server.ScriptNextReply(c.body, c.status);
        QXPlugin::GetOrvoInviteList("orvo-token-dev1", {});
        ASSERT_TRUE(Answered()) << c.body;
        ASSERT_EQ(heard.size(), 1u) << c.body;
        if (!c.heard.empty())
            EXPECT_EQ(heard[0], c.heard) << c.body;
        else
            EXPECT_EQ(heard[0].rfind("error ", 0), 0u) << heard[0];
        EXPECT_EQ(QXOrvoGamePlugin::inviteFriendsList.size(), 1u) << "kept: " << c.body;
    }
}

TEST_F(QXThirdPartyOrvoTest, TheCountBoundsTheFriendsReadAndMissingIndexesAreSkipped)
{
    // Calls the reader directly, without the server. Each call replaces the earlier list, as the
    // expected results never pile up.
    auto keys = [this](const json& reply) {
        QXThirdParty_Orvo::FillInviteList(reply);
        return Keys();
    };
    // Sorted as text, "499" would come before "5"; the expected a, f, z shows that entries are
    // read by number.
    const json ret = {{"0", {{"providerKey", "a"}}}, {"5", {{"providerKey", "f"}}}, {"3", "not an object"},
                      {"499", {{"providerKey", "z"}}}, {"500", {{"providerKey", "beyond"}}}};
    // A count of 2 covers indexes 0 and 1; 1 is missing, so only "a" is read.
    EXPECT_EQ(keys({{"NonGameCount", 2}, {"ret", ret}}), std::vector<std::string>{"a"});
    EXPECT_EQ(keys({{"ret", ret}}), (std::vector<std::string>{"a", "f", "z"})) << "none: 0 to 499";
    EXPECT_EQ(keys({{"NonGameCount", 6.9}, {"ret", ret}}), (std::vector<std::string>{"a", "f"}));
    // A count far beyond the int range is cut to 500, the same limit the request asks for, so
    // index 500 stays out.
    EXPECT_EQ(keys({{"NonGameCount", 1e12}, {"ret", ret}}), (std::vector<std::string>{"a", "f", "z"}))
        << "a page at most";
    EXPECT_TRUE(keys({{"NonGameCount", -4}, {"ret", ret}}).empty());
    EXPECT_TRUE(keys({{"NonGameCount", 2}}).empty()) << "no ret";
}

TEST_F(QXThirdPartyOrvoTest, ATimelinePostKeepsItsArgumentsInOrder)
{
    // The arguments must go out as given; sorting by key would put feedNo first.
    QXPlugin::SendOrvoTimeline("orvo-token-dev1", {{"title", "T"}, {"mainText", "M"}, {"feedNo", "6"}});
    // Waits for an event, since the flag used elsewhere belongs to the invite list.
    ASSERT_TRUE(RunUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(server.LastParameter(302), R"({"0":2,"1":"orvo-token-dev1","title":"T","mainText":"M","feedNo":"6"})");
    EXPECT_EQ(heard, std::vector<std::string>{"success ok before"});
}

} // namespace
} // namespace game
