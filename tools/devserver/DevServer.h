#pragma once

#include "devserver/DevServerLogic.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace devserver {

// The development server on a loopback TCP port: one acceptor and its
// connections, all on one Asio context. The executable runs it until it is
// stopped; tests poll it from their own frame loop instead.
class DevServer {
public:
    struct Options {
        int port = 0;             // 0 picks a free port
        std::uint32_t seed = 1;   // keys, stage seeds
        bool verbose = false;     // one line per request (command and size only)
        bool echoVoice = false;   // voice packets come back to their sender (DevServerLogic)
        std::string samplePlayer; // the sample player's file; empty: none
    std::string accounts;     // the login fixture's file; empty: none
        std::string stages;       // the design data's stage table (stage.csv); empty: no stage rewards
        std::string dailyBonus;   // the daily-bonus table (dailybonus.csv); empty: every claim refused
        std::string payItems;     // the pay items (payitem.csv) a settled trade credits; empty: none
        std::string items;        // the design folder pricing items (weapon, runes, usenum .csv); empty: 53/54 refused
        std::string drops;        // the drop table (drop.csv) sizing the choose-one bundles; empty: every choice refused
        std::string masterFight;  // the replay file shown as the master fight; empty: no master fights
        // A connection holding part of a frame, or no whole frame since it
        // opened, for this long is closed.
        std::chrono::milliseconds idleTimeout = DevServerLogic::DefaultIdleTimeout;
        // Bytes queued for one connection beyond what its socket took; a
        // client that stops reading is dropped when they pass this.
        std::size_t maxQueuedBytes = DefaultMaxQueuedBytes;
    };
    static constexpr std::size_t DefaultMaxQueuedBytes = 8u << 20;
    // After a failed accept (no descriptor left, say) the next try waits this long.
    static constexpr std::chrono::milliseconds AcceptRetryDelay{50};

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads the sample player, if any, and binds 127.0.0.1; false (with the
    // reason in `error`) when either fails.
    bool Start(std::string& error);
    int Port() const;

    // Runs what is ready, closes overdue connections and returns: the
    // in-process form for tests.
    void Poll();
    // Serves until SIGINT or SIGTERM.
    void Run();

    DevServerLogic& Logic();
    // Bytes queued for all connections and not yet taken by their sockets.
    std::size_t QueuedBytes() const;
    std::size_t ConnectionCount() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace devserver
