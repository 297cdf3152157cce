/*
 * Runs one TCP connection to a hall on the loopback address and reports its events through a
 * registered callback block. Connect starts a reader thread in Run, which opens the socket, passes
 * each incoming block to Raise and closes the socket at the end. Disconnect and Send work from
 * other threads through fd_, which stateLock_ guards. Only Run closes the socket; Disconnect
 * merely shuts it down to wake the reader. Initialize must come before Connect.
 */
#include "HallConnection.h"

#include "HallWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

namespace hallproxy {

namespace {

// The callback block: its first word points at the four functions after it.
using ConnectSucc = void (*)(void*);
using ConnectFailed = void (*)(void*, std::uint32_t);
using ConnectionDestroyed = void (*)(void*);
using ReceiveMsg = void (*)(void*, std::int32_t, void*);

// Takes the whole string or nothing: "8080" gives 8080, while "80a", "", "0" and "65536" give -1.
int ParsePort(const char* name) {
    if (name == nullptr) return -1;
    const std::size_t size = std::strlen(name);
    int port = 0;
    const auto [end, error] = std::from_chars(name, name + size, port);
    if (error != std::errc() || end != name + size || size == 0 || port < 1 || port > 65535) return -1;
    return port;
}

} // namespace

HallConnection::~HallConnection() { Disconnect(); }

bool HallConnection::Initialize() {
    initialized_ = true;
    return true;
}

bool HallConnection::Connect(const char* name) {
    const int port = ParsePort(name);
    if (!initialized_ || port < 0) return false;
    const std::lock_guard<std::mutex> guard(stateLock_);
    if (running_) return false;
    // A reader that ended by itself is still joinable, and assigning over a joinable std::thread
    // would terminate the process. Run takes stateLock_ for the last time before it clears
    // running_, so joining under the lock does not block it.
    if (reader_.joinable()) reader_.join();
    running_ = true;
    reader_ = std::thread([this, port] { Run(port); });
    return true;
}

void HallConnection::Disconnect() {
    {
        const std::lock_guard<std::mutex> guard(stateLock_);
        // Tells a reader still inside connect, when fd_ is -1 and there is nothing to shut down,
        // to end as soon as it gets through.
        closing_ = true;
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    }
    // Outside the lock, because Run needs stateLock_ to clear fd_ before it can finish.
    Join();
    const std::lock_guard<std::mutex> guard(stateLock_);
    closing_ = false;
}

void HallConnection::Join() {
    // A callback runs on the reader thread and may call Disconnect; a thread cannot join itself,
    // so the wait is skipped there.
    if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id()) reader_.join();
}

std::uint32_t HallConnection::Send(std::int32_t length, const void* block) {
    if (!connected_) return ENOTCONN;
    if (block == nullptr || length < MinBlock || length > MaxBlock) return EINVAL;
    std::int32_t dataLength = 0;
    std::memcpy(&dataLength, static_cast<const std::uint8_t*>(block) + 4, sizeof dataLength);
    // The header's own data length must agree with the total: a block of 12 bytes has to state 4.
    if (dataLength != length - MinBlock) return EINVAL;
    int fd = -1;
    {
        const std::lock_guard<std::mutex> guard(stateLock_);
        fd = fd_;
    }
    // Keeps the length prefix and body of one block together when several threads send.
    const std::lock_guard<std::mutex> guard(writeLock_);
    return fd >= 0 && WriteBlock(fd, block, length) ? 0u : static_cast<std::uint32_t>(EPIPE);
}

void HallConnection::AddHandler(void* block) {
    const std::lock_guard<std::mutex> guard(handlerLock_);
    // The first block registered stays until it is removed; a later one is ignored meanwhile.
    if (handler_ == nullptr) handler_ = block;
}

void HallConnection::RemoveHandler(void* block) {
    // Waits for a running callback, since Raise holds this lock throughout. A callback must
    // therefore not add or remove handlers itself.
    const std::lock_guard<std::mutex> guard(handlerLock_);
    if (handler_ == block) handler_ = nullptr;
}

// Slots: 0 connected, 1 failed with an errno code, 2 connection ended, 3 block received. A null
// entry in the table skips that event.
void HallConnection::Raise(int slot, std::uint32_t code, std::int32_t length, const void* data) {
    const std::lock_guard<std::mutex> guard(handlerLock_);
    if (handler_ == nullptr) return;
    // The block's first word is the address of its table of four functions;
    // the block itself goes back as the callbacks' first argument.
    void* const* table = *static_cast<void* const* const*>(handler_);
    void* const function = table[slot];
    if (function == nullptr) return;
    switch (slot) {
    case 0: reinterpret_cast<ConnectSucc>(function)(handler_); break;
    case 1: reinterpret_cast<ConnectFailed>(function)(handler_, code); break;
    case 2: reinterpret_cast<ConnectionDestroyed>(function)(handler_); break;
    default: reinterpret_cast<ReceiveMsg>(function)(handler_, length, const_cast<void*>(data)); break;
    }
}

void HallConnection::Run(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved before close, which may overwrite errno.
        const auto code = static_cast<std::uint32_t>(errno);
        if (fd >= 0) ::close(fd);
        running_ = false;
        Raise(1, code);
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(stateLock_);
        // A disconnect that came while connecting ends the connection here.
        if (closing_) ::shutdown(fd, SHUT_RDWR);
        fd_ = fd;
    }
    // Set before the callback, so that the game can already send from within it.
    connected_ = true;
    Raise(0);
    std::vector<std::uint8_t> block;
    while (ReadBlock(fd, block)) Raise(3, 0, static_cast<std::int32_t>(block.size()), block.data());
    connected_ = false;
    {
        const std::lock_guard<std::mutex> guard(stateLock_);
        // Cleared under the same lock as the close, so Disconnect cannot shut down a descriptor
        // number that has been reused.
        fd_ = -1;
        ::close(fd);
    }
    running_ = false;
    Raise(2);
}

} // namespace hallproxy
