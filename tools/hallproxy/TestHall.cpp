/*
 * Plays the hall's side of the connection for tests. The constructor listens and starts a thread
 * in Run, which serves one game at a time, records its blocks and sends scripted replies. The
 * test's thread shares peer_, replies_ and received_ with it under lock_, and changed_ wakes the
 * waiting calls. Only Run closes a game's socket; Drop and the destructor shut it down so that
 * Run's read ends.
 */
#include "TestHall.h"

#include "HallWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace hallproxy {

namespace {

// Lays out command, data length and data; the length leaves out the 8 header bytes, so 3 bytes of
// data make a block of 11.
std::vector<std::uint8_t> BlockOf(const HallMessage& message) {
    std::vector<std::uint8_t> block(8 + message.data.size());
    const auto length = static_cast<std::int32_t>(message.data.size());
    std::memcpy(block.data(), &message.command, 4);
    std::memcpy(block.data() + 4, &length, 4);
    if (!message.data.empty()) std::memcpy(block.data() + 8, message.data.data(), message.data.size());
    return block;
}

} // namespace

TestHall::TestHall() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one; getsockname then reads it back for Port().
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listener_ >= 0) ::close(listener_);
        throw std::runtime_error("the test hall could not listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, once the listener and port are ready.
    thread_ = std::thread([this] { Run(); });
}

TestHall::~TestHall() {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
        if (peer_ >= 0) ::shutdown(peer_, SHUT_RDWR);
    }
    ::shutdown(listener_, SHUT_RDWR);
    // Both shutdowns come first, as they wake the thread from its read or accept; the listener is
    // closed only when the thread no longer uses it.
    thread_.join();
    ::close(listener_);
}

void TestHall::AnswerNextWith(HallMessage reply) {
    const std::lock_guard<std::mutex> guard(lock_);
    // Replies queue in order, one for each received block, and unused ones carry over to the next
    // connection.
    replies_.push_back(std::move(reply));
}

bool TestHall::Push(const HallMessage& message) {
    const std::vector<std::uint8_t> block = BlockOf(message);
    // Held through the write, so a pushed block cannot mix with a scripted reply from Run.
    const std::lock_guard<std::mutex> guard(lock_);
    return peer_ >= 0 && WriteBlock(peer_, block.data(), static_cast<std::int32_t>(block.size()));
}

void TestHall::Drop() {
    const std::lock_guard<std::mutex> guard(lock_);
    // Returns before Run has noticed, so peer_ may stay set for a moment afterwards.
    if (peer_ >= 0) ::shutdown(peer_, SHUT_RDWR);
}

bool TestHall::WaitConnected(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> guard(lock_);
    return changed_.wait_for(guard, bound, [this] { return peer_ >= 0; });
}

bool TestHall::WaitReceived(std::size_t count, std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> guard(lock_);
    // Counts the blocks of all connections since construction, as received_ is not cleared.
    return changed_.wait_for(guard, bound, [this, count] { return received_.size() >= count; });
}

std::vector<std::vector<std::uint8_t>> TestHall::ReceivedBlocks() {
    const std::lock_guard<std::mutex> guard(lock_);
    return received_;
}

std::vector<HallMessage> TestHall::Received() {
    std::vector<HallMessage> messages;
    for (const auto& block : ReceivedBlocks()) {
        HallMessage message;
        // ReadBlock admits no block under 8 bytes, so the header is there to copy. The data is
        // whatever follows it; the stated data length is not compared.
        std::memcpy(&message.command, block.data(), 4);
        message.data.assign(block.begin() + 8, block.end());
        messages.push_back(std::move(message));
    }
    return messages;
}

void TestHall::Run() {
    for (;;) {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return;
        {
            const std::lock_guard<std::mutex> guard(lock_);
            // Catches a game accepted just as the destructor ran, when peer_ was not yet set and
            // could not be shut down.
            if (stopping_) {
                ::close(peer);
                return;
            }
            peer_ = peer;
        }
        changed_.notify_all();
        std::vector<std::uint8_t> block;
        while (ReadBlock(peer, block)) {
            const std::lock_guard<std::mutex> guard(lock_);
            // Recording and answering share one hold of the lock, so a test that WaitReceived lets
            // go finds the reply already written or failed.
            received_.push_back(block);
            if (!replies_.empty()) {
                const std::vector<std::uint8_t> reply = BlockOf(replies_.front());
                replies_.pop_front();
                (void)WriteBlock(peer, reply.data(), static_cast<std::int32_t>(reply.size()));
            }
            changed_.notify_all();
        }
        {
            const std::lock_guard<std::mutex> guard(lock_);
            ::close(peer);
            // Makes Push return false and WaitConnected wait for the next game.
            peer_ = -1;
        }
        changed_.notify_all();
    }
}

} // namespace hallproxy
