// The SDK layer over the publisher service: the address rule, the exchanges,
// their time limits and how replies (outside input) are checked.

#include "VarnelTestService.h"

#include "support/LogCapture.h"

#include "varnel/BillingService.h"
#include "varnel/DevelopmentBilling.h"
#include "varnel/GraphService.h"
#include "varnel/SpriglyService.h"
#include "varnel/VarnelConfiguration.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace varnel;
using varnel_testing::PublisherService;
using varnel_testing::RunUntil;

// Fixture for tests that drive the layer against a publisher service run by the test itself.
// Replies come through callbacks, so a test starts a call, runs RunUntil until its callback has
// set a variable, and then looks at the result. The service address and an installed billing are
// shared by the whole process, so the layer is reset before and after each test.
class VarnelLayerTest : public ::testing::Test {
protected:
    VarnelLayerTest() {
        engine::Time::Reset();
        varnel_testing::ResetLayer();
    }
    ~VarnelLayerTest() override { varnel_testing::ResetLayer(); }

    // What the start-up callback delivered. done tells a call that failed from one whose callback
    // never came; code is 0 when no error was given.
    struct InitResult {
        bool done = false;
        bool success = false;
        int code = 0;
        std::optional<NotificationPayload> payload;
    };

    // Starts the SDK and runs frames until the callback has come. Without a taken address there is
    // no SDK, and the result comes back with done still false, so tests that expect a failure
    // check done as well as success.
    InitResult Initialize() {
        InitResult result;
        VarnelSDK* sdk = VarnelSDK::getInstance();
        if (!sdk) return result;
        sdk->initialize(VarnelConfiguration("OGDRAV"), [&](bool success, const NotificationPayload* payload,
                                                            const Error* error) {
            result.done = true;
            result.success = success;
            result.code = error ? error->getCode() : 0;
            // The payload is copied out of the callback, so a test can read it after the call has
            // ended.
            if (payload) result.payload = *payload;
        });
        RunUntil([&] { return result.done; });
        return result;
    }
};

TEST_F(VarnelLayerTest, OnlyHttpsOrLoopbackHttpAddressesAreTaken) {
    struct Case {
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"https://publisher.example.com/api", true}, {"http://127.0.0.1:8080/publisher", true},
        {"http://localhost/p", true},                {"http://[::1]:9/p", true},
        {"http://publisher.example.com/api", false}, {"http://127.0.0.1.evil.com/p", false},
        {"http://user@127.0.0.1/p", false},          {"ftp://127.0.0.1/p", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServiceChannel::SetAddress(c.url), c.taken) << c.url;
        // A refused address does not leave the earlier one in force: the fifth case follows four
        // that were taken, and still there is no SDK afterwards.
        EXPECT_EQ(VarnelSDK::getInstance() != nullptr, c.taken) << c.url;
    }
    ServiceChannel::SetAddress("https://p.example.com/api/");
    // The closing slash is dropped when the address is stored.
    EXPECT_EQ(ServiceChannel::Address(), "https://p.example.com/api");
    ServiceChannel::SetAddress(std::string());
    EXPECT_EQ(VarnelSDK::getInstance(), nullptr);
    EXPECT_EQ(AuthManager::getInstance(), nullptr);
    EXPECT_EQ(ServiceManager::getInstance(), nullptr);
}

