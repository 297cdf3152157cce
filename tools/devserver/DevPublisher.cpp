/*
 * Plays the publisher's side for a client under development: HTTP POSTs name an operation, and a
 * scripted logic object answers it with JSON text. A request is counted on arrival, may be held,
 * and only then reaches Answer, where the scripted failures and wrong types come before the real
 * handlers. Signing in fills a table from access token to user, which the later operations that
 * need a player look up. The logic has no lock of its own: the HTTP handlers and With both take
 * the server's mutex around it. StartPublisher loads the fixtures first, starts the server next
 * and sets the addresses last, because the billing address contains the port.
 */
#include "devserver/DevPublisher.h"

#include "devserver/DevHttpListen.h"

#include <httplib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace devserver {

namespace {

// Covers more than bad tokens: SignIn also answers it for an unknown provider and for a platform
// account that is not in the fixture.
constexpr int InvalidTokenCode = -62001;
constexpr int UnknownProductCode = -62301;

// A missing key and a value of another type both read as an empty string, so callers test for
// empty instead of catching a type error.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

nlohmann::json Refusal(int code, const std::string& message) {
    return {{"ok", false}, {"code", code}, {"message", message}};
}

// Cuts at each comma and knows no quoting, so a quoted cell with a comma inside becomes two cells.
// Dropping the carriage return keeps the last cell of a CRLF file comparable:
// "productid,priceNT\r" gives "productid" and "priceNT". A line with n commas gives n + 1 cells,
// and an empty line one empty cell.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (const char c : line) {
        if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else if (c != '\r') {
            cell.push_back(c);
        }
    }
    cells.push_back(cell);
    return cells;
}

} // namespace

// Parses without exceptions and replaces the earlier accounts only once the list is known to be
// there, so a refused text changes nothing. Tokens handed out before a reload stay in tokens_ and
// go on naming their users.
bool DevPublisherLogic::LoadAccounts(std::string_view json, std::string& error) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("accounts") || !parsed["accounts"].is_array()) {
        error = "the accounts fixture holds no \"accounts\" list";
        return false;
    }
    platformUsers_.clear();
    platformTokens_.clear();
    for (const auto& entry : parsed["accounts"]) {
        if (!entry.is_object()) continue;
        const std::string account = Text(entry, "account");
        const std::string token = Text(entry, "platformToken");
        // An entry needs both texts to become a platform user; one without a token is skipped
        // without an error.
        if (account.empty() || token.empty()) continue;
        platformTokens_[account] = token;
        // The prefix is a contract with two other methods: SignIn rebuilds "orvo-" plus the
        // account to find the user, and Authorized cuts the key after its first dash to get the
        // account back. Account "dev1" gives the user key "orvo-dev1" and the provider key
        // "pk-dev1". The 3 is the provider number both of them test for.
        platformUsers_.push_back({"orvo-" + account, Text(entry, "name"), 3, "pk-" + account});
    }
    return true;
}

// Finds its two columns by their header names, so other columns and their order do not matter. The
// earlier products are kept when the header is missing or lacks one of the names.
bool DevPublisherLogic::LoadPayItems(std::string_view csv, std::string& error) {
    std::istringstream lines{std::string(csv)};
    std::string line;
    if (!std::getline(lines, line)) {
        error = "the pay items hold no header";
        return false;
    }
    const std::vector<std::string> header = SplitCsvLine(line);
    // The header's size stands for "not found", as no real column index can reach it.
    std::size_t idColumn = header.size(), priceColumn = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == "productid") idColumn = i;
        if (header[i] == "priceNT") priceColumn = i;
    }
    if (idColumn == header.size() || priceColumn == header.size()) {
        error = "the pay items have no productid or priceNT column";
        return false;
    }
    products_.clear();
    while (std::getline(lines, line)) {
        const std::vector<std::string> cells = SplitCsvLine(line);
        // A row must reach the further of the two columns: with indices 2 and 5 it needs at least
        // six cells. Shorter rows, blank lines and rows without an id are passed over.
        if (cells.size() <= std::max(idColumn, priceColumn) || cells[idColumn].empty()) continue;
        // A price that does not start with a number becomes 0, since atoi reports no error.
        products_.push_back({cells[idColumn], std::atoi(cells[priceColumn].c_str())});
    }
    return true;
}

