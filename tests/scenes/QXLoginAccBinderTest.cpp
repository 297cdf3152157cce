// The account binder's HTTP client: how its requests are written and how its
// replies (outside input) are read and routed.

#include "scenes/QXLoginAccBinder.h"
#include "scenes/QXPlugin.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using json = nlohmann::json;

// Checks both directions of the account binder's traffic. On the way out, arguments become JSON
// text and then an escaped URL or form, with URLBuilder gathering the pieces in static members. On
// the way in, ParseBinderBody yields either a JSON value or an error text, and RouteBinderReply
// turns the value and the expected reply ID into a BinderOutcome. Routing is skipped when parsing
// fails, so the error text then becomes the outcome's message.
class QXLoginAccBinderTest : public ::testing::Test {
protected:
    // Reset before as well as after, since another suite in the same process may have left values
    // behind.
    QXLoginAccBinderTest() { QXPlugin::ResetStatics(); }
    ~QXLoginAccBinderTest() override { QXPlugin::ResetStatics(); }
};

TEST_F(QXLoginAccBinderTest, TheTokenLoginsParameterKeepsTheOrderAndEncodesTheArgumentValues) {
    // The values are encoded inside the JSON text: in "a b&c/é" the space becomes a plus, the
    // ampersand %26, the slash %2F and the é its two UTF-8 bytes, %C3%A9. The named arguments
    // follow the numbered members in the order they are passed.
    const std::string p = QXLogin_AccBinder::TokenLoginParameter(
        3, std::string(), {{"szLocLanguage", "zh_TW"}, {"nLoginDeviceFromValue", "2000"}, {"szWebLoginUID", "a b&c/é"}});
    EXPECT_EQ(p, R"({"0":"","1":3,"2":"vyrorvo","szLocLanguage":"zh_TW","nLoginDeviceFromValue":"2000",)"
                 R"("szWebLoginUID":"a+b%26c%2F%C3%A9"})");
    // Broken UTF-8 in a token is written, not thrown on.
    EXPECT_NO_THROW(QXLogin_AccBinder::TokenLoginParameter(4, "\xff\xfe", {}));
}

TEST_F(QXLoginAccBinderTest, TheUrlBuilderAppendsParametersAndEscapesTheWholeAsAUri) {
    URLBuilder::Init("http://h/accbinder");
    URLBuilder::AddParam("k", 10);
    // AddParam appends the text as it is, with quotes, braces and the space still raw in URL; the
    // escaping waits for escapeURL.
    URLBuilder::AddParam("p", R"({"szGame":"a b"})");
    EXPECT_EQ(URLBuilder::_paramNum, 2);
    EXPECT_EQ(URLBuilder::URL, R"(http://h/accbinder?k=10&p={"szGame":"a b"})");
    // Escaping the finished address has to leave its separators alone, so an ampersand inside a
    // value would split it. Such a value goes through AddParamEscape, as "x&y z" does below.
    EXPECT_EQ(URLBuilder::escapeURL(), "http://h/accbinder?k=10&p=%7B%22szGame%22:%22a%20b%22%7D");
    URLBuilder::AddParamEscape("q", "x&y z");
    // The search for the last ampersand finds the separator, because the one inside the value has
    // already become %26.
    EXPECT_EQ(URLBuilder::URL.substr(URLBuilder::URL.rfind('&')), "&q=x%26y+z");
    URLBuilder::AddPostParam("k", "8");
    URLBuilder::AddPostParam("p", R"({"0":""})");
    URLBuilder::AddHeader("X-A", "1");
    URLBuilder::AddHeader("X-A", "2");
    ASSERT_TRUE(URLBuilder::postParam);
    // The form is encoded more strictly than the address above: its colon becomes %3A, while
    // escapeURL leaves the colon as it is.
    EXPECT_EQ(URLBuilder::postParam->Encoded(), "k=8&p=%7B%220%22%3A%22%22%7D");
    EXPECT_EQ(URLBuilder::postParam->headers.at("X-A"), "2");
    // AddPostParam and AddHeader fill a form that is already there and do not make one, so after
    // this reset both calls have no effect.
    URLBuilder::postParam.reset();
    URLBuilder::AddPostParam("k", "8");
    URLBuilder::AddHeader("X-A", "1");
    EXPECT_FALSE(URLBuilder::postParam) << "nothing without a form";
}

TEST_F(QXLoginAccBinderTest, AGetCarriesTheJsonTextWholeInItsQuery) {
    QXPlugin::SetAccbinderURL("http://h/acc binder");
    // An ordered_json keeps its members in the order they were added, where the default
    // nlohmann::json sorts them by key.
    nlohmann::ordered_json p;
    p["0"] = "10001";
    p["2"] = 3;
    // Left raw, the ampersand would end the parameter, the hash would start a fragment and the
    // plus would read as a space. The space in the base address becomes %20, the one in the value
    // a plus.
    EXPECT_EQ(QXLogin_AccBinder::GetRequestUrl(210, p, {{"szSocialWebUID", "a b&c#d+e"}}),
              "http://h/acc%20binder?k=210&p=%7B%220%22%3A%2210001%22%2C%222%22%3A3%2C%22szSocialWebUID%22%3A"
              "%22a+b%26c%23d%2Be%22%7D");
    // Null parameters give an empty object, %7B%7D, and not the word null.
    EXPECT_EQ(QXLogin_AccBinder::GetRequestUrl(10, nullptr, {}), "http://h/acc%20binder?k=10&p=%7B%7D");
}