TEST_F(VarnelLayerTest, InitializeAnswersWithTheStartUpPayload) {
    PublisherService service;
    ASSERT_TRUE(service.started);
    // With returns what the lambda returns, which later tests use to read values out of the
    // service. Here the 0 is a mere filler.
    service.With([](devserver::DevPublisherLogic& logic) {
        logic.notices = {{2, "Version 2 is out"}, {3, "Welcome"}};
        return 0;
    });
    const InitResult result = Initialize();
    ASSERT_TRUE(result.done);
    ASSERT_TRUE(result.success) << result.code;
    EXPECT_TRUE(VarnelSDK::getInstance()->isInitialized());
    ASSERT_TRUE(result.payload);
    EXPECT_FALSE(result.payload->isMaintenance);
    EXPECT_FALSE(result.payload->isForceUpdate);
    EXPECT_EQ(result.payload->appInfo.extras.at("cdnServerIP"), "http://127.0.0.1:2/");
    // gameServerIP is itself a JSON text inside the reply, so it needs a second parse to reach the
    // server address; cdnServerIP above is a plain string.
    EXPECT_EQ(nlohmann::json::parse(result.payload->appInfo.extras.at("gameServerIP")).at("gameserver"),
              "http://127.0.0.1:1/accbinder");
    ASSERT_EQ(result.payload->notices.size(), 2u);
    EXPECT_EQ(result.payload->notices[1].title, "Welcome");
}

TEST_F(VarnelLayerTest, ANoticeOfAnUnknownTypeIsSkippedAndNamedInTheLogAndTheStartUpGoesOn)
{
    PublisherService service;
    ASSERT_TRUE(service.started);
    service.With([](devserver::DevPublisherLogic& logic) {
        // Types 2 and 3 are known to the layer, 9 and -1 lie above and below them. The unknown
        // ones stand between the known ones, so the test also shows that reading goes on after a
        // skipped notice.
        logic.notices = {{2, "Version 2 is out"}, {9, "From a later service"}, {-1, "Below"}, {3, "Welcome"}};
        return 0;
    });
    testing_support::LogCapture log;
    const InitResult result = Initialize();
    ASSERT_TRUE(result.success) << result.code;
    ASSERT_TRUE(result.payload);
    ASSERT_EQ(result.payload->notices.size(), 2u);
    EXPECT_EQ(result.payload->notices[0].title, "Version 2 is out");
    EXPECT_EQ(result.payload->notices[1].title, "Welcome");
    const auto warnings = log.Lines(engine::LogType::Warning);
    // The log counts notices from 1 and by their place in the reply, not among those kept: From a
    // later service is second in the list and is named notice 2.
    for (const char* skipped :
         {"notice 2 (\"From a later service\") has the type 9", "notice 3 (\"Below\") has the type -1"})
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
            return line.find(skipped) != std::string::npos;
        })) << skipped;
}

// Tells three failures apart: a refusal keeps the service's own code, -7; a reply with members of
// the wrong type becomes BadReplyError; no connection becomes NetworkError.
TEST_F(VarnelLayerTest, AFailedOrMalformedOrUnreachableStartUpFailsWithItsCode) {
    {
        PublisherService service;
        service.With([](devserver::DevPublisherLogic& logic) { return logic.failures["initialize"] = -7; });
        const InitResult refused = Initialize();
        EXPECT_TRUE(refused.done);
        EXPECT_FALSE(refused.success);
        EXPECT_EQ(refused.code, -7);
        EXPECT_FALSE(VarnelSDK::getInstance()->isInitialized());

        // The refusal has to be cleared first, or the service could go on answering -7 and the
        // malformed reply would not be reached.
        service.With([](devserver::DevPublisherLogic& logic) {
            logic.failures.clear();
            return logic.wrongTypes.insert("initialize");
        });
        const InitResult malformed = Initialize();
        EXPECT_FALSE(malformed.success);
        EXPECT_EQ(malformed.code, Error::BadReplyError);
    }
    // The service has gone: its port is closed.
    const InitResult unreachable = Initialize();
    // The address is still set after the service has gone, so an SDK exists and the call is really
    // made; done shows that the callback came even so.
    EXPECT_TRUE(unreachable.done);
    EXPECT_FALSE(unreachable.success);
    EXPECT_EQ(unreachable.code, Error::NetworkError);
}