void DevPublisherLogic::SetAddresses(std::string binderUrl, std::string contentUrl, std::string billingUrl) {
    binderUrl_ = std::move(binderUrl);
    contentUrl_ = std::move(contentUrl);
    billingUrl_ = std::move(billingUrl);
}

int DevPublisherLogic::Calls(const std::string& operation) const {
    const auto found = calls_.find(operation);
    return found == calls_.end() ? 0 : found->second;
}

// Gives a copy, so a caller can go on using it after With has let go of the lock.
nlohmann::json DevPublisherLogic::LastBody(const std::string& operation) const {
    const auto found = lastBodies_.find(operation);
    return found == lastBodies_.end() ? nlohmann::json() : found->second;
}

// Builds the payload shared by "initialize" and "notice". The types narrow it: with [1] and both
// flags set, maintenance is true, forceUpdate is false and only notices of type 1 are listed. The
// white list flag, the market link and the extras do not depend on the types.
nlohmann::json DevPublisherLogic::Payload(const nlohmann::json& types) const {
    auto asked = [&](int type) {
        // Anything but an array, such as the null passed for "initialize", asks for every type,
        // while an empty array asks for none.
        if (!types.is_array()) return true;
        for (const auto& t : types)
            if (t.is_number_integer() && t.get<int>() == type) return true;
        return false;
    };
    nlohmann::json extras = nlohmann::json::object();
    if (!withoutGameServer) {
        const nlohmann::json gameServer = {
            {"gameserver", binderUrl_}, {"game_name", "vyrorvo"}, {"billing_service", billingUrl_}};
        // The value is a string holding JSON text, not a nested object, so the client has to parse
        // it a second time.
        extras["gameServerIP"] = gameServer.dump();
    }
    extras["cdnServerIP"] = contentUrl_;
    nlohmann::json list = nlohmann::json::array();
    for (const Notice& notice : notices)
        if (asked(notice.type)) list.push_back({{"type", notice.type}, {"title", notice.title}});
    return {{"maintenance", maintenance && asked(1)},
            {"forceUpdate", forceUpdate && asked(0)},
            {"whiteList", whiteList},
            {"app", {{"marketLink", marketLink}, {"extras", extras}}},
            {"notices", list}};
}

// Registers the token before replying, which is what lets UserOf recognise it afterwards. A
// platform user gets the fixture's token on every sign-in; a guest gets a new one each time, and
// the guest's earlier tokens stay registered.
nlohmann::json DevPublisherLogic::Authorized(const User& user) {
    std::string token;
    // The account is what follows the first dash: "orvo-dev1" gives "dev1". A guest key gives its
    // number, but the provider test below keeps it from being looked up as an account.
    const std::string account = user.userKey.substr(user.userKey.find('-') + 1);
    if (user.providerId == 3 && platformTokens_.contains(account)) token = platformTokens_.at(account);
    else token = FreshHexCode();
    tokens_[token] = user;
    nlohmann::json reply = {{"ok", true},
                            {"auth",
                             {{"accessToken", token},
                              {"userKey", user.userKey},
                              {"providerId", user.providerId},
                              {"providerKey", user.providerKey},
                              {"createTime", 1767225600},
                              {"expireTime", 1767225600 + 86400}}}};
    // The exchange empties the scripted question as it is read, so one setting shows up in one
    // reply at most.
    if (!nextQuestion.empty()) reply["question"] = std::exchange(nextQuestion, std::string());
    return reply;
}

// Provider 3 signs in the account chosen by signInAccount, whatever the body says about the
// player; provider 1 is a guest known by the device's uuid. A missing provider counts as 0 and is
// refused.
nlohmann::json DevPublisherLogic::SignIn(const nlohmann::json& body) {
    const int provider = body.value("provider", 0);
    if (provider == 3) {
        for (const User& user : platformUsers_)
            if (user.userKey == "orvo-" + signInAccount) return Authorized(user);
        return Refusal(InvalidTokenCode, "no platform user to sign in");
    }
    if (provider != 1) return Refusal(InvalidTokenCode, "unknown provider");
    const std::string device = Text(body, "uuid");
    auto found = guests_.find(device);
    if (found == guests_.end()) {
        // Guests are not removed, so the size plus one is an unused number: the first device gets
        // "guest-1", the second "guest-2". A device that returns finds its earlier entry and keeps
        // its key.
        const std::string key = "guest-" + std::to_string(guests_.size() + 1);
        found = guests_.emplace(device, User{key, "Guest", 1, key}).first;
    }
    return Authorized(found->second);
}

