#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace devserver {

// Binds a free port of 127.0.0.1 and answers on `thread`; returns the port,
// or 0 (and starts nothing) when none could be bound. It returns once the
// server listens, so that a stop right after the start cannot miss it.
inline int ListenOnLoopback(httplib::Server& server, std::thread& thread) {
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return 0;
    thread = std::thread([&server] { server.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port;
}

// Starts `server` as ListenOnLoopback does, its port in `port`; when no port
// could be bound, drops the server and says so in `error`.
inline bool StartOnLoopback(std::unique_ptr<httplib::Server>& server, std::thread& thread, int& port,
                            std::string& error) {
    port = ListenOnLoopback(*server, thread);
    if (port > 0) return true;
    error = "cannot bind a port on 127.0.0.1";
    server.reset();
    return false;
}

// Stops a server StartOnLoopback started, once its thread has ended.
inline void StopOnLoopback(std::unique_ptr<httplib::Server>& server, std::thread& thread) {
    server->stop();
    if (thread.joinable()) thread.join();
    server.reset();
}

// 32 hexadecimal digits from the system's random source (auth codes, tokens).
inline std::string FreshHexCode() {
    static constexpr std::array<char, 16> Digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::random_device device;
    std::string code;
    while (code.size() < 32) {
        std::uint32_t bits = device();
        for (int i = 0; i < 8; ++i, bits >>= 4) code.push_back(Digits[bits & 0xF]);
    }
    return code;
}

} // namespace devserver
