#pragma once

#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game::testing {

using Bytes = std::vector<std::uint8_t>;

// A raw TCP peer on loopback that the socket tests drive byte by byte. It
// blocks only on the kernel (accepting a connection the client has already
// begun, reading bytes the client has already sent), never on the client.
class LoopbackPeer {
public:
    explicit LoopbackPeer(int backlog = asio::socket_base::max_listen_connections)
        : acceptor_(io_)
    {
        const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
        acceptor_.open(endpoint.protocol());
        acceptor_.bind(endpoint);
        acceptor_.listen(backlog);
    }

    int Port() const { return acceptor_.local_endpoint().port(); }

    void Accept()
    {
        peer_.emplace(io_);
        acceptor_.accept(*peer_);
        peer_->set_option(asio::ip::tcp::no_delay(true));
    }

    void Send(const Bytes& bytes) { asio::write(*peer_, asio::buffer(bytes)); }
    Bytes Receive(std::size_t count)
    {
        Bytes bytes(count);
        asio::read(*peer_, asio::buffer(bytes));
        return bytes;
    }
    void Close()
    {
        asio::error_code ignored;
        peer_->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        peer_->close(ignored);
    }
    std::size_t Available()
    {
        asio::error_code ignored;
        return peer_->available(ignored);
    }

    // A frame as the server puts it on the wire: plain payload, flag 0.
    static Bytes PlainFrame(const Bytes& payload, std::uint8_t flag = 0)
    {
        Bytes frame(FlashFrame::HeaderSize + payload.size());
        frame[3] = flag;
        std::copy(payload.begin(), payload.end(), frame.begin() + FlashFrame::HeaderSize);
        FlashFrame::BuildHeader(frame.data(), static_cast<int>(payload.size()));
        return frame;
    }

    // The server's first frame: i32 length and the key, plain.
    void SendKey(const Bytes& key)
    {
        Bytes payload{static_cast<std::uint8_t>(key.size()), 0, 0, 0};
        payload.insert(payload.end(), key.begin(), key.end());
        Send(PlainFrame(payload));
        clientKey_ = std::make_shared<Bytes>(key);
        serverKey_ = std::make_shared<Bytes>(key);
    }

    // A server frame ciphered with the connection's receive key.
    void SendCiphered(const Bytes& payload)
    {
        Bytes plain = payload;
        FlashCryptStream stream(plain.data(), static_cast<int>(plain.size()));
        stream.Key = serverKey_;
        stream.Flag = 1;
        Bytes frame(FlashFrame::HeaderSize + plain.size());
        stream.Read(frame.data() + 3, static_cast<int>(plain.size()) + 1);
        FlashFrame::BuildHeader(frame.data(), static_cast<int>(plain.size()));
        Send(frame);
    }

    // One client frame, deciphered as the server does: the client's key grows
    // by each frame's length after it.
    Bytes ReceiveRequest()
    {
        Bytes head = Receive(FlashFrame::HeaderSize + 1);
        int length = 0;
        if (FlashFrame::CheckHeader(head.data(), int(head.size()), length) != FlashFrame::Check::Valid)
            return {};
        Bytes rest = Receive(std::size_t(length - 1));
        head.insert(head.end(), rest.begin(), rest.end());
        FlashCryptStream stream(FlashFrame::BufferSize);
        stream.Key = clientKey_;
        int consumed = 0;
        FlashFrame::TakeFrame(head.data(), int(head.size()), stream, consumed);
        stream.AdvanceKey();
        return stream.ToArray();
    }

    const Bytes& ClientKey() const { return *clientKey_; }

private:
    FlashCipherKey clientKey_ = std::make_shared<Bytes>();
    FlashCipherKey serverKey_ = std::make_shared<Bytes>();
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::optional<asio::ip::tcp::socket> peer_;
};

// Steps a routine frame by frame until it ends, with the engine clock
// standing still: what the routine waits for is real loopback I/O, which
// takes no game time. The wall-clock bound only keeps a broken test from
// hanging the suite.
template <class RoutineT>
bool RunToEnd(RoutineT& routine, std::chrono::milliseconds bound = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (routine.Step()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
    }
    return true;
}

// Steps a routine until `condition` holds, without moving the engine clock.
template <class RoutineT>
bool StepUntil(RoutineT& routine, const std::function<bool()>& condition,
               std::chrono::milliseconds bound = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        routine.Step();
        if (std::chrono::steady_clock::now() > end)
            return false;
    }
    return true;
}

// Runs `frame` (one frame of whatever is under test) until `condition`
// holds, without moving the engine clock.
inline bool RunFramesUntil(const std::function<void()>& frame, const std::function<bool()>& condition,
                           std::chrono::milliseconds bound = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        frame();
        if (std::chrono::steady_clock::now() > end)
            return false;
    }
    return true;
}

} // namespace game::testing