// The pointer refers into tokens_ and is null for a missing or unknown token. Map nodes stay in
// place when others are added, so it holds until its own entry goes.
const DevPublisherLogic::User* DevPublisherLogic::UserOf(const nlohmann::json& body) const {
    const auto found = tokens_.find(Text(body, "accessToken"));
    return found == tokens_.end() ? nullptr : &found->second;
}

nlohmann::json DevPublisherLogic::Refresh(const nlohmann::json& body) {
    const User* user = UserOf(body);
    if (user == nullptr) return Refusal(InvalidTokenCode, "the token is not valid");
    // The user lives in tokens_, which Authorized writes to; for a platform user it is the very
    // entry being assigned. The copy keeps source and target apart.
    const User copy = *user;
    nlohmann::json reply = Authorized(copy);
    // Authorized is shared with signing in and may attach a question, which has no place in a
    // refresh reply.
    reply.erase("question");
    return reply;
}

nlohmann::json DevPublisherLogic::ProfileOf(const User& user) const {
    return {{"userKey", user.userKey},
            {"displayName", user.displayName},
            {"pictureUrl", "https://pictures.example.com/" + user.userKey},
            {"providerId", user.providerId},
            {"providerKey", user.providerKey}};
}

// Each reply is well-formed JSON with a field of a type the client does not expect, to exercise
// its type checks instead of its parser. Operations without a case of their own get a text where
// the boolean "ok" belongs.
nlohmann::json DevPublisherLogic::WrongTypes(const std::string& operation) const {
    if (operation == "initialize" || operation == "notice")
        return {{"ok", true}, {"payload", {{"maintenance", "no"}, {"forceUpdate", 0}}}};
    if (operation == "signIn" || operation == "refresh") return {{"ok", true}, {"auth", {{"accessToken", 5}}}};
    if (operation == "profile") return {{"ok", true}, {"profile", nlohmann::json::array()}};
    if (operation == "friendKeys") return {{"ok", true}, {"userKeys", "orvo-dev2"}};
    if (operation == "profiles") return {{"ok", true}, {"profiles", {{{"userKey", 1}}}}};
    if (operation == "products") return {{"ok", true}, {"products", {{{"productId", 1}}}}};
    if (operation == "purchase") return {{"ok", true}, {"result", 1}};
    return {{"ok", "yes"}};
}

