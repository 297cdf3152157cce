/*
 * Carries JSON calls to the publisher service and turns their outcomes into callbacks. Call wraps
 * a request in an Exchange and either starts it through Begin or queues it as ordered; Step drives
 * the transfers, takes ended exchanges off the pending list and hands them to Finish, which picks
 * an error or reads the body through ReadReply. They share the one ChannelState behind State(),
 * which has no lock, so calls belong on the thread that runs Step. SetAddress has to come before a
 * call starts, as Begin reads the address at that moment.
 */
#include "varnel/ServiceChannel.h"

#include "core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/system/BoundedJson.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <vector>

namespace varnel {

namespace {

// One call from Call to Finish, and also the sink for its reply bytes. Begin hands the request a
// raw pointer to it, so the shared_ptr in the pending or finished list is what keeps the sink
// alive while blocks arrive.
class Exchange final : public engine::DownloadHandler {
public:
    bool ReceiveData(std::span<const std::uint8_t> block) override {
        // The size is checked before the append, so the body never grows past the limit: with
        // 1048000 bytes held, a block of 1000 would make 1049000, over 1048576, and none of it is
        // kept. A reply of exactly 1048576 bytes still passes.
        if (body.size() + block.size() > ServiceChannel::MaxReplyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(reinterpret_cast<const char*>(block.data()), block.size());
        return true;
    }

    std::string operation;
    std::shared_ptr<engine::WebRequest> request;
    ServiceChannel::Callback callback;
    double deadline = 0.0;
    double timeout = 0.0;
    std::string text;  // the request's body until it starts
    bool ordered = false;
    std::string body;
    bool tooLarge = false;
    bool failedToStart = false;
};

// An ordered exchange passes from waiting to pending, and at most one ordered exchange is pending
// at a time; unordered ones go straight to pending.
struct ChannelState {
    std::string address;
    std::vector<std::shared_ptr<Exchange>> pending;
    // Ordered exchanges not started yet, oldest first.
    std::vector<std::shared_ptr<Exchange>> waiting;
};

void Begin(ChannelState& state, const std::shared_ptr<Exchange>& exchange) {
    // The clock starts here and not in Call, so time spent queued costs an ordered exchange
    // nothing: made at 100 s with a timeout of 30 but started at 120 s, it is due at 150 s.
    exchange->deadline = engine::Time::RealtimeSinceStartup() + exchange->timeout;
    if (state.address.empty()) {
        // Only marked here and still put on the pending list, so that the failure reaches the
        // callback from a Step and never from inside Call.
        exchange->failedToStart = true;
    } else {
        exchange->request = engine::WebRequest::Post(state.address + "/" + exchange->operation,
                                                     std::move(exchange->text), "application/json", exchange.get());
        exchange->request->SetStallTimeout(exchange->timeout);
        // The service may answer 201 or 202 with the reply as the body.
        exchange->request->AcceptEverySuccess();
    }
    state.pending.push_back(exchange);
}

// Starts the oldest waiting ordered exchange when no ordered one runs.
void BeginOrdered(ChannelState& state) {
    if (state.waiting.empty()) return;
    for (const auto& exchange : state.pending)
        if (exchange->ordered) return;
    std::shared_ptr<Exchange> next = state.waiting.front();
    state.waiting.erase(state.waiting.begin());
    Begin(state, next);
}

ChannelState& State() {
    static ChannelState state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// Runs the callback of a finished exchange.
void Finish(Exchange& exchange) {
    Error error(0, std::string());
    nlohmann::json reply;
    const Error* failure = nullptr;
    const double now = engine::Time::RealtimeSinceStartup();
    if (exchange.failedToStart) {
        error = Error(Error::NetworkError, "no publisher service");
        // A request that is done wins over a deadline that has passed, so a reply that completes
        // in the very frame it was due is still read.
        failure = &error;
    } else if (!exchange.request->isDone() && now >= exchange.deadline) {
        exchange.request->Abort();
        error = Error(Error::NetworkError, "the publisher service did not answer in time");
        failure = &error;
    } else if (exchange.tooLarge) {
        // Settled before the status and the body are looked at, because a refused block leaves the
        // body incomplete even under status 200.
        error = Error(Error::BadReplyError, "the reply is too large");
        failure = &error;
    } else if (const long status = exchange.request->responseCode();
               exchange.request->isNetworkError() || status < 200 || status >= 300) {
        // An error status, or a redirect that is not followed: no answer of
        // the service. Its code stays the network's; the kind tells the
        // player whether it refused, failed on its side or sent something else.
        const std::string http = " (HTTP " + std::to_string(status) + ")";
        // A 2xx status gets into this chain only together with a network error, hence "broke off"
        // below. By example: 404 gives Refused, 503 ServerError, 302 Malformed, and a network
        // error with status 0 Unreachable.
        if (exchange.request->isNetworkError() && status == 0)
            error = Error(Error::NetworkError, "the publisher service cannot be reached");
        else if (status >= 400 && status < 500)
            error =
                Error(Error::NetworkError, "the publisher service refused the request" + http, Error::Kind::Refused);
        else if (status >= 500 && status < 600)
            error = Error(Error::NetworkError, "the publisher service failed" + http, Error::Kind::ServerError);
        else if (status >= 200 && status < 300)
            error = Error(Error::NetworkError, "the publisher service's answer broke off" + http);
        else
            error = Error(Error::NetworkError, "the publisher service answered with no reply" + http,
                          Error::Kind::Malformed);
        failure = &error;
    } else if (status == 204 && exchange.body.empty()) {
        // No Content: the whole answer of an operation whose reply has no members.
        if (ServiceChannel::RepliesNothing(exchange.operation)) {
            // The callback gets the same object as from a body that says only "ok": true, so
            // callers need not tell the two apart.
            reply = {{"ok", true}};
        } else {
            error = Error(Error::BadReplyError, "no content where the reply has members");
            failure = &error;
        }
    } else {
        failure = ServiceChannel::ReadReply(exchange.body, reply, error);
    }
    if (failure) game::Log::Warn("publisher: {0} failed with {1}", exchange.operation, failure->getCode());
    // Both pointers lead to locals of this function; a callback that wants the reply or the error
    // later has to copy it.
    if (exchange.callback) exchange.callback(failure ? nullptr : &reply, failure);
}

} // namespace

bool ServiceChannel::IsSecureAddress(std::string_view url) {
    const std::string lower = Lower(url);
    // The length test refuses a bare scheme with no host after it.
    if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
    if (lower.rfind("http://", 0) != 0) return false;
    std::string_view rest = std::string_view(lower).substr(7);
    // Cuts the host out step by step: after the scheme, "LOCALHOST:8080/api" has become
    // "localhost:8080" here and "localhost" once the port is gone.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Text before an '@' is user information and not the host, so "localhost:x@other" must not
    // count as the local machine.
    if (rest.find('@') != std::string_view::npos) return false;
    std::string_view host = rest;
    // An IPv6 host has colons of its own, so it is cut after the bracket and not at the first
    // colon. Without a closing bracket, npos + 1 wraps to 0, the host is empty and the address is
    // refused.
    if (host.starts_with("[")) host = host.substr(0, host.find(']') + 1);
    else host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool ServiceChannel::SetAddress(const std::string& base) {
    // Trailing slashes go because Begin adds its own before the operation. The check comes after
    // that, so a bare https scheme has shrunk to "https:" and is refused, while an empty address
    // passes and means no service.
    std::string address = base;
    while (!address.empty() && address.back() == '/') address.pop_back();
    if (!address.empty() && !IsSecureAddress(address)) {
        game::Log::Error("publisher: the service address must be https, or http on this machine; none is used");
        State().address.clear();
        return false;
    }
    State().address = std::move(address);
    return true;
}

const std::string& ServiceChannel::Address() { return State().address; }

bool ServiceChannel::RepliesNothing(std::string_view operation) {
    // The operations of docs/publisher-service.md whose reply has no members.
    return operation == "answer" || operation == "message" || operation == "analytics";
}

void ServiceChannel::Call(const std::string& operation, nlohmann::json body, double timeout, Callback callback,
                          bool ordered) {
    ChannelState& state = State();
    auto exchange = std::make_shared<Exchange>();
    exchange->operation = operation;
    exchange->callback = std::move(callback);
    exchange->timeout = timeout;
    exchange->ordered = ordered;
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw out of Call.
    exchange->text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (ordered) {
        // Queued even when nothing else runs: BeginOrdered takes the front, so a new call cannot
        // overtake older ones.
        state.waiting.push_back(std::move(exchange));
        BeginOrdered(state);
    } else {
        Begin(state, exchange);
    }
}

void ServiceChannel::Step() {
    ChannelState& state = State();
    BeginOrdered(state);
    if (state.pending.empty()) return;
    engine::WebRequest::StepAll();
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<std::shared_ptr<Exchange>> finished;
    auto ready = [&](const std::shared_ptr<Exchange>& exchange) {
        // The order of the tests matters: an exchange that failed to start has no request to ask.
        return exchange->failedToStart || exchange->request->isDone() || now >= exchange->deadline;
    };
    for (const auto& exchange : state.pending)
        if (ready(exchange)) finished.push_back(exchange);
    // Uses the same test and the same `now` as the copy above. With a fresh clock reading, an
    // exchange falling due in between would be erased without having been copied, and its callback
    // would be lost.
    std::erase_if(state.pending, ready);
    // A callback may start the next exchange: the list is no longer walked.
    for (const auto& exchange : finished) Finish(*exchange);
    // The ordered exchange that ended in this Step has left the pending list, so its successor
    // goes out now and not a frame later.
    BeginOrdered(state);
}

// Ordered exchanges that have not started count too; one whose callback is running no longer does.
std::size_t ServiceChannel::Pending() { return State().pending.size() + State().waiting.size(); }

void ServiceChannel::Reset() {
    for (const auto& exchange : State().pending)
        if (exchange->request) exchange->request->Abort();
    State().pending.clear();
    State().waiting.clear();
}

const Error* ServiceChannel::ReadReply(std::string_view body, nlohmann::json& reply, Error& error) {
    nlohmann::json parsed = engine::ParseBoundedJson(body, nullptr, MaxDepth);
    // The object test has to precede the lookups of "ok", which are meant for objects only.
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) {
        error = Error(Error::BadReplyError, "the reply is not a publisher reply");
        return &error;
    }
    if (parsed["ok"].get<bool>()) {
        reply = std::move(parsed);
        return nullptr;
    }
    const auto code = parsed.find("code");
    if (code == parsed.end() || !code->is_number_integer()) {
        error = Error(Error::BadReplyError, "a refusal without its code");
        return &error;
    }
    // Large unsigned values are caught before the conversion to signed: 18446744073709551615 would
    // turn into -1 and pass for a real code. They become 0, which the next test refuses along with
    // a literal 0.
    const bool huge = code->is_number_unsigned() && code->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max());
    const std::int64_t value = huge ? 0 : code->get<std::int64_t>();
    if (value == 0 || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        error = Error(Error::BadReplyError, "a refusal with a code out of range");
        return &error;
    }
    const auto message = parsed.find("message");
    // The message is optional: when it is missing or not a string, the refusal keeps its code and
    // gets an empty text.
    error = Error(static_cast<int>(value), message != parsed.end() && message->is_string() ? message->get<std::string>()
                                                                                           : std::string());
    return &error;
}

} // namespace varnel