// A reply must be an object whose ok is a real boolean. A refusal also needs a code that is a
// nonzero integer and fits an int: 99999999999 is too large, and 18446744073709551615, the largest
// unsigned 64-bit value, would turn into -1 if it were simply cast. A refusal with a usable code,
// such as -62081, passes that code on.
TEST_F(VarnelLayerTest, RepliesAreCheckedBeforeTheyAreRead) {
    struct Case {
        std::string body;
        int code;  // 0: a reply
    };
    // A hundred arrays, one inside the other. As JSON this is well formed, so only a limit on the
    // depth can turn it down.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const Case cases[] = {
        {R"({"ok":true,"x":1})", 0},
        {R"({"ok":false,"code":-62081,"message":"cancelled"})", -62081},
        {R"({"ok":false})", Error::BadReplyError},
        {R"({"ok":false,"code":0})", Error::BadReplyError},
        {R"({"ok":false,"code":"-5"})", Error::BadReplyError},
        {R"({"ok":false,"code":99999999999})", Error::BadReplyError},
        {R"({"ok":false,"code":18446744073709551615})", Error::BadReplyError},
        {R"({"ok":"true"})", Error::BadReplyError},
        {R"([1,2])", Error::BadReplyError},
        {"not json", Error::BadReplyError},
        {R"({"ok":true,"x":)" + deep + "}", Error::BadReplyError},
    };
    for (const Case& c : cases) {
        nlohmann::json reply;
        Error error(0, std::string());
        // The return value is the verdict: null means that reply was filled, otherwise it points
        // to the error.
        const Error* failure = ServiceChannel::ReadReply(c.body, reply, error);
        EXPECT_EQ(failure ? failure->getCode() : 0, c.code) << c.body;
    }
    // Brackets inside texts do not count towards the depth.
    nlohmann::json reply;
    Error error(0, std::string());
    EXPECT_EQ(ServiceChannel::ReadReply(R"({"ok":true,"t":")" + deep + "\"}", reply, error), nullptr);
}

// A 204 has no body, which is enough for message, analytics and answer but not for products and
// profile, whose callers need members to read. Statuses outside the 200 range end as NetworkError;
// the 302 is not followed.
TEST_F(VarnelLayerTest, EveryTwoHundredStatusCarriesAReplyAndNoContentIsTheReplyOfOperationsWithoutMembers) {
    PublisherService service;
    ASSERT_TRUE(service.started);
    struct Case {
        const char* operation;
        int status;
        int code;  // 0: a reply
    };
    const Case cases[] = {
        {"products", 200, 0},
        {"products", 201, 0},
        {"products", 202, 0},
        {"message", 204, 0},
        {"analytics", 204, 0},
        {"answer", 204, 0},
        {"products", 204, Error::BadReplyError},
        {"profile", 204, Error::BadReplyError},
        {"products", 302, Error::NetworkError},
        {"products", 404, Error::NetworkError},
        {"products", 500, Error::NetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.status));
        // The status is kept per operation and overwritten by the next case of the same one, so
        // the three 204 operations do not disturb the products cases.
        service.With([&](devserver::DevPublisherLogic& logic) { return logic.statuses[c.operation] = c.status; });
        std::optional<int> code;
        nlohmann::json reply;
        // The same members go out with each operation, so that within one operation the status
        // alone decides the outcome.
        ServiceChannel::Call(c.operation, {{"productIds", {"gems60"}}, {"kind", "customized"}, {"events", nlohmann::json::array()}},
                             ServiceChannel::CallTimeout, [&](const nlohmann::json* answer, const Error* error) {
                                 code = error ? error->getCode() : 0;
                                 if (answer) reply = *answer;
                             });
        // An optional is needed because 0 is a valid outcome here: an empty one means that the
        // callback has not come yet.
        ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
        EXPECT_EQ(*code, c.code);
        // Also holds for 204: the callback gets a reply with ok set to true although the service
        // sent no body.
        if (c.code == 0) {
            EXPECT_EQ(reply.value("ok", false), true);
        }
        if (c.code == 0 && c.status != 204) {
            ASSERT_TRUE(reply.contains("products")) << "the body was read";
            EXPECT_EQ(reply["products"].size(), 1u);
        }
    }
}