// Counting and recording come before any check, so Calls and LastBody also cover malformed bodies
// and scripted failures. The order of the branches is the order of precedence: a bad body, then a
// scripted failure, then wrong types, then the real operation. A scripted "purchase" failure
// therefore records no purchase.
std::string DevPublisherLogic::Answer(const std::string& operation, std::string_view text) {
    ++calls_[operation];
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    lastBodies_[operation] = body;
    nlohmann::json reply;
    if (!body.is_object()) {
        reply = Refusal(-1, "the body is not a JSON object");
    } else if (const auto failure = failures.find(operation); failure != failures.end()) {
        reply = Refusal(failure->second, "scripted failure");
    } else if (wrongTypes.contains(operation)) {
        reply = WrongTypes(operation);
    } else if (operation == "initialize") {
        reply = {{"ok", true}, {"payload", Payload(nullptr)}};
    } else if (operation == "notice") {
        // A body without "types" passes null, which Payload takes as a request for every type.
        reply = {{"ok", true}, {"payload", Payload(body.contains("types") ? body["types"] : nlohmann::json())}};
    } else if (operation == "signIn") {
        reply = SignIn(body);
    } else if (operation == "refresh") {
        reply = Refresh(body);
    } else if (operation == "answer") {
        answers_.push_back({{"question", Text(body, "question")}, {"answer", body.value("answer", nlohmann::json())}});
        reply = {{"ok", true}};
    } else if (operation == "profile") {
        const User* user = UserOf(body);
        reply = user ? nlohmann::json{{"ok", true}, {"profile", ProfileOf(*user)}}
                     : Refusal(InvalidTokenCode, "the token is not valid");
    } else if (operation == "friendKeys") {
        const User* user = UserOf(body);
        // Without a limit the list is empty. Keys come in fixture order and leave out the asking
        // user, so with a limit of 2 and three others the first two are returned. Guests may ask
        // but are not listed.
        const int limit = body.value("limit", 0);
        nlohmann::json keys = nlohmann::json::array();
        for (const User& other : platformUsers_)
            if (user && other.userKey != user->userKey && static_cast<int>(keys.size()) < limit)
                keys.push_back(other.userKey);
        reply = user ? nlohmann::json{{"ok", true}, {"userKeys", keys}}
                     : Refusal(InvalidTokenCode, "the token is not valid");
    } else if (operation == "profiles") {
        // Needs no token. The outer loop runs over the requested keys, so the reply follows their
        // order, repeats a key asked for twice and leaves out unknown ones.
        nlohmann::json profiles = nlohmann::json::array();
        if (body.contains("userKeys") && body["userKeys"].is_array())
            for (const auto& key : body["userKeys"])
                for (const User& user : platformUsers_)
                    if (key.is_string() && key.get<std::string>() == user.userKey) profiles.push_back(ProfileOf(user));
        reply = {{"ok", true}, {"profiles", profiles}};
    } else if (operation == "products") {
        // As with the profiles, the request's order decides and unknown ids drop out, so the list
        // can be shorter than the one asked for. A price of 30 is sent as the texts "30" and
        // "$30".
        nlohmann::json list = nlohmann::json::array();
        if (body.contains("productIds") && body["productIds"].is_array())
            for (const auto& id : body["productIds"])
                for (const Product& product : products_)
                    if (id.is_string() && id.get<std::string>() == product.productId)
                        list.push_back({{"productId", product.productId},
                                        {"currency", "USD"},
                                        {"price", std::to_string(product.priceNT)},
                                        {"displayPrice", "$" + std::to_string(product.priceNT)},
                                        {"storeLocation", "US"}});
        reply = {{"ok", true}, {"products", list}};
    } else if (operation == "purchase") {
        const User* user = UserOf(body);
        const std::string productId = Text(body, "productId");
        bool known = false;
        for (const Product& product : products_) known = known || product.productId == productId;
        // The store charges the device's store account: no platform sign-in is needed.
        if (!known) {
            reply = Refusal(UnknownProductCode, "no such product");
        } else {
            // The values must follow the field order of Purchase, as nothing names them here. A
            // purchase without a known token is recorded with an empty user.
            purchases_.push_back({user ? user->userKey : std::string(), productId, Text(body, "cpId"), Text(body, "serviceUrl"),
                                  Text(body, "returnParam"), Text(body, "shopOrderId")});
            reply = {{"ok", true}, {"result", "charged"}, {"returnParam", Text(body, "returnParam")}};
        }
    } else if (operation == "message") {
        reply = UserOf(body) ? nlohmann::json{{"ok", true}} : Refusal(InvalidTokenCode, "the token is not valid");
    } else if (operation == "analytics") {
        const std::string kind = Text(body, "kind");
        if (body.contains("events") && body["events"].is_array())
            for (const auto& event : body["events"]) analytics_.push_back({kind, event});
        reply = {{"ok", true}};
    } else {
        reply = Refusal(-1, "unknown operation");
    }
    // With the replace handler a text that is not valid UTF-8 is sent with replacement characters;
    // the default handler would throw here.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Looks only at "ok" and "code". A refusal with code -62001 gives "code -62001", and one without
// an integer code counts as malformed.
std::string DevPublisherLogic::OutcomeSummary(std::string_view reply) {
    // Read with every type checked: the scripted wrong types must reach the
    // client, not throw on the server's thread.
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    const auto ok = parsed.is_object() ? parsed.find("ok") : parsed.end();
    if (parsed.is_object() && ok != parsed.end() && ok->is_boolean()) {
        if (ok->get<bool>()) return "ok";
        const auto code = parsed.find("code");
        if (code != parsed.end() && code->is_number_integer()) return "code " + code->dump();
    }
    return "malformed reply";
}

std::string DevPublisherLogic::AnalyticsSummary(std::string_view body) {
    const nlohmann::json report = nlohmann::json::parse(body, nullptr, false);
    if (!report.is_object()) return "not a JSON object";
    const std::string kind = Text(report, "kind");
    std::string line = kind.empty() ? "(no kind)" : kind;
    const auto events = report.find("events");
    if (events == report.end() || !events->is_array()) return line + " without events";
    // An event that does not fit its kind is passed over, except that a whole number is printed
    // under any kind.
    for (const nlohmann::json& event : *events) {
        if (kind == "customized" && event.is_object()) {
            line += " " + Text(event, "name");
        } else if (kind == "sequential" && event.is_object()) {
            line += " " + Text(event, "value");
        } else if (kind == "profile" && event.is_object()) {
            // A profile event carries its data as JSON text inside a string, hence the second
            // parse. For heroes [{"L_SVR":"HERO4","L_CID":"1"},{"L_CID":"2"}] the line becomes
            // "profile HERO4 L_CHAR 1 2"; the server is read from the first hero alone.
            const nlohmann::json profile = nlohmann::json::parse(Text(event, "text"), nullptr, false);
            const auto heroes = profile.is_object() ? profile.find("L_CHAR") : profile.end();
            if (!profile.is_object() || heroes == profile.end() || !heroes->is_array()) {
                line += " (not a profile)";
                continue;
            }
            if (!heroes->empty() && heroes->front().is_object()) line += " " + Text(heroes->front(), "L_SVR");
            line += " L_CHAR";
            for (const nlohmann::json& hero : *heroes)
                if (hero.is_object()) line += " " + Text(hero, "L_CID");
        } else if (event.is_number_integer()) {
            line += " " + std::to_string(event.get<long long>());
        }
    }
    return line;
}

bool DevPublisherLogic::RecordAttribution(std::string_view body) {
    nlohmann::json report = nlohmann::json::parse(body, nullptr, false);
    if (report.is_discarded() || !report.is_object()) return false;
    attribution_.push_back(std::move(report));
    return true;
}

DevPublisher::DevPublisher() = default;

// The handlers use the mutex, the condition variable and the logic, so the server has to stop
// while these members still exist.
DevPublisher::~DevPublisher() { Stop(); }

// The port is 0 until Start has succeeded in listening, so the address is of use only after that.
std::string DevPublisher::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/publisher"; }

std::string DevPublisher::AttributionUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/attribution";
}

