#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// The account binder of the development server, a scripted peer of the
// client's binder calls: the token login (API 8) turns a typed account, a
// guest device token, a game id with its password or a platform token of
// the accounts fixture into that account, with a fresh auth code and the
// game server's address; the version question (API 10) is answered "ok";
// a custom-account bind (API 210) gives the game account a typed name.
//
// The fixture's entries (content/devserver/accounts.json) may carry, beside
// what the game server reads: "password" (the game-id password), "guest"
// (true: handed out, in order, to devices that sign in as a new guest) and
// "platformToken" (the platform access token that signs the account in).
class DevBinderLogic {
public:
    struct Account {
        std::string account;
        std::uint32_t playerId = 0;
        std::string playerGID;
        std::string password;
        std::string platformToken;
        bool guest = false;
        // The platform friends who do not play yet ("inviteFriends": objects
        // with "providerKey", "displayName", "pictureUrl").
        nlohmann::json inviteFriends = nlohmann::json::array();
    };

    bool LoadAccounts(std::string_view json, std::string& error);
    // Where the signed-in accounts go when the request names no server.
    void SetGameServer(std::string host, int port);

    // The JSON text that answers one request ("k" and "p" as sent, decoded
    // by the HTTP layer).
    std::string Answer(std::string_view k, std::string_view p);

    // The key a custom-account bind must carry (the client's setting).
    std::string customBindKey = "qz8mode";

    // Guest accounts handed out so far.
    std::size_t GuestsBound() const { return deviceTokens_.size(); }
    // Timeline posts of API 302 taken.
    int TimelinePosts() const { return timelinePosts_; }

private:
    nlohmann::json TokenLogin(const nlohmann::json& p);
    // A custom-account bind: the custom account then signs the game account in as a typed one.
    nlohmann::json Bind(const nlohmann::json& p);
    // API 302: the invite list (request type 1) and timeline posts (2) of
    // the account whose platform token "1" carries.
    nlohmann::json Orvo(const nlohmann::json& p);
    nlohmann::json SignedIn(const Account& account, const nlohmann::json& p) const;
    const Account* FindBy(std::string Account::*field, std::string_view value) const;

    std::vector<Account> accounts_;
    std::map<std::string, std::size_t> deviceTokens_;  // device token -> account index
    std::string host_ = "127.0.0.1";
    int port_ = 0;
    int timelinePosts_ = 0;
};

// The binder's HTTP side: POST and GET of "/accbinder" on a free port of
// 127.0.0.1, answered on a thread of its own.
class DevAccountBinder {
public:
    DevAccountBinder();
    ~DevAccountBinder();
    DevAccountBinder(const DevAccountBinder&) = delete;
    DevAccountBinder& operator=(const DevAccountBinder&) = delete;

    bool LoadAccounts(std::string_view json, std::string& error);
    void SetGameServer(std::string host, int port);
    bool Start(std::string& error);
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>/accbinder"
    std::string Url() const;

    int Requests() const { return requests_.load(); }
    // The "p" of the last request with that "k" (tests read what the client sent).
    std::string LastParameter(int k) const;
    // The method ("GET" or "POST") of the last request with that "k".
    std::string LastMethod(int k) const;

    // Instead of answering, the next request gets this body (and status).
    void ScriptNextReply(std::string body, int status = 200);

    bool verbose = false;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    DevBinderLogic logic_;
    std::map<int, std::string> lastParameters_;
    std::map<int, std::string> lastMethods_;
    bool scripted_ = false;
    std::string scriptedBody_;
    int scriptedStatus_ = 200;
    std::atomic<int> requests_{0};
};

// The development server's binder for the accounts file, signing in at the
// game server on 127.0.0.1:gamePort; it prints its address. None (and a
// line on stderr) without a file or when it cannot start.
std::unique_ptr<DevAccountBinder> StartAccountBinder(const std::string& accountsFile, int gamePort, bool verbose);

} // namespace devserver