// The service holds back three replies while the test moves the clock in large steps. The notice
// must end just after 30 seconds; the sign-in and the purchase, which wait for a person, must last
// close to an hour and then end too.
TEST_F(VarnelLayerTest, AnOrdinaryCallEndsAfterThirtySecondsButASignInWaitsAnHour) {
    PublisherService service;
    service.publisher.Hold("notice");
    service.publisher.Hold("signIn");
    service.publisher.Hold("purchase");
    std::optional<int> noticeCode;
    std::optional<int> signInCode;
    std::optional<int> purchaseCode;
    ServiceManager::getInstance()->getBillingService()->doPurchase(
        "gems60", "DRAV_AG", "https://pay.example.com/notify",
        [&](bool, const std::string&, const std::string&, const Error* error) { purchaseCode = error ? error->getCode() : 0; },
        "{}", "trade-1", "");
    ServiceManager::getInstance()->getNoticeService()->getNotice(
        true, {0, 1, 2}, [&](bool, const NotificationPayload*, const Error* error) { noticeCode = error ? error->getCode() : 0; });
    AuthManager::getInstance()->signIn(AuthProviderORVO, [&](bool, const Error* error) {
        signInCode = error ? error->getCode() : 0;
    });
    // The clock is moved only after the requests have reached the service, so that the limits are
    // measured on calls already under way.
    ASSERT_TRUE(RunUntil([&] {
        return service.publisher.Arrived("notice") == 1 && service.publisher.Arrived("signIn") == 1 &&
               service.publisher.Arrived("purchase") == 1;
    }));
    // The condition is never met, so all 20 steps of 1.45 seconds are run: 29 seconds, one short
    // of the limit.
    RunUntil([] { return false; }, 29.0 / 20, 20);
    EXPECT_FALSE(noticeCode);
    // Up to 20 steps of 0.1 second, 2 seconds in all, carry the notice past its 30.
    RunUntil([&] { return noticeCode.has_value(); }, 0.1, 20);
    // An empty optional equals no code, so this also fails if the callback never came.
    EXPECT_EQ(noticeCode, Error::NetworkError);
    // Ten steps of 350 seconds bring the total to about 3530, still under the 3600 of an hour.
    RunUntil([] { return false; }, 3500.0 / 10, 10);
    EXPECT_FALSE(signInCode) << "a sign-in waits for the player up to an hour";
    EXPECT_FALSE(purchaseCode) << "so does the store's purchase sheet";
    // Up to 200 seconds more, which takes both calls beyond the hour.
    RunUntil([&] { return signInCode.has_value() && purchaseCode.has_value(); }, 10.0, 20);
    EXPECT_EQ(signInCode, Error::NetworkError);
    EXPECT_EQ(purchaseCode, Error::NetworkError);
    EXPECT_FALSE(AuthManager::getInstance()->isAuthorized());
    // The held requests are let go before the service is destroyed at the end of the test.
    service.publisher.Release();
}