void DevPublisher::Hold(const std::string& operation) {
    std::lock_guard lock(mutex_);
    held_.insert(operation);
}

// Lets go of all held operations at once; there is no release of a single one. Waiting requests
// may belong to different operations, so all of them are woken to test their condition again.
void DevPublisher::Release() {
    {
        std::lock_guard lock(mutex_);
        held_.clear();
    }
    released_.notify_all();
}

// Counts at the door, before any hold, whereas the logic's Calls rises only when the answer is
// made. A caller can thus wait until a held request has arrived: Arrived is 1 while Calls is still
// 0.
int DevPublisher::Arrived(const std::string& operation) const {
    std::lock_guard lock(mutex_);
    const auto found = arrived_.find(operation);
    return found == arrived_.end() ? 0 : found->second;
}

bool DevPublisher::Start(std::string& error) {
    server_ = std::make_unique<httplib::Server>();
    // One request per connection, so an idle client does not keep a connection open between
    // requests.
    server_->set_keep_alive_max_count(1);
    // The pattern takes letters only, up to the end of the path; a name the logic does not know is
    // still counted and gets its "unknown operation" refusal.
    server_->Post(R"(/publisher/([A-Za-z]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string operation = request.matches[1];
        std::string body;
        int status = 200;
        {
            std::unique_lock lock(mutex_);
            ++arrived_[operation];
            // Waiting gives up the mutex, so Release, With and other requests can go on meanwhile.
            // The condition is tested first, so an operation that is not held passes straight
            // through.
            released_.wait(lock, [&] { return stopping_ || !held_.contains(operation); });
            // A request woken by the shutdown ends here with 503 and does not reach the logic, so
            // it leaves no call, body or purchase behind.
            if (stopping_) {
                response.status = 503;
                return;
            }
            body = logic_.Answer(operation, request.body);
            // A scripted status changes only the HTTP side: the operation has already run and its
            // effects are recorded. It is read under the same lock because With may change the map
            // at any time.
            if (const auto scripted = logic_.statuses.find(operation); scripted != logic_.statuses.end())
                status = scripted->second;
        }
        // Only the operation and the outcome: bodies carry access tokens.
        if (verbose) {
            if (operation == "analytics")
                std::printf("publisher analytics: %s\n", DevPublisherLogic::AnalyticsSummary(request.body).c_str());
            std::printf("publisher %s -> %s\n", operation.c_str(), DevPublisherLogic::OutcomeSummary(body).c_str());
        }
        response.status = status;
        if (status != 204) response.set_content(body, "application/json");
    });
    // Takes the same lock as the operations but does not look at held_, so Hold has no effect on
    // it. Its arrivals are counted under the name "attribution".
    server_->Post("/attribution", [this](const httplib::Request& request, httplib::Response& response) {
        bool recorded = false;
        {
            std::lock_guard lock(mutex_);
            ++arrived_["attribution"];
            recorded = logic_.RecordAttribution(request.body);
        }
        if (verbose) std::printf("attribution -> %s\n", recorded ? "recorded" : "refused");
        response.status = recorded ? 200 : 400;
        response.set_content(recorded ? "{\"ok\": true}" : "{\"ok\": false}", "application/json");
    });
    server_->Get("/publisher/board", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("<html><body><h1>Notices</h1><p>Board " + request.get_param_value("category") +
                                 "</p></body></html>",
                             "text/html");
    });
    // The routes are all registered before listening begins, so the first request already finds
    // them.
    return StartOnLoopback(server_, thread_, port_, error);
}

