#include "net/NetManager.h"

#include "core/Log.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashFrame.h"
#include "net/FlashRequestWithStr.h"
#include "net/FlashResponseBase.h"
#include "net/NetConnectionEvents.h"
#include "net/NetKeyExchange.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Live managers in the order they were made; the last one serves Instance.
std::vector<NetManager*>& Live()
{
    static std::vector<NetManager*> live;
    return live;
}

} // namespace

NetManager::NetManager()
{
    Live().push_back(this);
}

NetManager::~NetManager()
{
    executor_.Clear();
    socket_.Close();
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

NetManager& NetManager::Instance()
{
    // The process's own, kept until the process ends (and reachable, so that
    // leak checkers know it is kept on purpose).
    static NetManager* process = nullptr;
    if (Live().empty())
        process = new NetManager();
    return Live().empty() ? *process : *Live().back();
}

void NetManager::Update()
{
    executor_.Update();
}

void NetManager::Connect(std::string hostNameOrAddress, int port)
{
    if (state_ != eNetState::Closed && state_ != eNetState::Disconnected)
        return;
    state_ = eNetState::Connecting;
    lastConnectFailed_ = false;
    ++connection_;
    executor_ + RoutinePtr(coConnect(std::move(hostNameOrAddress), port, connection_));
}

void NetManager::Disconnect(bool force)
{
    if (force) {
        // The receive loop may be the caller (a message handler): it must
        // find its connection over when it resumes.
        ++connection_;
        executor_.Clear();
        // Completing a request may run its owner's code: walk a copy.
        const auto pending = std::vector<std::shared_ptr<FlashAsyncRequest>>(pool_.begin(), pool_.end());
        pool_.clear();
        unconfirmed_.clear();
        asyncSends_.clear();
        for (const auto& request : pending)
            request->SetResponse(nullptr);
    }
    CloseWithReason(1);
}

void NetManager::ProcessReceive()
{
    if (state_ == eNetState::Connected)
        state_ = eNetState::Receiving;
}

void NetManager::SendAsync(std::shared_ptr<FlashAsyncRequest> request)
{
    if (!request || request->isDone() || InPool(request.get()))
        return;
    request->SetTimestamp((FlashAsyncRequest::Now() - 1) | 1);
    pool_.push_back(request);
    executor_ / RoutinePtr(coSendAsync(std::move(request)));
}

void NetManager::CancelAsync(const std::shared_ptr<FlashAsyncRequest>& request)
{
    if (!request || request->isDone())
        return;
    pool_.remove(request);
    asyncSends_.erase(request.get());
    request->SetResponse(nullptr);
}

void NetManager::Send(std::shared_ptr<FlashBaseRequest> request)
{
    if (!request)
        return;
    if (request->autoResend) {
        executor_ / RoutinePtr(coSendOneWay(std::move(request)));
        return;
    }
    const auto bytes = request->GetBuffer();
    Outgoing outgoing{request, bytes.data(), request->Length()};
    executor_ / RoutinePtr(coSendOrdered(std::move(outgoing)));
}

void NetManager::Send(std::shared_ptr<FlashRequestWithStr> request)
{
    if (!request)
        return;
    const auto bytes = request->getSendBytesArray();
    Outgoing outgoing{request, bytes.data(), static_cast<int>(bytes.size())};
    executor_ / RoutinePtr(coSendOrdered(std::move(outgoing)));
}

void NetManager::SendLogin(std::shared_ptr<FlashBaseRequest> request)
{
    if (state_ != eNetState::Connected) {
        Log::Error("not in login state");
        return;
    }
    if (!request)
        return;
    const auto bytes = request->GetBuffer();
    executor_ + RoutinePtr(coDirectSend(Outgoing{request, bytes.data(), request->Length()}));
}

Task NetManager::coConnect(std::string host, int port, std::uint64_t connection)
{
    // Routines are made into locals before they are yielded: g++ 12 destroys
    // an aggregate temporary inside a co_yield expression twice (here, the
    // Outgoing of a send released its request one time too many).
    auto receive = std::make_shared<FlashCryptStream>(FlashFrame::BufferSize);
    RoutinePtr connect = socket_.ConnectAsync(std::move(host), port);
    co_yield connect;
    if (!Alive(connection)) {
        if (connection == connection_) {
            lastConnectFailed_ = true;
            CloseWithReason(0);
        }
        co_return;
    }
    receive->SetPosition(-1);
    RoutinePtr keyFrame = socket_.ReceiveAsync(*receive, KeyFrameTimeout);
    co_yield keyFrame;
    if (!Alive(connection)) {
        if (connection == connection_)
            CloseWithReason(0);
        co_return;
    }
    // The first frame is plain whatever its flag: no key exists yet.
    const auto key = NetKeyExchange::ReadKey(receive->ToArray());
    if (!key) {
        Log::Warn("the server's first frame holds no usable cipher key; closing");
        CloseWithReason(0);
        co_return;
    }
    ExchangeKeys(*key, *receive);
    state_ = eNetState::Connected;
    if (events_)
        events_->OnNetConneted();

    while (connection == connection_) {
        receive->SetPosition(-1);
        RoutinePtr frame = socket_.ReceiveAsync(*receive, 0);
        co_yield frame;
        if (connection != connection_)
            co_return;
        if (!socket_.Connected()) {
            CloseWithReason(0);
            co_return;
        }
        if (receive->Position() <= 0)
            continue;
        Dispatch(receive->ToArray());
    }
    co_return;
}

void NetManager::ExchangeKeys(const std::vector<std::uint8_t>& key, FlashCryptStream& receive)
{
    cryptKey_ = std::make_shared<std::vector<std::uint8_t>>(key);
    receive.Key = std::make_shared<std::vector<std::uint8_t>>(key);

    // One-way requests the last connection may have lost go again first, in
    // the order they went: a battle's replay upload before its record.
    std::vector<SentOneWay> unconfirmed;
    unconfirmed.swap(unconfirmed_);
    asyncSends_.clear();
    for (SentOneWay& sent : unconfirmed)
        executor_ / RoutinePtr(coSendOneWay(std::move(sent.request)));

    // Requests that went out on an earlier connection: sent again with a new
    // id when marked so, failed otherwise. Never-sent ones keep waiting in
    // the ordered queue.
    std::vector<std::shared_ptr<FlashAsyncRequest>> failed;
    for (auto it = pool_.rbegin(); it != pool_.rend();) {
        const auto& request = *it;
        if (request->requestId() == 0) {
            ++it;
            continue;
        }
        if (request->autoResend) {
            executor_ / RoutinePtr(coSendAsync(request));
            ++it;
        } else {
            failed.push_back(request);
            it = std::make_reverse_iterator(pool_.erase(std::next(it).base()));
        }
    }
    for (const auto& request : failed)
        request->SetResponse(nullptr);
}

void NetManager::Dispatch(std::vector<std::uint8_t> payload)
{
    // Every message starts with its u16 id; a shorter frame names none and
    // is not read as message 0.
    if (payload.size() < 2) {
        Log::Warn("a frame of {0} byte(s) from the server holds no message id; dropped", payload.size());
        return;
    }
    const auto first = static_cast<std::uint16_t>(payload[0] | (payload[1] << 8));
    if (first & 0x8000) {
        auto reply = std::make_shared<FlashAsyncResponse>(std::move(payload));
        auto match = std::find_if(pool_.begin(), pool_.end(),
                                  [&](const auto& request) { return request->requestId() == first; });
        // A reply whose request was cancelled or failed is dropped.
        if (match == pool_.end())
            return;
        auto request = *match;
        pool_.erase(match);
        // The answer shows that the server read everything sent before its
        // request on this connection.
        if (const auto sent = asyncSends_.find(request.get()); sent != asyncSends_.end()) {
            const std::uint64_t before = sent->second;
            asyncSends_.erase(sent);
            std::erase_if(unconfirmed_, [before](const SentOneWay& oneWay) { return oneWay.send < before; });
        }
        request->SetResponse(std::move(reply));
        return;
    }
    FlashResponseBase message(std::move(payload));
    if (events_)
        events_->OnNetMessage(message);
}

Task NetManager::coSendAsync(std::shared_ptr<FlashAsyncRequest> request)
{
    while (state_ != eNetState::Receiving)
        co_yield nullptr;
    if (!InPool(request.get()))
        co_return;
    ++nextRequest_;
    request->SetRequestId(RequestIdOf(nextRequest_));
    asyncSends_[request.get()] = ++sends_;
    const auto bytes = request->GetBuffer();
    RoutinePtr send = coDirectSend(Outgoing{request, bytes.data(), request->Length()});
    co_yield send;
}

Task NetManager::coSendOrdered(Outgoing outgoing)
{
    while (state_ != eNetState::Receiving)
        co_yield nullptr;
    RoutinePtr send = coDirectSend(std::move(outgoing));
    co_yield send;
}

Task NetManager::coSendOneWay(std::shared_ptr<FlashBaseRequest> request)
{
    while (state_ != eNetState::Receiving)
        co_yield nullptr;
    // Kept from the moment it goes until an answer shows it arrived (a
    // forced disconnect drops this task and the list together).
    unconfirmed_.push_back(SentOneWay{request, ++sends_});
    const auto bytes = request->GetBuffer();
    RoutinePtr direct = coDirectSend(Outgoing{request, bytes.data(), request->Length()});
    co_yield direct;
}

Task NetManager::coDirectSend(Outgoing outgoing)
{
    // The request's own bytes, read now: a later connection sends them
    // again with its own key.
    auto stream = std::make_shared<FlashCryptStream>(const_cast<std::uint8_t*>(outgoing.bytes), 0, outgoing.length);
    stream->Key = cryptKey_;
    stream->Flag = FlashFrame::PACKET_FLAG_CRYPTED;
    RoutinePtr send = socket_.SendAsync(*stream);
    co_yield send;
    // Whatever became of the send: the server advances its copy of the key
    // by what reached the wire, and a send that never started advances nothing.
    stream->AdvanceKey();
}

void NetManager::CloseWithReason(int reason)
{
    if (state_ == eNetState::Closed)
        return;
    const eNetState was = state_;
    state_ = eNetState::Closed;
    socket_.Close();
    if (was != eNetState::Disconnected && events_)
        events_->OnNetDisconnected(reason);
}

bool NetManager::Alive(std::uint64_t connection) const
{
    return connection == connection_ && socket_.Connected();
}

bool NetManager::InPool(const FlashAsyncRequest* request) const
{
    return std::any_of(pool_.begin(), pool_.end(), [&](const auto& pending) { return pending.get() == request; });
}

} // namespace game
