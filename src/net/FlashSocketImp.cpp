/*
 * Runs one TCP connection as routines that do not block: steps poll asio, look at the shared Impl
 * and return true while there is more to wait for. Connecting opens the socket, a send loads one
 * frame into the send buffer and starts writing it, and a receive hands one buffered frame to its
 * stream or starts another read. Each opened socket gets a new generation number, by which
 * handlers and routines notice that their connection is gone. A routine ends the same way on
 * success and failure, so the caller must look at Connected() and the stream.
 */
#include "net/FlashSocketImp.h"

#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include "core/Log.h"
#include "engine/core/Time.h"

#include <asio.hpp>

#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace game {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
constexpr const char* ResolveAborted = "FlashSocket aborted in Resolve.";
constexpr const char* ConnectAborted = "FlashSocket aborted in Connect.";
constexpr const char* SendAborted = "FlashSocket aborted in Send.";
constexpr const char* ReceiveAborted = "FlashSocket aborted in Receive.";

double Now()
{
    return engine::Time::GameTime();
}

} // namespace

// The socket layer's state. Completion handlers update it directly, tagged
// with the connection they belong to, so that a routine dropped half-way
// (the manager clears its tasks) can neither lose received bytes nor leave a
// frame half on the wire for the next one to garble.
class FlashSocketImp::Impl {
public:
    Impl() : sendBuffer(FlashFrame::BufferSize), receiveBuffer(FlashFrame::BufferSize) {}

    // Runs every handler that is ready, without blocking.
    void Poll()
    {
        // A context that has run out of work counts as stopped and runs no further handler until
        // it is restarted.
        if (io.stopped())
            io.restart();
        io.poll();
    }

    bool HasSocket() const { return socket.has_value(); }
    // CloseSocket leaves generation as it is, so the number alone would still match after a close.
    bool IsCurrent(std::uint64_t connection) const { return socket.has_value() && generation == connection; }

    // Drops buffered input and unsent output with the socket, so the next connection starts at a
    // frame boundary. It can be repeated: without a socket only the fields are reset.
    void CloseSocket()
    {
        if (socket) {
            asio::error_code ignored;
            socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket->close(ignored);
            socket.reset();
        }
        connected = false;
        sendLength = 0;
        sent = 0;
        writeFailed = false;
        receiveStart = 0;
        receiveLength = 0;
        readPending = false;
        readFailed = false;
        sendDeadline = Never;
        receiveDeadline = Never;
    }

    void Abort(const char* text)
    {
        CloseSocket();
        Log::Warn(text);
    }

    // The number rises even when opening fails, and the caller must then abort. The first is 1, so
    // a routine whose connection_ is still 0 matches no socket.
    std::uint64_t OpenSocket(const asio::ip::address& address, asio::error_code& error)
    {
        socket.emplace(io);
        socket->open(address.is_v4() ? asio::ip::tcp::v4() : asio::ip::tcp::v6(), error);
        return ++generation;
    }

    // Puts the frame in the send buffer on the wire to its end, whoever
    // still watches it.
    void WriteRest()
    {
        // A write may take only part of the frame: if 600 of 1000 bytes go first, sent becomes 600
        // and the next call offers the other 400. Capturing this is enough, as io is a member and
        // its handlers go with it.
        const std::uint64_t connection = generation;
        socket->async_write_some(
            asio::buffer(sendBuffer.data() + sent, static_cast<std::size_t>(sendLength - sent)),
            [this, connection](const asio::error_code& error, std::size_t bytes) {
                // Closing a socket completes its operations with an error in a later poll, when a
                // new socket may already be open; without this test the old error would fail the
                // new connection.
                if (!IsCurrent(connection) || sendLength == 0)
                    return;
                if (error || bytes == 0 || !connected) {
                    writeFailed = true;
                    return;
                }
                sent += static_cast<int>(bytes);
                if (sent >= sendLength) {
                    sendLength = 0;
                    sent = 0;
                    ++framesSent;
                } else {
                    WriteRest();
                }
            });
    }

    // Bytes behind a delivered frame stay where they are until the next read
    // needs the room: moving the rest down after every frame would cost a
    // buffer's worth of copying per frame.
    void Consume(int count)
    {
        receiveStart += count;
        receiveLength -= count;
        if (receiveLength == 0)
            receiveStart = 0;
    }

