#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// The publisher side of the development server: a scripted peer of the
// client's SDK layer (docs/publisher-service.md). Start-up and notice checks
// answer the scripted notice flags with the extras that point the client at
// this server's binder and content; a platform sign-in hands out the
// platform token of the fixture account `signInAccount` (it stands for the
// player choosing that account on the publisher's page), a guest sign-in a
// guest user of the device; profiles, friend keys, the sample pay items and
// purchases answer from the fixture; analytics are recorded in order.
class DevPublisherLogic {
public:
    struct Notice {
        int type = 0;
        std::string title;
    };
    struct AnalyticsEvent {
        std::string kind;
        nlohmann::json event;
    };
    struct Purchase {
        std::string user;
        std::string productId;
        std::string cpId;
        std::string serviceUrl;
        std::string returnParam;
        std::string shopOrderId;
    };
    struct Product {
        std::string productId;
        int priceNT = 0;
    };

    // The accounts fixture (content/devserver/accounts.json): accounts with a
    // "platformToken" are platform users.
    bool LoadAccounts(std::string_view json, std::string& error);
    // The design's pay items (content/design/en/payitem.csv): id and price.
    bool LoadPayItems(std::string_view csv, std::string& error);
    void SetAddresses(std::string binderUrl, std::string contentUrl, std::string billingUrl);

    // The reply text to one operation's body.
    std::string Answer(const std::string& operation, std::string_view body);

    // Controls.
    bool maintenance = false;
    bool forceUpdate = false;
    bool whiteList = false;
    std::string marketLink = "https://store.example.com/app/vyrorvo";
    std::vector<Notice> notices;
    std::string signInAccount = "dev1";
    // Asked once with the next sign-in: "resetGuest" or "migrateData".
    std::string nextQuestion;
    // The extras leave out "gameServerIP".
    bool withoutGameServer = false;
    // An operation answers this code instead of its answer.
    std::map<std::string, int> failures;
    // An operation answers with wrong types.
    std::set<std::string> wrongTypes;
    // An operation answers with this HTTP status instead of 200: its reply
    // as the body, or no body at all for 204 (No Content).
    std::map<std::string, int> statuses;

    // What the client sent, in order.
    const std::vector<AnalyticsEvent>& Analytics() const { return analytics_; }
    // The attribution reports (POSTs of "/attribution"), in order: the body of
    // each that was a JSON object.
    const std::vector<nlohmann::json>& Attribution() const { return attribution_; }
    // Records one attribution report; false for a body that is no JSON object.
    bool RecordAttribution(std::string_view body);
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    const std::vector<nlohmann::json>& Answers() const { return answers_; }
    int Calls(const std::string& operation) const;
    // The body of the last request of an operation (null before any).
    nlohmann::json LastBody(const std::string& operation) const;
    // One line on what an analytics report holds, without its texts (they
    // name the player): its kind, then the customised events' names, the
    // sequential events' values, a profile's server and hero ids
    // ("profile HERO4 L_CHAR 1 2 7") or the user state.
    static std::string AnalyticsSummary(std::string_view body);
    // The outcome of a reply text, as the verbose log prints it: "ok", "code
    // <code>" for a refusal, "malformed reply" for anything else (a scripted
    // answer of the wrong types among them).
    static std::string OutcomeSummary(std::string_view reply);

private:
    struct User {
        std::string userKey;
        std::string displayName;
        int providerId = 0;
        std::string providerKey;
    };

    nlohmann::json Payload(const nlohmann::json& types) const;
    nlohmann::json SignIn(const nlohmann::json& body);
    nlohmann::json Refresh(const nlohmann::json& body);
    nlohmann::json Authorized(const User& user);
    const User* UserOf(const nlohmann::json& body) const;
    nlohmann::json ProfileOf(const User& user) const;
    nlohmann::json WrongTypes(const std::string& operation) const;

    std::vector<User> platformUsers_;
    std::map<std::string, std::string> platformTokens_;  // account -> platform token
    std::map<std::string, User> tokens_;                 // access token -> user
    std::map<std::string, User> guests_;                 // device -> guest
    std::vector<Product> products_;
    std::string binderUrl_;
    std::string contentUrl_;
    std::string billingUrl_;
    std::vector<AnalyticsEvent> analytics_;
    std::vector<nlohmann::json> attribution_;
    std::vector<Purchase> purchases_;
    std::vector<nlohmann::json> answers_;
    std::map<std::string, int> calls_;
    std::map<std::string, nlohmann::json> lastBodies_;
};

// The publisher's HTTP side: POSTs of "/publisher/<operation>", the board
// page and the attribution provider's "/attribution" on a free port of
// 127.0.0.1, answered on a thread of its own.
class DevPublisher {
public:
    DevPublisher();
    ~DevPublisher();
    DevPublisher(const DevPublisher&) = delete;
    DevPublisher& operator=(const DevPublisher&) = delete;

    bool Start(std::string& error);
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>/publisher"
    std::string Url() const;
    // "http://127.0.0.1:<port>/attribution": the attribution provider's stand-in.
    std::string AttributionUrl() const;

    // The logic and its controls, under the server's lock.
    template <class Fn>
    auto With(Fn fn) {
        std::lock_guard lock(mutex_);
        return fn(logic_);
    }
    // Replies to `operation` wait until released (or the server stops).
    void Hold(const std::string& operation);
    void Release();
    // Requests of an operation that arrived, answered or held.
    int Arrived(const std::string& operation) const;

    bool verbose = false;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> held_;
    bool stopping_ = false;
    std::map<std::string, int> arrived_;
    DevPublisherLogic logic_;
};

// The development server's publisher for the accounts file, pointing at the
// binder and content addresses; it prints "publisher on <url>" and
// "attribution on <url>". None (and a
// line on stderr) without a file or when it cannot start.
std::unique_ptr<DevPublisher> StartPublisher(const std::string& accountsFile, const std::string& payItemsFile,
                                             const std::string& binderUrl, const std::string& contentUrl,
                                             bool verbose);

} // namespace devserver
