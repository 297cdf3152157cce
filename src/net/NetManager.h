#pragma once

#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"
#include "net/FlashCryptStream.h"
#include "net/FlashSocketImp.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class FlashAsyncRequest;
class FlashBaseRequest;
class FlashRequestWithStr;
class NetConnectionEvents;

// The connection to the game server: its state, the two cipher keys, the
// pool of awaitable requests waiting for replies, the request ids and the
// one executor on which every network task runs. Its owner steps it once a
// frame (Update); it polls the socket from those steps, with no thread of
// its own.
//
// The cipher key comes in the clear in the server's first frame: the cipher
// gives no secrecy, and nothing here logs a frame or a request body.
class NetManager {
public:
    enum class eNetState { Closed = 0, Disconnected = 1, Connecting = 2, Connected = 3, Receiving = 4 };
    static constexpr float KeyFrameTimeout = 10.0f;

    NetManager();
    // Closes the socket without an event; every task stops.
    ~NetManager();
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // The manager of the process: the one most recently made that still
    // lives (so a test's own manager serves the requests it yields), else
    // one made on first use and kept.
    static NetManager& Instance();

    void SetEvents(NetConnectionEvents* events) { events_ = events; }
    // One executor step: the owner calls it once per frame.
    void Update();

    // Only in Closed (or Disconnected): starts connecting.
    void Connect(std::string hostNameOrAddress, int port);
    // With force, every task stops and every pending request fails first.
    void Disconnect(bool force);
    // Connected becomes Receiving: the queued sends go out in order.
    void ProcessReceive();

    bool IsConnected() const { return state_ == eNetState::Receiving; }
    // An awaitable request is pending: screens refuse or postpone actions.
    bool IsBlocking() const { return !pool_.empty(); }
    eNetState State() const { return state_; }
    // The last Connect ended before the socket reached the server (refused,
    // no route, a name that does not resolve): nothing answered at that
    // address, which a player is told apart from a connection that was lost.
    bool LastConnectFailed() const { return lastConnectFailed_; }

    void SendAsync(std::shared_ptr<FlashAsyncRequest> request);
    void CancelAsync(const std::shared_ptr<FlashAsyncRequest>& request);
    // Queued in order until the connection is Receiving. One marked
    // `autoResend` is kept once sent and goes again after a reconnect until
    // a later request's answer shows the server read it.
    void Send(std::shared_ptr<FlashBaseRequest> request);
    // A string-table request whose table the caller has appended.
    void Send(std::shared_ptr<FlashRequestWithStr> request);
    // At once, but only while Connected (during login).
    void SendLogin(std::shared_ptr<FlashBaseRequest> request);

    // The id of the n-th request handed out: 0x8001, 0x8002, ... 0xFFFF,
    // then 0x8000, 0x8001 again; never 0.
    static std::uint16_t RequestIdOf(std::int32_t number)
    {
        return static_cast<std::uint16_t>(number | 0x8000);
    }

    FlashSocketImp& Socket() { return socket_; }
    // The last request number handed out (ids are it | 0x8000).
    std::int32_t NextRequest() const { return nextRequest_; }
    std::size_t PendingCount() const { return pool_.size(); }

private:
    // Owner of the bytes that a send reads: a request of either family.
    struct Outgoing {
        std::shared_ptr<void> owner;
        const std::uint8_t* bytes = nullptr;
        int length = 0;
    };

    Task coConnect(std::string host, int port, std::uint64_t connection);
    Task coSendAsync(std::shared_ptr<FlashAsyncRequest> request);
    Task coSendOrdered(Outgoing outgoing);
    Task coSendOneWay(std::shared_ptr<FlashBaseRequest> request);
    Task coDirectSend(Outgoing outgoing);
    void ExchangeKeys(const std::vector<std::uint8_t>& key, FlashCryptStream& receive);
    void Dispatch(std::vector<std::uint8_t> payload);
    void CloseWithReason(int reason);
    bool Alive(std::uint64_t connection) const;
    bool InPool(const FlashAsyncRequest* request) const;

    QxCoroutineExecuter executor_;
    FlashSocketImp socket_;
    FlashCipherKey cryptKey_;
    eNetState state_ = eNetState::Closed;
    std::int32_t nextRequest_ = 0;
    std::list<std::shared_ptr<FlashAsyncRequest>> pool_;
    // One-way requests marked autoResend that went on the wire, with the
    // number of the send that carried them; and the send numbers of the
    // awaitable requests on the wire.
    struct SentOneWay {
        std::shared_ptr<FlashBaseRequest> request;
        std::uint64_t send = 0;
    };
    std::vector<SentOneWay> unconfirmed_;
    std::map<const FlashAsyncRequest*, std::uint64_t> asyncSends_;
    std::uint64_t sends_ = 0;
    NetConnectionEvents* events_ = nullptr;
    std::uint64_t connection_ = 0;
    bool lastConnectFailed_ = false;
};

} // namespace game