    void EnsureRead()
    {
        if (readPending || readFailed)
            return;
        // The bytes may move only with no read in flight, since asio writes to a fixed address. A
        // read starts only when no whole frame is buffered, so nothing is consumed before its
        // bytes arrive directly behind receiveLength.
        if (receiveStart > 0) {
            std::memmove(receiveBuffer.data(), receiveBuffer.data() + receiveStart, static_cast<std::size_t>(receiveLength));
            receiveStart = 0;
        }
        readPending = true;
        const std::uint64_t connection = generation;
        socket->async_read_some(
            asio::buffer(receiveBuffer.data() + receiveLength, receiveBuffer.size() - static_cast<std::size_t>(receiveLength)),
            [this, connection](const asio::error_code& error, std::size_t bytes) {
                if (!IsCurrent(connection))
                    return;
                readPending = false;
                // 0 bytes is the peer closing the connection.
                if (error || bytes == 0 || !connected) {
                    readFailed = true;
                    return;
                }
                receiveLength += static_cast<int>(bytes);
            });
    }

    // Declared before socket, so it is destroyed after the socket that uses it.
    asio::io_context io;
    std::optional<asio::ip::tcp::socket> socket;
    std::uint64_t generation = 0;
    bool connected = false;

    std::vector<std::uint8_t> sendBuffer;
    int sendLength = 0;
    int sent = 0;
    bool writeFailed = false;
    std::uint64_t framesStarted = 0;
    std::uint64_t framesSent = 0;
    // Kept here, not in the routine, where SetSendTimeout can reach a send already under way.
    double sendDeadline = Never;

    std::vector<std::uint8_t> receiveBuffer;
    int receiveStart = 0;  // the next frame's first byte
    int receiveLength = 0; // bytes from receiveStart
    bool readPending = false;
    bool readFailed = false;
    double receiveDeadline = Never;
};

namespace {

using Impl = FlashSocketImp::Impl;
using ImplPtr = std::shared_ptr<Impl>;

// Opens the socket in its first step and waits for the outcome in later ones. An existing socket,
// even one still connecting, is left alone and ends the routine at once.
class ConnectAddressRoutine final : public Routine {
public:
    ConnectAddressRoutine(ImplPtr impl, asio::ip::address address, int port)
        : impl_(std::move(impl)), address_(std::move(address)), port_(port) {}

    bool Step() override
    {
        if (!started_) {
            started_ = true;
            if (impl_->HasSocket())
                return false;
            asio::error_code error;
            connection_ = impl_->OpenSocket(address_, error);
            if (error) {
                impl_->Abort(ConnectAborted);
                return false;
            }
            deadline_ = Now() + FlashSocketImp::ConnectTimeout;
            // The handler co-owns the result, as it can run after this routine has been dropped.
            auto done = done_;
            impl_->socket->async_connect(asio::ip::tcp::endpoint(address_, static_cast<std::uint16_t>(port_)),
                                         [done](const asio::error_code& error) { *done = error; });
        }
        impl_->Poll();
        // Another socket may be open by now, so a lost connection ends the routine without an
        // abort, which would close the newer one.
        if (!impl_->IsCurrent(connection_))
            return false;
        if (done_->has_value()) {
            if (**done_) {
                impl_->Abort(ConnectAborted);
            } else {
                impl_->connected = true;
                asio::error_code ignored;
                impl_->socket->set_option(asio::ip::tcp::no_delay(true), ignored);
            }
            return false;
        }
        if (Now() > deadline_) {
            impl_->Abort(ConnectAborted);
            return false;
        }
        return true;
    }

private:
    ImplPtr impl_;
    asio::ip::address address_;
    int port_;
    bool started_ = false;
    std::uint64_t connection_ = 0;
    double deadline_ = Never;
    std::shared_ptr<std::optional<asio::error_code>> done_ = std::make_shared<std::optional<asio::error_code>>();
};

// Turns a host name into an address and hands the rest to a ConnectAddressRoutine. Lookup and
// connection each have their own timeout, so the whole may take the sum of both.
class ConnectNameRoutine final : public Routine {
public:
    ConnectNameRoutine(ImplPtr impl, std::string host, int port)
        : impl_(std::move(impl)), host_(std::move(host)), port_(port), resolver_(impl_->io) {}