// Does nothing without a server. stopping_ is not cleared again, so an instance serves one Start
// and one Stop.
void DevPublisher::Stop() {
    if (!server_) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a request about to wait cannot test the old value and then
        // miss the wake-up. Both steps come before the server is stopped, since a held request
        // would otherwise still be blocked in its handler.
        stopping_ = true;
    }
    released_.notify_all();
    StopOnLoopback(server_, thread_);
}

std::unique_ptr<DevPublisher> StartPublisher(const std::string& accountsFile, const std::string& payItemsFile,
                                             const std::string& binderUrl, const std::string& contentUrl,
                                             bool verbose) {
    if (accountsFile.empty()) return nullptr;
    // Reports whether the file could be opened and read. An empty file still succeeds with an
    // empty text and is refused later by the loader, which then gives the reason.
    auto read = [](const std::string& file, std::string& text) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
        return static_cast<bool>(in);
    };
    auto publisher = std::make_unique<DevPublisher>();
    publisher->verbose = verbose;
    std::string accounts, payItems, error;
    // A failed read leaves the error empty, which is how the message below tells an unreadable
    // file from a refused one. The pay items are optional: without them the product list stays
    // empty and every purchase is refused as unknown.
    bool ok = read(accountsFile, accounts) &&
              publisher->With([&](DevPublisherLogic& logic) { return logic.LoadAccounts(accounts, error); });
    if (ok && !payItemsFile.empty())
        ok = read(payItemsFile, payItems) &&
             publisher->With([&](DevPublisherLogic& logic) { return logic.LoadPayItems(payItems, error); });
    if (!ok || !publisher->Start(error)) {
        std::fprintf(stderr, "devserver: no publisher: %s\n", error.empty() ? "its files cannot be read" : error.c_str());
        return nullptr;
    }
    // The port is known only after Start, so the addresses are set here, before the line that
    // announces the publisher. A client that waits for that line gets complete extras.
    const std::string billing = publisher->Url() + "/billing";
    publisher->With([&](DevPublisherLogic& logic) {
        logic.SetAddresses(binderUrl, contentUrl, billing);
        return 0;
    });
    std::printf("publisher on %s\n", publisher->Url().c_str());
    std::printf("attribution on %s\n", publisher->AttributionUrl().c_str());
    return publisher;
}

} // namespace devserver