TEST_F(VarnelLayerTest, ASignInHoldsTheTokenAndTellsWhoSignedIn) {
    PublisherService service;
    std::string changedKey;
    int changedProvider = 0;
    AuthManager* auth = AuthManager::getInstance();
    // Set before the sign-in starts so that its change is not missed. The key is stored only if
    // signedIn is true, so the key compared below can only come from a completed sign-in.
    auth->setCredentialsChangedCallback(
        [&](bool signedIn, const std::string& userKey, int providerId, const std::string&, const std::string&) {
            if (signedIn) changedKey = userKey;
            changedProvider = providerId;
        });
    std::optional<bool> signedIn;
    auth->signIn(AuthProviderORVO, [&](bool success, const Error*) { signedIn = success; });
    ASSERT_TRUE(RunUntil([&] { return signedIn.has_value(); }));
    EXPECT_TRUE(*signedIn);
    EXPECT_TRUE(auth->isAuthorized());
    EXPECT_EQ(auth->getAccessToken(), "orvo-token-dev1");
    EXPECT_EQ(changedKey, "orvo-dev1");
    EXPECT_EQ(changedProvider, AuthProviderORVO);

    std::optional<bool> refreshed;
    auth->refresh([&](bool success, const Error*) { refreshed = success; });
    ASSERT_TRUE(RunUntil([&] { return refreshed.has_value(); }));
    EXPECT_TRUE(*refreshed);

    std::optional<std::vector<std::string>> keys;
    // A missing page is turned into the entry failed, so an error cannot be mistaken for an empty
    // list of friends.
    ServiceManager::getInstance()->getGraphService()->getGameFriendUserKeys(
        [&](bool, bool, const std::vector<std::string>* page, const Error*) { keys = page ? *page : std::vector<std::string>{"failed"}; },
        GraphService::GRAPH_OFFSET_MIN, GraphService::GRAPH_LIMIT_MAX, GraphService::PreferNetwork);
    ASSERT_TRUE(RunUntil([&] { return keys.has_value(); }));
    EXPECT_EQ(*keys, std::vector<std::string>{"orvo-dev2"});

    service.With([](devserver::DevPublisherLogic& logic) { return logic.wrongTypes.insert("refresh"); });
    // Without the reset the value of the first refresh would still be there, and RunUntil would
    // return before the second one had answered.
    refreshed.reset();
    int code = 0;
    auth->refresh([&](bool success, const Error* error) {
        refreshed = success;
        code = error ? error->getCode() : 0;
    });
    ASSERT_TRUE(RunUntil([&] { return refreshed.has_value(); }));
    EXPECT_FALSE(*refreshed);
    EXPECT_EQ(code, Error::BadReplyError);
    EXPECT_EQ(auth->getAccessToken(), "orvo-token-dev1") << "a bad reply changes nothing";
}

// The question reaches the game through the handler, which gets a function to call with the
// player's choice. The test keeps that function and calls it after the sign-in has ended: the
// answer is a request of its own and may come late.
TEST_F(VarnelLayerTest, ASignInQuestionIsAnsweredBackToTheService) {
    PublisherService service;
    service.With([](devserver::DevPublisherLogic& logic) { return logic.nextQuestion = "migrateData"; });
    std::function<void(int)> answer;
    AuthManager::getInstance()->setAuthUserDataMigrationOptionHandler([&](std::function<void(int)> cb) { answer = cb; });
    std::optional<bool> signedIn;
    AuthManager::getInstance()->signIn(AuthProviderGuest, [&](bool success, const Error*) { signedIn = success; });
    ASSERT_TRUE(RunUntil([&] { return signedIn.has_value(); }));
    ASSERT_TRUE(answer) << "the handler got the question";
    answer(AuthMigrationUserCancel);
    // Sending the answer does not wait for the service, so the test runs frames until the service
    // has recorded it.
    ASSERT_TRUE(RunUntil([&] { return service.With([](devserver::DevPublisherLogic& l) { return l.Answers().size(); }) == 1u; }));
    const nlohmann::json recorded = service.With([](devserver::DevPublisherLogic& l) { return l.Answers()[0]; });
    EXPECT_EQ(recorded.at("question"), "migrateData");
    EXPECT_EQ(recorded.at("answer"), AuthMigrationUserCancel);
}