    bool Step() override
    {
        if (!started_) {
            started_ = true;
            if (impl_->HasSocket())
                return false;
            asio::error_code error;
            const auto address = asio::ip::make_address(host_, error);
            if (!error) {
                connect_ = std::make_unique<ConnectAddressRoutine>(impl_, address, port_);
                return connect_->Step();
            }
            deadline_ = Now() + FlashSocketImp::ResolveTimeout;
            auto done = done_;
            resolver_.async_resolve(host_, std::to_string(port_),
                                    [done](const asio::error_code& error, asio::ip::tcp::resolver::results_type results) {
                                        done->emplace(error, std::move(results));
                                    });
        }
        if (connect_)
            return connect_->Step();
        impl_->Poll();
        if (done_->has_value()) {
            auto& [error, results] = **done_;
            if (error || results.empty()) {
                impl_->Abort(ResolveAborted);
                return false;
            }
            // Only the first address is tried.
            connect_ = std::make_unique<ConnectAddressRoutine>(impl_, results.begin()->endpoint().address(), port_);
            return connect_->Step();
        }
        if (Now() > deadline_) {
            resolver_.cancel();
            impl_->Abort(ResolveAborted);
            return false;
        }
        return true;
    }

private:
    using Result = std::pair<asio::error_code, asio::ip::tcp::resolver::results_type>;

    ImplPtr impl_;
    std::string host_;
    int port_;
    asio::ip::tcp::resolver resolver_;
    bool started_ = false;
    double deadline_ = Never;
    std::shared_ptr<std::optional<Result>> done_ = std::make_shared<std::optional<Result>>();
    std::unique_ptr<ConnectAddressRoutine> connect_;
};

// Sends one frame. The stream is read not on creation but in the step that finds the send buffer
// free, so it must outlive the routine and hold the request until then.
class SendRoutine final : public Routine {
public:
    SendRoutine(ImplPtr impl, FlashCryptStream& stream, float timeout)
        : impl_(std::move(impl)), stream_(stream), timeout_(timeout) {}

    bool Step() override
    {
        impl_->Poll();
        if (!started_) {
            // Frames leave strictly one after another.
            if (impl_->sendLength > 0)
                return true;
            started_ = true;
            if (!impl_->HasSocket())
                return false;
            // The stream holds the flag byte and then the payload. With 11 bytes, length is 10,
            // the read fills offsets 3 to 13 and the frame is 14 bytes long.
            const int total = stream_.Length() - stream_.Position();
            const int length = total - 1;
            // The header is masked with the first payload byte and the receiver rejects length 0,
            // so an empty payload is not sent.
            if (total < 2)
                return false;
            if (length > FlashFrame::MaxPayload) {
                Log::Error("a request of {0} bytes does not fit a frame; not sent", length);
                return false;
            }
            // Must come before BuildHeader, which masks the flag in place and reads the first
            // payload byte at offset 4.
            stream_.Read(impl_->sendBuffer.data() + 3, total);
            FlashFrame::BuildHeader(impl_->sendBuffer.data(), length);
            connection_ = impl_->generation;
            impl_->sendLength = length + FlashFrame::HeaderSize;
            impl_->sent = 0;
            frame_ = ++impl_->framesStarted;
            impl_->sendDeadline = timeout_ > 0 ? Now() + timeout_ : Never;
            impl_->WriteRest();
            impl_->Poll();
        }
        if (!impl_->IsCurrent(connection_))
            return false;
        if (impl_->framesSent >= frame_)
            return false;
        if (impl_->writeFailed || Now() > impl_->sendDeadline) {
            // A partly written frame cannot be taken back and would garble whatever followed, so
            // the connection goes with it.
            impl_->Abort(SendAborted);
            return false;
        }
        return true;
    }

private:
    ImplPtr impl_;
    FlashCryptStream& stream_;
    float timeout_;
    bool started_ = false;
    std::uint64_t connection_ = 0;
    std::uint64_t frame_ = 0;
};

class ReceiveRoutine final : public Routine {
public:
    ReceiveRoutine(ImplPtr impl, FlashCryptStream& stream, float timeout, float defaultTimeout)
        : impl_(std::move(impl)), stream_(stream), timeout_(timeout), defaultTimeout_(defaultTimeout) {}

