// The development server's account binder: which sign-ins of the accounts
// fixture it answers, and how, as the client's binder calls reach it.

#include "core/SimpleMd5.h"
#include "devserver/DevAccountBinder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace devserver {
namespace {

using json = nlohmann::json;

// GoogleTest builds a new fixture object for each test, so guest accounts handed out and names
// bound in one test are unknown in the next.
class DevBinderLogicTest : public ::testing::Test {
protected:
    DevBinderLogicTest() {
        // The fixture the development server is run with.
        std::ifstream in(std::string(TACTICS_SOURCE_DIR) + "/content/devserver/accounts.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(logic.LoadAccounts(text.str(), error)) << error;
        // The address that sign-in replies carry when the request names no server.
        logic.SetGameServer("127.0.0.1", 7100);
    }
    // Sends request 8 and parses the reply. Positional arguments have their index as key: the
    // token under "0", the sign-in type under "1". `args` adds the named ones.
    json Login(int type, const std::string& token, json args = json::object()) {
        json p = {{"0", token}, {"1", type}, {"2", "vyrorvo"}};
        // update() overwrites equal keys, so a test could also replace a positional argument.
        p.update(args);
        return json::parse(logic.Answer("8", p.dump()));
    }
    DevBinderLogic logic;
};

TEST_F(DevBinderLogicTest, ATypedAccountOfTheFixtureSignsInAtTheServerItNames) {
    const json reply = Login(3, "", {{"szWebLoginUID", "dev1"}});
    // A reply's id is the request's plus one: 8 gives 9 here, and further down 10 gives 11 and 302
    // gives 303.
    EXPECT_EQ(reply["replyID"], 9);
    EXPECT_EQ(reply["ack"], "ok");
    EXPECT_EQ(reply["szWebLoginUID"], "dev1");
    EXPECT_EQ(reply["llAccount"], 10001);
    EXPECT_EQ(reply["szGID"], "7700000000010001");
    EXPECT_EQ(reply["authcode"].get<std::string>().size(), 32u);
    EXPECT_EQ(reply["data"], "127.0.0.1");
    EXPECT_EQ(reply["data2"], 7100);
    // The port goes out as text and comes back as a number. A server named in the request replaces
    // the one set in the fixture for this reply.
    const json named = Login(3, "", {{"szWebLoginUID", "dev1"}, {"szSvrIP", "10.0.0.9"}, {"nSvrPort", "7200"}});
    EXPECT_EQ(named["data"], "10.0.0.9");
    EXPECT_EQ(named["data2"], 7200);
    // A second sign-in to the same account must get a new code.
    EXPECT_NE(named["authcode"], reply["authcode"]);
    const json unknown = Login(3, "", {{"szWebLoginUID", "nobody"}});
    EXPECT_EQ(unknown["ack"], "fail");
    EXPECT_EQ(unknown["func"], "IsWebUIDExist");
    EXPECT_EQ(unknown["code"], 1);
}

TEST_F(DevBinderLogicTest, NewDevicesTakeTheGuestAccountsInTurnAndKnownOnesKeepTheirs) {
    // An empty token means a new device. It gets the next guest account with its password and a
    // device token to keep.
    const json first = Login(0, "");
    ASSERT_EQ(first["ack"], "ok");
    EXPECT_EQ(first["llAccount"], 10003);
    EXPECT_EQ(first["szLoginPwd"], "g3st-10003");
    const std::string token = first["DeviceToken"];
    EXPECT_EQ(token.size(), 32u);
    const json again = Login(0, token);
    EXPECT_EQ(again["llAccount"], 10003);
    EXPECT_FALSE(again.contains("szLoginPwd")) << "a known guest logs in";
    EXPECT_FALSE(again.contains("DeviceToken"));
    // A token that was never issued counts as a new device, not as an error, and takes the second
    // guest account.
    EXPECT_EQ(Login(0, "unknown-device")["llAccount"], 10004);
    // Both guest accounts are now bound, so the third device is refused. The failed try is not
    // counted below.
    const json none = Login(0, "");
    EXPECT_EQ(none["ack"], "fail");
    EXPECT_EQ(none["func"], "GetLeastSet");
    EXPECT_EQ(logic.GuestsBound(), 2u);
}

TEST_F(DevBinderLogicTest, AGameIdNeedsItsPasswordAndTheCheckKeyOfBoth) {
    const std::string gid = "7700000000010001";
    const std::string password = "ayla-dev-1";
    const json ok = Login(4, gid, {{"szPassword", password}, {"checkKey", game::SimpleMd5::Convert(gid + password)}});
    EXPECT_EQ(ok["ack"], "ok");
    EXPECT_EQ(ok["szGID"], gid);
    EXPECT_EQ(ok["szLoginPwd"], password);
    // The password is right, but the key is made from it alone instead of from the game id
    // followed by the password.
    const json wrongKey = Login(4, gid, {{"szPassword", password}, {"checkKey", game::SimpleMd5::Convert(password)}});
    EXPECT_EQ(wrongKey["func"], "LoginAccountByGID");
    EXPECT_EQ(wrongKey["code"], 6);
    // The key is correct for this id with an empty password, so the refusal must come from the
    // account's lack of a password.
    const json noPassword = Login(4, "7700000000010002", {{"szPassword", ""}, {"checkKey", game::SimpleMd5::Convert("7700000000010002")}});
    EXPECT_EQ(noPassword["code"], 6) << "an account without a password has no game-id login";
}

TEST_F(DevBinderLogicTest, PlatformTokensAndOtherRequestsGetTheirAnswers) {
    const json platform = Login(6, "orvo-token-dev1");
    EXPECT_EQ(platform["ack"], "ok");
    EXPECT_EQ(platform["szLoginWebUID"], "dev1");
    EXPECT_EQ(Login(6, "other")["code"], 7);
    EXPECT_EQ(Login(7, "ticket")["ack"], "fail");
    EXPECT_EQ(json::parse(logic.Answer("10", "{}"))["replyID"], 11);
    EXPECT_EQ(json::parse(logic.Answer("10", "{}"))["ack"], "ok");
    EXPECT_EQ(json::parse(logic.Answer("302", "{}"))["replyID"], 303);
    EXPECT_EQ(json::parse(logic.Answer("8", "not json"))["ack"], "bad request");
    // The whole request id has to be a number; '8x' must not be read as 8.
    EXPECT_EQ(json::parse(logic.Answer("8x", "{}"))["ack"], "bad request");
    // This is valid JSON, so the answer is a failed sign-in and not a bad request.
    EXPECT_EQ(json::parse(logic.Answer("8", R"({"0":"","1":"3"})"))["ack"], "fail") << "a type given as text";
}

TEST_F(DevBinderLogicTest, ACustomBindNamesTheGameAccountForTypedSignIns) {
    // Binds a name to an account with request 210. The bind type under "2" is fixed at 3, and the
    // account is sent twice, by position and as game_account_id.
    const auto bind = [this](const std::string& llAccount, const std::string& key, const std::string& name) {
        const json p = {{"0", llAccount}, {"1", key}, {"2", 3}, {"3", "vyrorvo"}, {"szSocialWebUID", name},
                        {"social_type", "0"}, {"game_account_id", llAccount}, {"bind_token", "77"}};
        return json::parse(logic.Answer("210", p.dump()));
    };
    EXPECT_EQ(bind("10001", "qz8mode", "ayla")["ack"], "ok");
    EXPECT_EQ(Login(3, "", {{"szWebLoginUID", "ayla"}})["llAccount"], 10001);
    // The same account with the right key is refused too, because the bind above already took the
    // name. These calls must stay in this order.
    EXPECT_EQ(bind("10001", "qz8mode", "ayla")["code"], 4) << "a taken name";
    EXPECT_EQ(bind("10001", "wrong12", "other")["code"], 2);
    EXPECT_EQ(bind("99", "qz8mode", "other")["code"], 5);
    EXPECT_EQ(json::parse(logic.Answer("210", R"({"2":1})"))["code"], 1) << "no social binds here";
}

} // namespace
} // namespace devserver