TEST_F(QXLoginAccBinderTest, TheDefineTableGivesTheValueInForceAndKeepsTheEndpointOverInit) {
    EXPECT_EQ(QXPluginDefine::Define("GameName"), "vyrorvo");
    EXPECT_EQ(QXPluginDefine::Define("NoSuchKey"), "");
    QXPlugin::SetAccbinderURL("http://binder/api");
    QXPlugin::SetLoadGameModule("x");
    EXPECT_EQ(QXPluginDefine::Define("GameName"), "x");
    // The import puts the game name back to its default but keeps the endpoint that was set before
    // it.
    QXPluginDefine::ImportDefine();
    EXPECT_EQ(QXPluginDefine::Define("GameName"), "vyrorvo");
    EXPECT_EQ(QXPluginDefine::Define("ACC_BINDER_API_PATH"), "http://binder/api");
    // One key holds two values, and TestMode picks between them at the time of the lookup, not
    // when the entry is added.
    QXPluginDefine::AddDefnie("Both", "real", "test");
    QXPlugin::TestMode = true;
    EXPECT_EQ(QXPluginDefine::Define("Both"), "test");
    QXPlugin::TestMode = false;
    EXPECT_EQ(QXPluginDefine::Define("Both"), "real");
    // The three are the game name, the endpoint and "Both"; looking up "NoSuchKey" added no entry.
    EXPECT_EQ(QXPluginDefine::defineNum(), 3u);
}

// A reply body and what the token login's handler makes of it.
struct ReplyCase {
    // Used as the end of the test's name, so it must be unique in the list and fit for a gtest
    // name.
    const char* name;
    std::string body;
    BinderOutcome::Event event;
    const char* msg;
    // True when the reply ID matched, even if the ack reports a failure.
    bool hasReply;
};

class BinderReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(BinderReplyTest, IsReadAndRoutedByReplyIdAndAck) {
    const ReplyCase& c = GetParam();
    std::string error;
    std::optional<json> parsed = ParseBinderBody(c.body, error);
    // If the body does not parse, the event and the reply keep their default values, so those rows
    // also show that a default outcome is an error without a reply.
    BinderOutcome outcome;
    if (parsed) outcome = RouteBinderReply(std::move(*parsed), 9);
    else outcome.msg = error;
    EXPECT_EQ(outcome.event, c.event);
    EXPECT_EQ(outcome.msg, c.msg);
    EXPECT_EQ(outcome.reply.has_value(), c.hasReply);
}

using Event = BinderOutcome::Event;
// The reply ID decides before the ack: with 211 an "ok" is still an error and the reply is
// dropped, while a matching ID keeps the reply whatever the ack says. An ID of 9.5 is not rounded
// down to the expected 9.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BinderReplyTest,
    ::testing::Values(ReplyCase{"Ok", R"({"replyID":9,"ack":"ok"})", Event::Success, "ok", true},
                      ReplyCase{"Update", R"({"replyID":9,"ack":"update"})", Event::NeedUpdate, "update", true},
                      ReplyCase{"Maintenance", R"({"replyID":9,"ack":"maintenance"})", Event::Maintenance,
                                "maintenance", true},
                      ReplyCase{"OtherAck", R"({"replyID":9,"ack":"fail","code":101})", Event::Error, "fail", true},
                      ReplyCase{"NoAck", R"({"replyID":9})", Event::Error, "no ack", true},
                      ReplyCase{"AckNotText", R"({"replyID":9,"ack":1})", Event::Error, "no ack", true},
                      ReplyCase{"WrongReplyId", R"({"replyID":211,"ack":"ok"})", Event::Error, "replyID error", false},
                      ReplyCase{"FloatReplyId", R"({"replyID":9.5,"ack":"ok"})", Event::Error, "replyID error", false},
                      ReplyCase{"NoReplyId", R"({"ack":"ok"})", Event::Error, "replyID error", false},
                      ReplyCase{"Empty", "", Event::Error, "empty data", false},
                      ReplyCase{"NotJson", "{\"replyID\":9,", Event::Error, "not json format", false},
                      ReplyCase{"Array", "[]", Event::Error, "not json format", false},
                      ReplyCase{"Text", "\"ok\"", Event::Error, "not json format", false},
                      ReplyCase{"Deep", std::string(100000, '[') + std::string(100000, ']'), Event::Error,
                                "nested deeper than 64 levels", false},
                      // An object that would route, but whose copy would recurse 100,000 times.
                      ReplyCase{"DeepInsideAReply",
                                std::string("{\"replyID\":9,\"ack\":\"ok\",\"x\":") + std::string(100000, '[') +
                                    std::string(100000, ']') + "}",
                                Event::Error, "nested deeper than 64 levels", false},
                      ReplyCase{"HugeNumber", R"({"replyID":1e400,"ack":"ok"})", Event::Error, "not json format",
                                false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(BinderReplyBodyTest, EscapedSlashesReadAsPlainOnes) {
    std::string error;
    // In "a" an escaped backslash is followed by an escaped slash, in "b" by a plain one, and both
    // read as a backslash and a slash. Replacing each backslash-slash pair in the raw text would
    // spoil "b".
    const auto reply = ParseBinderBody(R"({"replyID":9,"data":"http:\/\/h\/x","a":"\\\/","b":"\\/"})", error);
    ASSERT_TRUE(reply) << error;
    EXPECT_EQ((*reply)["data"], "http://h/x");
    // An escaped backslash before a slash stays a backslash.
    EXPECT_EQ((*reply)["a"], "\\/");
    EXPECT_EQ((*reply)["b"], "\\/");
}

} // namespace
} // namespace game