    bool Step() override
    {
        if (!started_) {
            started_ = true;
            if (!impl_->HasSocket())
                return false;
            connection_ = impl_->generation;
            // An explicit timeout wins. Otherwise an empty buffer means waiting for a new message
            // without limit, while bytes already there bring in the default timeout: with 30 bytes
            // buffered and a default of 5, the deadline is 5 seconds from now.
            if (timeout_ > 0)
                impl_->receiveDeadline = Now() + timeout_;
            else if (impl_->receiveLength == 0)
                impl_->receiveDeadline = Never;
            else
                impl_->receiveDeadline = defaultTimeout_ > 0 ? Now() + defaultTimeout_ : Never;
        }
        // An earlier read may have brought several frames, so the buffer is tried before the
        // network.
        if (TakeFrame())
            return false;
        impl_->Poll();
        if (!impl_->IsCurrent(connection_))
            return false;
        if (TakeFrame())
            return false;
        if (!impl_->IsCurrent(connection_))
            return false;
        // A read needs room: with a zero-length buffer asio reports 0 bytes, which EnsureRead's
        // handler takes for the peer closing.
        if (impl_->readFailed || impl_->receiveLength >= static_cast<int>(impl_->receiveBuffer.size())) {
            impl_->Abort(ReceiveAborted);
            return false;
        }
        impl_->EnsureRead();
        if (Now() > impl_->receiveDeadline) {
            impl_->Abort(ReceiveAborted);
            return false;
        }
        return true;
    }

private:
    // Delivers the next frame when it is wholly buffered; an invalid header
    // aborts. True when the routine is over.
    bool TakeFrame()
    {
        if (!impl_->IsCurrent(connection_))
            return true;
        int consumed = 0;
        switch (FlashFrame::TakeFrame(impl_->receiveBuffer.data() + impl_->receiveStart, impl_->receiveLength, stream_,
                                      consumed)) {
        case FlashFrame::Check::NeedMore:
            return false;
        case FlashFrame::Check::Invalid:
            // Frames carry no marker to search for, so after a bad header the next boundary cannot
            // be found.
            impl_->Abort(ReceiveAborted);
            return true;
        case FlashFrame::Check::Valid:
            break;
        }
        impl_->Consume(consumed);
        return true;
    }

    ImplPtr impl_;
    FlashCryptStream& stream_;
    float timeout_;
    float defaultTimeout_;
    bool started_ = false;
    std::uint64_t connection_ = 0;
};

} // namespace

FlashSocketImp::FlashSocketImp() : impl_(std::make_shared<Impl>()) {}

FlashSocketImp::~FlashSocketImp()
{
    // Routines share ownership of Impl and may outlive this object, so the socket is closed
    // explicitly; sends and receives then end on their next step.
    impl_->CloseSocket();
}

void FlashSocketImp::SetSendTimeout(float seconds)
{
    // A send under way can lose its deadline or have it brought forward, never pushed back: at
    // time 10 with deadline 12, setting 1 gives 11 and setting 5 leaves 12.
    sendTimeout_ = seconds;
    if (seconds <= 0)
        impl_->sendDeadline = Never;
    else
        impl_->sendDeadline = std::min(impl_->sendDeadline, Now() + seconds);
}

void FlashSocketImp::SetReceiveTimeout(float seconds)
{
    receiveTimeout_ = seconds;
    if (seconds <= 0)
        impl_->receiveDeadline = Never;
    else
        impl_->receiveDeadline = std::min(impl_->receiveDeadline, Now() + seconds);
}

bool FlashSocketImp::Connected() const
{
    // A socket exists while still connecting, so its presence alone is not enough.
    return impl_->HasSocket() && impl_->connected;
}

void FlashSocketImp::Close()
{
    impl_->CloseSocket();
}

RoutinePtr FlashSocketImp::ConnectAsync(std::string hostNameOrAddress, int port)
{
    return std::make_shared<ConnectNameRoutine>(impl_, std::move(hostNameOrAddress), port);
}

RoutinePtr FlashSocketImp::SendAsync(FlashCryptStream& stream)
{
    return std::make_shared<SendRoutine>(impl_, stream, sendTimeout_);
}

RoutinePtr FlashSocketImp::ReceiveAsync(FlashCryptStream& stream, float timeout)
{
    return std::make_shared<ReceiveRoutine>(impl_, stream, timeout, receiveTimeout_);
}

int FlashSocketImp::BufferedBytes() const
{
    // Includes headers and unfinished frames, so a positive count does not promise a whole
    // message.
    return impl_->receiveLength;
}

std::string FlashSocketImp::RemoteEndpoint() const
{
    if (!impl_->socket)
        return {};
    asio::error_code error;
    const auto endpoint = impl_->socket->remote_endpoint(error);
    if (error)
        return {};
    return endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

} // namespace game