// Sequential events wait in a queue until flushAllEvents and keep their order among themselves.
// The customized event was tracked second but arrives first, as the indices below show, so the
// order holds within the sequential kind and not across both.
TEST_F(VarnelLayerTest, AnalyticsGoOutInTheOrderTheyWereTracked) {
    PublisherService service;
    std::shared_ptr<SpriglyService> sprigly = ServiceManager::getInstance()->getSpriglyService();
    sprigly->trackSequentialEvent("SDK_INIT_E", "INFLOW_SEQUENTIAL");
    sprigly->trackCustomizedEvent(R"({"L_SVR":"HERO3"})", "ITEM");
    sprigly->trackSequentialEvent("LANG_SEL_S", "INFLOW_SEQUENTIAL");
    sprigly->flushAllEvents();
    // The queue is empty as soon as the flush returns, before the service has answered. Whether
    // the calls are done is told by Pending(), which the next step waits for.
    EXPECT_EQ(sprigly->QueuedSequential(), 0u);
    ASSERT_TRUE(RunUntil([] { return ServiceChannel::Pending() == 0; }));
    const auto events = service.With([](devserver::DevPublisherLogic& l) { return l.Analytics(); });
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, "customized");
    // The customized event's JSON goes out as a text member and is not unpacked into the event.
    EXPECT_EQ(events[0].event, (nlohmann::json{{"name", "ITEM"}, {"text", R"({"L_SVR":"HERO3"})"}}));
    EXPECT_EQ(events[1].event.at("value"), "SDK_INIT_E");
    EXPECT_EQ(events[2].event.at("value"), "LANG_SEL_S");
    EXPECT_EQ(events[2].event.at("key"), "INFLOW_SEQUENTIAL");
}

// An installed billing is enough for a ServiceManager to exist, with no address and no SDK; the
// notice service is then null. The billing calls back before its methods return, so nothing here
// runs frames.
TEST_F(VarnelLayerTest, TheDevelopmentBillingStandsInForTheServicesAndCanBeSetToFail) {
    auto billing = std::make_shared<DevelopmentBilling>();
    billing->AddProduct(BillingProductInfo("$30", "30", "USD", "US", "gems60"));
    ServiceManager::InstallBilling(billing);
    ASSERT_NE(ServiceManager::getInstance(), nullptr) << "no SDK is needed";
    EXPECT_EQ(ServiceManager::getInstance()->getNoticeService(), nullptr);
    std::shared_ptr<BillingService> service = ServiceManager::getInstance()->getBillingService();
    ASSERT_EQ(service, billing);

    std::vector<std::string> known;
    service->getProductInfo({"gems60", "nope"}, [&](bool, const std::vector<BillingProductInfo>* products, const Error*) {
        for (const auto& p : *products) known.push_back(p.getProductId());
    });
    // An unknown product is left out of the list and does not make the whole query fail.
    EXPECT_EQ(known, std::vector<std::string>{"gems60"});

    // Starts at 1 so that the 0 expected after the first purchase proves that the callback ran.
    int code = 1;
    auto buy = [&](const std::string& product) {
        service->doPurchase(product, "DRAV_AG", "https://pay", [&](bool, const std::string&, const std::string&, const Error* error) {
            code = error ? error->getCode() : 0;
        }, R"({"qx_trade_id":"t1"})", "t1", "");
    };
    buy("gems60");
    EXPECT_EQ(code, 0);
    buy("nope");
    EXPECT_EQ(code, DevelopmentBilling::UnknownProductCode);
    // The same product was bought a moment ago, so the error now comes from the failure set here
    // and not from the product.
    billing->SetFailure(BillingService::BillingAppStoreCancelError);
    buy("gems60");
    EXPECT_EQ(code, BillingService::BillingAppStoreCancelError);
    // Of the three attempts only the first succeeded, and only that one is recorded; its order id
    // is the trade id handed to doPurchase.
    ASSERT_EQ(billing->Purchases().size(), 1u);
    EXPECT_EQ(billing->Purchases()[0].shopOrderId, "t1");
    EXPECT_EQ(billing->Purchases()[0].cpId, "DRAV_AG");
}

} // namespace
