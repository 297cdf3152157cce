#pragma once

#include "devserver/DevServerLogic.h"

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
    };

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Reads the sample player, if any, and binds 127.0.0.1; false (with the
    // reason in `error`) when either fails.
    bool Start(std::string& error);
    int Port() const;

    // Runs what is ready and returns: the in-process form for tests.
    void Poll();
    // Serves until SIGINT or SIGTERM.
    void Run();

    DevServerLogic& Logic();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace devserver
