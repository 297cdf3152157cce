#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Where a web request puts what it receives, as it arrives: first the
// announced length (when the server announces one), then each block.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    virtual void ReceiveContentLength(std::uint64_t length) {}
    // False refuses the block: the transfer stops with an error.
    virtual bool ReceiveData(std::span<const std::uint8_t> block) = 0;
};

// A plain HTTP(S) GET whose body streams into a handler, on libcurl's multi
// interface. Nothing runs on a thread of its own: StepAll moves every
// transfer on, and whoever waits for requests calls it once per frame
// (calling it again in the same frame does no harm). Only http and https
// addresses are fetched, redirects are not followed and TLS peers and host
// names are verified.
//
// A transfer that receives nothing for StallTimeout seconds of the engine's
// real time (engine::Time) ends with a transport error, and so does one that
// is still running at its deadline: a peer that sends a byte every 20 s
// never stalls, but it cannot hold a transfer for ever. Once its body has
// begun, a transfer that receives fewer than LowSpeedLimit bytes a second
// over LowSpeedTime seconds also ends (libcurl's low-speed limit, on the
// engine's clock): a trickle ends within LowSpeedTime, not at the deadline.
// The wait for the first byte of the body is the stall time-out's alone,
// so a peer that answers once a person has decided still may. Only the body of a
// 200 response reaches the handler: a redirect's or a partial answer's body
// is not what was asked for.
class WebRequest {
public:
    static constexpr double StallTimeout = 30.0;
    static constexpr double LowSpeedTime = 30.0;
    static constexpr std::uint64_t LowSpeedLimit = 100;
    // The deadline a transfer starts with, in seconds from its start; a
    // setting (0: none). Transfers whose size is known set their own.
    static constexpr double DefaultDeadlineSeconds = 120.0;
    static double DefaultDeadline();
    static void SetDefaultDeadline(double seconds);

    // Starts a GET of `url`; `headers` are "Name: value" lines. The handler
    // is not owned and must outlive the request (or its Abort).
    static std::shared_ptr<WebRequest> Get(const std::string& url, DownloadHandler* handler,
                                           const std::vector<std::string>& headers = {});
    // Starts a POST of a form-URL-encoded body (application/x-www-form-urlencoded);
    // otherwise as Get.
    static std::shared_ptr<WebRequest> PostForm(const std::string& url, std::string body, DownloadHandler* handler,
                                                const std::vector<std::string>& headers = {});
    // Starts a POST of `body` as `contentType` (e.g. "application/json");
    // otherwise as Get.
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body, const std::string& contentType,
                                            DownloadHandler* handler, const std::vector<std::string>& headers = {});
    // Moves every running transfer on without waiting.
    static void StepAll();
    // Transfers running now.
    static std::size_t RunningCount();

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // The transfer ended, successfully or with a transport error.
    bool isDone() const { return done_; }
    // The HTTP status, 0 before the response began.
    long responseCode() const { return responseCode_; }
    // The transport error (connection, time-out, refused block, abort); empty when none.
    const std::string& error() const { return error_; }
    bool isNetworkError() const { return !error_.empty(); }
    std::uint64_t downloadedBytes() const { return received_; }
    const std::string& url() const { return url_; }
    // The response is the body asked for (status 200, or any 2xx once
    // AcceptEverySuccess was called).
    bool hasBody() const { return responseCode_ == 200 || (everySuccess_ && responseCode_ >= 200 && responseCode_ < 300); }
    // The body of any 2xx response reaches the handler, not only a 200's: a
    // service whose answers are 201 (Created) or 202 (Accepted) bodies. Call
    // it before the next StepAll after the start.
    void AcceptEverySuccess() { everySuccess_ = true; }
    // Replaces the transfer's deadline: `seconds` from its start (0: none).
    void SetDeadline(double seconds) { deadline_ = seconds; }
    double deadline() const { return deadline_; }
    // Stops the transfer; it stays not done, with an error.
    void Abort();
    // How long this transfer may receive nothing before it fails (default
    // StallTimeout): a peer that answers only once a person has decided, such
    // as a store's purchase sheet, needs longer.
    // A transfer allowed to wait that long for a byte gets at least as long
    // in all.
    void SetStallTimeout(double seconds)
    {
        stallTimeout_ = seconds;
        if (deadline_ > 0.0 && deadline_ < seconds) deadline_ = seconds;
    }

private:
    struct Transfer;
    friend struct Transfer;
    WebRequest() = default;
    static std::shared_ptr<WebRequest> Start(const std::string& url, const std::string* postBody,
                                             const std::string& contentType, DownloadHandler* handler,
                                             const std::vector<std::string>& headers);
    void Finish(std::string error);
    void Detach();

    std::string url_;
    DownloadHandler* handler_ = nullptr;
    bool done_ = false;
    bool started_ = false;  // the first block arrived
    bool everySuccess_ = false;
    long responseCode_ = 0;
    std::string error_;
    std::uint64_t received_ = 0;
    double lastActivity_ = 0.0;
    double startTime_ = 0.0;
    double deadline_ = 0.0;
    double stallTimeout_ = StallTimeout;
    // The low-speed window: since when, and the bytes received before it.
    bool measuring_ = false;
    double windowStart_ = 0.0;
    std::uint64_t windowBytes_ = 0;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace engine
