// A content server that answers the bundle version index with 1 GiB of
// chunked bytes (no length announced): the client refuses the index at its
// cap with a logged reason, keeps none of it, and its resident set stays
// under 300 MiB (goal). The server is a process of its own, so the bytes it
// sends are never counted as the client's.
#include "ResidentSet.h"

#include "assets/QxAssetManager.h"
#include "core/Task.h"
#include "engine/core/Engine.h"
#include "engine/system/Log.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::QxAssetManager;

// Counts payload only, not the chunk framing: 1,073,741,824 bytes, which is 16,384 chunks of
// 65,536.
constexpr long long ServedBytes = 1LL << 30;

// send may take only part of the bytes, so the rest is offered again until none are left.
// MSG_NOSIGNAL makes a client's hang-up come back as false here instead of ending the process with
// SIGPIPE.
bool SendAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Answers every request on its socket with 200 and 1 GiB of zeros in 64 KiB
// chunks, until the client hangs up.
[[noreturn]] void ServeChunkedGiB(int listener) {
    const std::vector<char> chunk(64 * 1024, '\0');
    char head[32];
    // Chunked encoding gives each chunk's length in hexadecimal: 65,536 becomes "10000" and a line
    // break, 7 bytes in all.
    const int headSize = std::snprintf(head, sizeof head, "%zx\r\n", chunk.size());
    for (;;) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the request's headers, which may arrive split over
        // several reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n"
            "Connection: close\r\n\r\n";
        bool open = SendAll(client, answer.data(), answer.size());
        // A failed send clears `open`, so a client that hangs up early ends the loop and the
        // server goes back to accepting.
        for (long long sent = 0; open && sent < ServedBytes; sent += static_cast<long long>(chunk.size()))
            open = SendAll(client, head, static_cast<std::size_t>(headSize)) &&
                   SendAll(client, chunk.data(), chunk.size()) && SendAll(client, "\r\n", 2);
        // The empty chunk marks a complete body, so it is sent only when every chunk before it
        // went out.
        if (open) SendAll(client, "0\r\n\r\n", 5);
        ::close(client);
    }
}

// Forks a child that serves until it is killed; the parent keeps only its process id and port. A
// port of 0 means the server did not start.
class ChunkedServerProcess {
public:
    ChunkedServerProcess() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is left at 0 for bind, so the system picks a free one and getsockname reads it
        // back. Listening starts before the fork, so a client may connect before the child reaches
        // accept.
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 4) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        pid_ = ::fork();
        // The child never returns from this call, so it runs none of the benchmark's own code.
        if (pid_ == 0) ServeChunkedGiB(listener);
        ::close(listener);
        if (pid_ < 0) port_ = 0;
    }
    // The child's loop has no end of its own, hence the signal; waitpid then reaps it. The guard
    // matters because kill with -1 would signal every process it may reach.
    ~ChunkedServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// `host` is taken by value because the coroutine outlives the call that makes it. `finished`
// refers to the caller's variable, which must stay alive until the check ends.
game::Task coCheck(QxAssetManager& manager, std::string host, int patch, bool& finished) {
    co_yield manager.CheckAndDownloadObjects(std::move(host), patch);
    finished = true;
}

void AnIndexOfAGibibyteIsRefusedAtItsCap(benchmark::State& state) {
    char pattern[] = "/tmp/tactics-bench-index-XXXXXX";
    if (!::mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path data(pattern);
    ::setenv("TACTICS_DATA_DIR", data.c_str(), 1);
    // Forked before the engine exists, so the child carries no copy of it.
    ChunkedServerProcess server;
    if (server.Port() == 0) {
        state.SkipWithError("the chunked server did not start");
        return;
    }
    const std::string host = "http://127.0.0.1:" + std::to_string(server.Port()) + "/android/";
    bool refused = false;
    const auto listener = engine::Log::AddListener(engine::Log::Threads::MainThread,
                                                   [&refused](engine::LogType, const std::string& message) {
                                                       // The refusal is recognised by its log text alone,
                                                       // so rewording that message makes this benchmark
                                                       // report an error.
                                                       if (message.find("bytes it may hold; refused") != std::string::npos)
                                                           refused = true;
                                                   });
    engine::Engine engine;
    long peak = 0;
    for (auto _ : state) {
        // Cleared each time, so that an earlier refusal cannot pass for this one.
        refused = false;
        QxAssetManager& manager = *QxAssetManager::Instance();
        bool finished = false;
        manager.CoroutineWorker().AddParalleledTask(game::RoutinePtr(coCheck(manager, host, 1, finished)));
        auto last = std::chrono::steady_clock::now();
        int frame = 0;
        while (!finished) {
            ++frame;
            const auto now = std::chrono::steady_clock::now();
            engine.Frame(std::chrono::duration<double>(now - last).count());
            last = now;
            if (frame % 16 == 0) peak = std::max(peak, ResidentBytes());
        }
        // Catches the level at the end, and gives a run shorter than 16 frames its only sample.
        peak = std::max(peak, ResidentBytes());
        if (!refused || manager.EntryCount() != 0) {
            state.SkipWithError("the index was not refused at its cap");
            break;
        }
        state.PauseTiming();
        QxAssetManager::Untouch();
        engine.Frame(1.0 / 60.0);
        state.ResumeTiming();
    }
    // The listener writes to the local `refused`, so it must be gone before this function returns.
    engine::Log::RemoveListener(listener);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["rss_peak_MiB"] = double(peak) / 1048576.0;
    // Linux gives ru_maxrss in KiB. It is the high-water mark of the whole process so far, so it
    // can exceed the sampled peak.
    state.counters["max_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["served_GiB"] = 1;
    ::unsetenv("TACTICS_DATA_DIR");
    std::error_code ignored;
    fs::remove_all(data, ignored);
}
BENCHMARK(AnIndexOfAGibibyteIsRefusedAtItsCap)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
