/*
 * Answers HTTP GETs on the loopback address from files below a root folder, bending the answer
 * where a path has a script. A single handler records the request, copies the path's script, then
 * applies it in a fixed order: delay, hold, bare status, file lookup, and last the way the body is
 * sent. The mutex guards the maps and the release flag, which the handler shares with the calling
 * threads, while the totals are atomics. Once set, the release flag stays set, so later holds end
 * at once and trickles stop after their first byte.
 */
#include "devserver/DevContentServer.h"

#include "devserver/DevHttpListen.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace devserver {

namespace {

// A request path as a file under the root: relative segments of plain names only.
bool FileOf(const std::filesystem::path& root, const std::string& path, std::filesystem::path& file) {
    if (path.size() < 2 || path[0] != '/') return false;
    std::filesystem::path relative;
    std::size_t at = 1;
    // Running up to and including the path's size lets a trailing slash show up as an empty
    // segment: "/a/" gives "a", then "", and is refused.
    while (at <= path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(at, end - at);
        // A ".." would climb out of the folder, and Windows takes a backslash as a separator,
        // which would let one segment hold several.
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string::npos)
            return false;
        relative /= segment;
        at = end + 1;
    }
    file = root / relative;
    // Folders and missing files give false, which the handler turns into a 404.
    return std::filesystem::is_regular_file(file);
}

} // namespace

DevContentServer::DevContentServer(std::filesystem::path root) : root_(std::move(root)) {}

// The handler uses this object's maps and mutex, so the server has to end before they are
// destroyed.
DevContentServer::~DevContentServer() { Stop(); }

std::string DevContentServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void DevContentServer::SetScript(const std::string& path, Script script) {
    std::lock_guard lock(mutex_);
    scripts_[path] = script;
}

void DevContentServer::Release() {
    {
        // The flag changes under the mutex so that a waiter cannot test it, find it false and then
        // miss the notification before it sleeps.
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
}

int DevContentServer::GetCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
}

std::string DevContentServer::LastTarget(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = targets_.find(path);
    return found == targets_.end() ? std::string() : found->second;
}

std::string DevContentServer::LastHeader(const std::string& path, const std::string& header) const {
    std::lock_guard lock(mutex_);
    // The name must be spelled in the case the client sent, as the map compares exactly. A header
    // the latest request lacked still gives the value of an earlier one.
    auto found = headers_.find(path + "\n" + header);
    return found == headers_.end() ? std::string() : found->second;
}

bool DevContentServer::Start(std::string& error) {
    server_ = std::make_unique<httplib::Server>();
    // One request per connection: a stop then never waits for an idle
    // keep-alive connection of a client to time out.
    server_->set_keep_alive_max_count(1);
    server_->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        // Counts the requests inside the handler and raises the peak. A failed exchange reloads
        // `most`, so the loop ends once the peak is at least `now`. Bodies sent by a content
        // provider go out after the handler returns and are not counted here.
        struct Running {
            DevContentServer& server;
            explicit Running(DevContentServer& s) : server(s) {
                const int now = ++server.running_;
                int most = server.mostAtOnce_.load();
                while (now > most && !server.mostAtOnce_.compare_exchange_weak(most, now)) {
                }
            }
            ~Running() { --server.running_; }
        } running(*this);
        ++total_;
        Script script;
        {
            // The script is copied out so that the lock is not held through the delay below, which
            // would block the other requests and the getters.
            std::lock_guard lock(mutex_);
            ++counts_[request.path];
            targets_[request.path] = request.target;
            for (const auto& [name, value] : request.headers) headers_[request.path + "\n" + name] = value;
            if (auto found = scripts_.find(request.path); found != scripts_.end()) script = found->second;
        }
        if (verbose) std::printf("content GET %s\n", request.target.c_str());
        // A plain sleep: Release does not cut it short.
        if (script.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
        if (script.hold) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return releasing_; });
            response.status = 503;
            return;
        }
        if (script.status != 0) {
            response.status = script.status;
            return;
        }
        std::filesystem::path file;
        if (!FileOf(root_, request.path, file)) {
            response.status = 404;
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Padding comes before the choice of transfer, so it is part of the announced length: a
        // 100-byte file with 5 extra bytes announces 105.
        body.append(static_cast<std::size_t>(script.extraBytes), '\0');
        if (script.trickleMs > 0) {
            // The provider runs after this handler has returned, so it shares ownership of the
            // body instead of referring to a local.
            auto shared = std::make_shared<std::string>(std::move(body));
            const auto pause = std::chrono::milliseconds(script.trickleMs);
            response.set_content_provider(
                shared->size(), "application/octet-stream",
                [this, shared, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The first byte goes out without a pause, so 10 bytes at 50 ms take nine
                    // pauses, 450 ms.
                    if (offset > 0) {
                        // A release ends the trickle.
                        std::unique_lock lock(mutex_);
                        // Returning false makes httplib drop the transfer, and the client gets
                        // fewer bytes than announced.
                        if (released_.wait_for(lock, pause, [this] { return releasing_; })) return false;
                    }
                    sink.write(shared->data() + offset, 1);
                    return true;
                });
            return;
        }
        if (script.chunkedExtra) {
            auto shared = std::make_shared<std::string>(std::move(body));
            response.set_chunked_content_provider("application/octet-stream",
                                                  [shared](std::size_t offset, httplib::DataSink& sink) {
                                                      // The first call writes the whole body; the next one
                                                      // comes with the offset at its end and finishes the
                                                      // chunks. An empty body finishes at once.
                                                      if (offset < shared->size())
                                                          sink.write(shared->data() + offset, shared->size() - offset);
                                                      else
                                                          sink.done();
                                                      return true;
                                                  });
            return;
        }
        response.set_content(body, "application/octet-stream");
        // Only a body sent this way takes this status; the trickled and chunked branches have
        // returned before it.
        if (script.bodyStatus != 0) response.status = script.bodyStatus;
    });
    // Listening starts last, when the handler is already in place for the first request.
    return StartOnLoopback(server_, thread_, port_, error);
}

void DevContentServer::Stop() {
    if (!server_) return;
    // Held handlers wait on the release flag, so they must be let go before the server is stopped,
    // or stopping would wait on them.
    Release();
    StopOnLoopback(server_, thread_);
}

} // namespace devserver
