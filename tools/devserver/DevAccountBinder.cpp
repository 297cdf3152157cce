/*
 * Answers the development client's account calls over HTTP: a request carries an API number in "k"
 * and a JSON object in "p", and the reply is JSON too. DevBinderLogic works out the reply from an
 * account list in memory and has no lock of its own. DevAccountBinder runs the server and holds
 * mutex_ around its calls into that logic, because requests are served on other threads than the
 * owner's. It also keeps the last request per API and can swap one reply for a scripted one.
 * Accounts have to be loaded before a login can find one; StartAccountBinder does the loading and
 * starting in that order.
 */
#include "devserver/DevAccountBinder.h"

#include "core/SimpleMd5.h"

#include "devserver/DevHttpListen.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <random>

namespace devserver {

namespace {

// Values of "k". Where a reply carries a replyID, it is the request's number plus one, so a token
// login (8) is answered with 9.
constexpr int TokenLoginApi = 8;
constexpr int VersionApi = 10;
constexpr int BindApi = 210;
constexpr int OrvoApi = 302;
// Request types of API 302, sent in its "0".
constexpr int InviteListRequest = 1;
constexpr int TimelineRequest = 2;
// The only bind type Bind accepts, sent in its "2".
constexpr int CustomBind = 3;
// Token types of the token login, sent in its "1"; they decide how "0" and the other arguments are
// read.
constexpr int GuestToken = 0;
constexpr int InputToken = 3;
constexpr int GidToken = 4;
constexpr int OrvoToken = 6;

// A missing key and a value that is not a string both read as empty, so callers need only one
// check for an absent argument.
std::string Text(const nlohmann::json& p, const char* key) {
    const auto found = p.find(key);
    return found != p.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The token login's arguments arrive form-URL-encoded inside the JSON.
std::string Argument(const nlohmann::json& p, const char* key) {
    // The last argument also turns '+' into a space: "a+b" becomes "a b", while "a%2Bb" becomes
    // "a+b".
    return httplib::detail::decode_url(Text(p, key), true);
}

// The refusal of a token login; func names the step that refused, and code goes with it.
nlohmann::json Failure(const char* func, int code, const std::string& msg) {
    return {{"replyID", TokenLoginApi + 1}, {"ack", "fail"}, {"func", func}, {"code", code}, {"ret", 0}, {"msg", msg}};
}

} // namespace

// The new list is built aside and swapped in at the end, so a text without an "accounts" list
// leaves the current accounts and handed-out guests untouched.
bool DevBinderLogic::LoadAccounts(std::string_view json, std::string& error) {
    // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
    // test below.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("accounts") || !parsed["accounts"].is_array()) {
        error = "the accounts fixture holds no \"accounts\" list";
        return false;
    }
    std::vector<Account> accounts;
    for (const auto& entry : parsed["accounts"]) {
        if (!entry.is_object()) continue;
        Account account;
        account.account = Text(entry, "account");
        account.playerGID = Text(entry, "playerGID");
        account.password = Text(entry, "password");
        account.platformToken = Text(entry, "platformToken");
        account.guest = entry.value("guest", false);
        if (const auto friends = entry.find("inviteFriends"); friends != entry.end() && friends->is_array())
            account.inviteFriends = *friends;
        // A missing, negative or fractional id leaves playerId at 0.
        if (const auto id = entry.find("playerID"); id != entry.end() && id->is_number_unsigned())
            account.playerId = id->get<std::uint32_t>();
        // An entry without an account name is dropped, so indexes into accounts_ can differ from
        // positions in the fixture.
        if (!account.account.empty()) accounts.push_back(std::move(account));
    }
    accounts_ = std::move(accounts);
    // The tokens map to indexes of the old list and would point at the wrong accounts in the new
    // one.
    deviceTokens_.clear();
    return true;
}

void DevBinderLogic::SetGameServer(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
}

// The first match in list order wins. The pointer goes into accounts_, so it must not be kept
// across LoadAccounts or a Bind that adds an entry.
const DevBinderLogic::Account* DevBinderLogic::FindBy(std::string Account::*field, std::string_view value) const {
    // Many accounts may leave a field empty; without this, a request lacking the argument would
    // match the first of them.
    if (value.empty()) return nullptr;
    for (const Account& account : accounts_)
        if (account.*field == value) return &account;
    return nullptr;
}

std::string DevBinderLogic::Answer(std::string_view k, std::string_view p) {
    int api = 0;
    for (const char c : k) {
        // The bound is tested before the next digit is added, so api stays at or below 1000009 and
        // cannot overflow. An empty k passes as API 0 and ends as an unknown api.
        if (c < '0' || c > '9' || api > 100000) return R"({"ack":"bad request"})";
        api = api * 10 + (c - '0');
    }
    const nlohmann::json parameter = nlohmann::json::parse(p, nullptr, false);
    nlohmann::json reply;
    if (!parameter.is_object()) {
        reply = {{"replyID", api + 1}, {"ack", "bad request"}, {"msg", "p is not a JSON object"}};
    } else if (api == TokenLoginApi) {
        reply = TokenLogin(parameter);
    } else if (api == BindApi) {
        reply = Bind(parameter);
    } else if (api == OrvoApi) {
        reply = Orvo(parameter);
    } else if (api == VersionApi) {
        reply = {{"replyID", VersionApi + 1}, {"ack", "ok"}, {"patchurl", ""}, {"binder", ""}};
    } else {
        reply = {{"replyID", api + 1}, {"ack", "unknown api"}};
    }
    // Text that is not valid UTF-8 is replaced in the output; the default handler would throw on
    // it.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json DevBinderLogic::Orvo(const nlohmann::json& p) {
    const auto type = p.find("0");
    // A type that is absent or no integer becomes 0, which ends as an unknown request once the
    // token has been accepted.
    const int request = type != p.end() && type->is_number_integer() ? type->get<int>() : 0;
    const Account* account = FindBy(&Account::platformToken, Argument(p, "1"));
    if (!account) return {{"replyID", OrvoApi + 1}, {"ack", "invalid token"}};
    if (request == TimelineRequest) {
        ++timelinePosts_;
        return {{"replyID", OrvoApi + 1}, {"ack", "ok"}};
    }
    if (request != InviteListRequest) return {{"replyID", OrvoApi + 1}, {"ack", "unknown request"}};
    // The account's friends who do not play, numbered from "0" as the platform's page does.
    nlohmann::json ret = nlohmann::json::object();
    for (std::size_t i = 0; i < account->inviteFriends.size(); ++i) ret[std::to_string(i)] = account->inviteFriends[i];
    return {{"replyID", OrvoApi + 1}, {"ack", "ok"}, {"NonGameCount", account->inviteFriends.size()}, {"ret", ret}};
}

nlohmann::json DevBinderLogic::SignedIn(const Account& account, const nlohmann::json& p) const {
    std::string host = host_;
    int port = port_;
    // A developer's typed login names its game server.
    const std::string svrIp = Argument(p, "szSvrIP");
    const std::string svrPort = Argument(p, "nSvrPort");
    // Both parts are needed to override the configured server; one alone is ignored.
    if (!svrIp.empty() && !svrPort.empty()) {
        host = svrIp;
        port = std::atoi(svrPort.c_str());
    }
    return {{"replyID", TokenLoginApi + 1}, {"ack", "ok"},    {"llAccount", account.playerId},
            {"szGID", account.playerGID},     {"authcode", FreshHexCode()}, {"data", host},
            {"data2", port}};
}

// The checks run in the order of their codes, except that the game account is looked up before the
// name: an unknown account gets 5 even if the name is taken.
nlohmann::json DevBinderLogic::Bind(const nlohmann::json& p) {
    const auto fail = [](int code, const char* msg) {
        return nlohmann::json{{"replyID", BindApi + 1}, {"ack", "fail"}, {"code", code}, {"msg", msg}};
    };
    const auto type = p.find("2");
    if (type == p.end() || !type->is_number_integer() || type->get<int>() != CustomBind)
        return fail(1, "only custom-account binds are served here");
    if (Text(p, "1") != customBindKey) return fail(2, "wrong bind key");
    if (Text(p, "bind_token").empty()) return fail(3, "no bind token");
    const std::string custom = Text(p, "szSocialWebUID");
    const std::string llAccount = Text(p, "0");
    for (std::size_t i = 0; i < accounts_.size(); ++i) {
        // Ids are compared as text, so "0" has to be a JSON string such as "1001"; a number there
        // reads as empty and matches nothing.
        if (accounts_[i].account.empty() || std::to_string(accounts_[i].playerId) != llAccount) continue;
        if (custom.empty() || FindBy(&Account::account, custom)) return fail(4, "that account name is taken");
        // The typed account is an added copy with the same playerId, not a renamed entry. The
        // original keeps its index, so a device token handed out for it still signs in.
        Account bound = accounts_[i];
        bound.account = custom;
        // Otherwise the copy would be handed to the next new device as a free guest.
        bound.guest = false;
        accounts_.push_back(std::move(bound));
        return {{"replyID", BindApi + 1}, {"ack", "ok"}};
    }
    return fail(5, "no such game account");
}

nlohmann::json DevBinderLogic::TokenLogin(const nlohmann::json& p) {
    const auto type = p.find("1");
    if (type == p.end() || !type->is_number_integer()) return Failure("UseTokenLogin", 0, "no token type");
    const std::string token = Text(p, "0");
    switch (type->get<int>()) {
    case InputToken: {
        const std::string uid = Argument(p, "szWebLoginUID");
        const Account* account = FindBy(&Account::account, uid);
        if (!account) return Failure("IsWebUIDExist", 1, "no such account");
        nlohmann::json reply = SignedIn(*account, p);
        reply["szWebLoginUID"] = uid;
        return reply;
    }
    case GuestToken: {
        // A returning device gets its earlier account again, without a new DeviceToken or password
        // in the reply.
        if (const auto known = deviceTokens_.find(token); known != deviceTokens_.end())
            return SignedIn(accounts_[known->second], p);
        // A new device (or one this run does not know) gets the next free guest account.
        for (std::size_t i = 0; i < accounts_.size(); ++i) {
            const Account& account = accounts_[i];
            if (!account.guest) continue;
            bool bound = false;
            // An account is free when no device token holds its index. With guests at indexes 1
            // and 2, the first new device gets 1, the second 2, and a third is refused.
            for (const auto& [deviceToken, index] : deviceTokens_) bound = bound || index == i;
            if (bound) continue;
            const std::string deviceToken = FreshHexCode();
            deviceTokens_[deviceToken] = i;
            nlohmann::json reply = SignedIn(account, p);
            reply["DeviceToken"] = deviceToken;
            reply["szLoginPwd"] = account.password;
            return reply;
        }
        return Failure("GetLeastSet", 1, "no guest account left");
    }
    case GidToken: {
        const Account* account = FindBy(&Account::playerGID, token);
        const std::string password = Argument(p, "szPassword");
        const std::string checkKey = Argument(p, "checkKey");
        // The game id, the password and the MD5 of the two joined must all agree. An account
        // without a password cannot sign in this way, and all these cases share one refusal.
        if (!account || account->password.empty() || password != account->password ||
            checkKey != game::SimpleMd5::Convert(token + password))
            return Failure("LoginAccountByGID", 6, "wrong game id or password");
        nlohmann::json reply = SignedIn(*account, p);
        reply["szLoginPwd"] = account->password;
        return reply;
    }
    case OrvoToken: {
        const Account* account = FindBy(&Account::platformToken, token);
        if (!account) return Failure("LoginAccountByExternalAcc", 7, "unknown platform token");
        nlohmann::json reply = SignedIn(*account, p);
        // The request named only a platform token, so the reply tells which account it belongs to.
        reply["szLoginWebUID"] = account->account;
        return reply;
    }
    default: return Failure("UseTokenLogin", 0, "this token type is not served here");
    }
}

DevAccountBinder::DevAccountBinder() = default;

// The request handlers capture this, so the server is stopped before the members they use are
// destroyed.
DevAccountBinder::~DevAccountBinder() { Stop(); }

bool DevAccountBinder::LoadAccounts(std::string_view json, std::string& error) {
    std::lock_guard lock(mutex_);
    return logic_.LoadAccounts(json, error);
}

void DevAccountBinder::SetGameServer(std::string host, int port) {
    std::lock_guard lock(mutex_);
    logic_.SetGameServer(std::move(host), port);
}

// The port is 0 until Start has run.
std::string DevAccountBinder::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/accbinder"; }

std::string DevAccountBinder::LastParameter(int k) const {
    std::lock_guard lock(mutex_);
    const auto found = lastParameters_.find(k);
    return found == lastParameters_.end() ? std::string() : found->second;
}

std::string DevAccountBinder::LastMethod(int k) const {
    std::lock_guard lock(mutex_);
    const auto found = lastMethods_.find(k);
    return found == lastMethods_.end() ? std::string() : found->second;
}

// Holds one reply only: a second call before the next request replaces the first.
void DevAccountBinder::ScriptNextReply(std::string body, int status) {
    std::lock_guard lock(mutex_);
    scripted_ = true;
    scriptedBody_ = std::move(body);
    scriptedStatus_ = status;
}

bool DevAccountBinder::Start(std::string& error) {
    server_ = std::make_unique<httplib::Server>();
    // One request per connection, so no idle connection is kept open between calls.
    server_->set_keep_alive_max_count(1);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const std::string k = request.get_param_value("k");
        const std::string p = request.get_param_value("p");
        std::string body;
        {
            // Covers the bookkeeping, the scripted reply and the answer, so the logic sees one
            // request at a time; the logging below works on local copies without it.
            std::lock_guard lock(mutex_);
            const int api = std::atoi(k.c_str());
            lastParameters_[api] = p;
            lastMethods_[api] = request.method;
            // Counted once its parameters are kept: a test that sees the
            // count go up reads them next, from another thread.
            ++requests_;
            // Used once and then cleared. The request is still recorded and counted, but it does
            // not reach the logic, so it changes no account or guest.
            if (scripted_) {
                scripted_ = false;
                response.status = scriptedStatus_;
                response.set_content(scriptedBody_, "application/json");
                return;
            }
            body = logic_.Answer(k, p);
        }
        // Only the API, a token login's type and the outcome: the parameters
        // carry passwords and tokens.
        if (verbose) {
            const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
            const std::string ack = reply.is_object() ? reply.value("ack", std::string()) : std::string();
            const nlohmann::json parameters = nlohmann::json::parse(p, nullptr, false);
            std::string type;
            if (std::atoi(k.c_str()) == TokenLoginApi && parameters.is_object() && parameters.contains("1") &&
                parameters["1"].is_number_integer())
                type = " type=" + std::to_string(parameters["1"].get<long long>());
            std::printf("binder %s k=%s%s -> %s\n", request.method.c_str(), k.c_str(), type.c_str(), ack.c_str());
        }
        response.set_content(body, "application/json");
    };
    server_->Get("/accbinder", handle);
    server_->Post("/accbinder", handle);
    return StartOnLoopback(server_, thread_, port_, error);
}

void DevAccountBinder::Stop() {
    // Nothing to stop when Start was never called, as when StartAccountBinder gives up on a bad
    // accounts file.
    if (!server_) return;
    StopOnLoopback(server_, thread_);
}

std::unique_ptr<DevAccountBinder> StartAccountBinder(const std::string& accountsFile, int gamePort, bool verbose) {
    if (accountsFile.empty()) return nullptr;
    std::ifstream in(accountsFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto binder = std::make_unique<DevAccountBinder>();
    binder->verbose = verbose;
    std::string error;
    // Tested left to right: a file that cannot be opened ends here with error still empty, which
    // is why the message below has a text of its own for that case.
    if (!in || !binder->LoadAccounts(text.str(), error) || !binder->Start(error)) {
        std::fprintf(stderr, "devserver: no account binder: %s\n", error.empty() ? "the accounts cannot be read" : error.c_str());
        return nullptr;
    }
    binder->SetGameServer("127.0.0.1", gamePort);
    std::printf("binder on %s\n", binder->Url().c_str());
    return binder;
}

} // namespace devserver
