#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace hallproxy {

// One message block as the hall sees it.
struct HallMessage {
    std::int32_t command = 0;
    std::vector<std::uint8_t> data;
    bool operator==(const HallMessage&) const = default;
};

// A development hall on a loopback port: it takes one game's connection,
// keeps every block the game sends and answers each with the next scripted
// reply, if any. Tests start it and pass Port() as the game's PROCPARA.
class TestHall {
public:
    TestHall();
    ~TestHall();
    TestHall(const TestHall&) = delete;
    TestHall& operator=(const TestHall&) = delete;

    int Port() const { return port_; }
    // The next message the game sends is answered with this one.
    void AnswerNextWith(HallMessage reply);
    // Sends a block to the connected game at once; false without one.
    bool Push(const HallMessage& message);
    // Closes the game's connection (the game sees it destroyed).
    void Drop();

    // Waits (at most `bound`, a guard against a broken peer) until the game
    // has connected, or until it has sent `count` blocks.
    bool WaitConnected(std::chrono::milliseconds bound = std::chrono::seconds(5));
    bool WaitReceived(std::size_t count, std::chrono::milliseconds bound = std::chrono::seconds(5));
    std::vector<HallMessage> Received();
    // The raw blocks as they came, header included.
    std::vector<std::vector<std::uint8_t>> ReceivedBlocks();

private:
    void Run();

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex lock_;
    std::condition_variable changed_;
    int peer_ = -1;
    bool stopping_ = false;
    std::deque<HallMessage> replies_;
    std::vector<std::vector<std::uint8_t>> received_;
};

} // namespace hallproxy
