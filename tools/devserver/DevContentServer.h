#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

// The content server of the development server: plain HTTP GETs of the
// files under a folder, on 127.0.0.1, answered on a thread of its own. Tests
// script misbehaviour per path to see how the client copes.
class DevContentServer {
public:
    // How the file at a path is answered instead of plainly.
    struct Script {
        int status = 0;            // not 0: this status, no body
        int extraBytes = 0;        // served (and announced) this many bytes longer
        bool chunkedExtra = false; // the extra bytes go out chunked, without a length
        bool hold = false;         // the response never comes (until Release or Stop)
        int delayMs = 0;           // the answer waits this long
        int bodyStatus = 0;        // not 0: the file's body, under this status (a 206 or 302)
        int trickleMs = 0;         // not 0: the body goes out a byte at a time, this long apart
    };

    explicit DevContentServer(std::filesystem::path root);
    ~DevContentServer();
    DevContentServer(const DevContentServer&) = delete;
    DevContentServer& operator=(const DevContentServer&) = delete;

    // Listens on a free port of 127.0.0.1 and answers on its own thread.
    bool Start(std::string& error);
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

    // Scripts a path ("/android/12/abc"); an empty script serves it plainly again.
    void SetScript(const std::string& path, Script script);
    // Lets held responses end (with a 503).
    void Release();

    // GETs answered or being answered, by path, and the most seen at once.
    int GetCount(const std::string& path) const;
    int TotalGets() const { return total_.load(); }
    int MostAtOnce() const { return mostAtOnce_.load(); }
    // The last request target (path and query) seen for a path.
    std::string LastTarget(const std::string& path) const;
    // The last value of a request header seen for a path.
    std::string LastHeader(const std::string& path, const std::string& header) const;

    bool verbose = false;

private:
    std::filesystem::path root_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
    std::map<std::string, Script> scripts_;
    std::map<std::string, int> counts_;
    std::map<std::string, std::string> headers_;
    std::map<std::string, std::string> targets_;
    std::atomic<int> total_{0};
    std::atomic<int> running_{0};
    std::atomic<int> mostAtOnce_{0};
};

} // namespace devserver
