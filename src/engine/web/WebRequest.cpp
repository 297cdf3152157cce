/*
 * Runs HTTP transfers on one libcurl multi handle, without a thread of its own. Start builds an
 * easy handle, points its callbacks at the request and lists the request as running; bytes then
 * move when StepAll calls curl_multi_perform, which calls Write and Header back from inside.
 * StepAll next collects the ended transfers, and last applies the time limits to those left. The
 * running list and libcurl hold raw pointers, so a request has to come off both before it is
 * destroyed, which its destructor sees to through Detach.
 */
#include "engine/web/WebRequest.h"

#include "engine/core/Time.h"
#include "engine/system/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

// The one multi handle of the process and the requests on it.
struct Driver {
    CURLM* multi = nullptr;
    std::vector<WebRequest*> running;

    Driver() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Driver() {
        if (multi) curl_multi_cleanup(multi);
    }
};

Driver& TheDriver() {
    // Never destroyed: requests held by other long-lived objects (a service
    // channel's pending exchange, say) detach from it during the process's
    // exit, in whatever order those objects go.
    static Driver* const driver = new Driver;
    return *driver;
}

double& DefaultDeadlineSetting() {
    static double seconds = WebRequest::DefaultDeadlineSeconds;
    return seconds;
}

} // namespace

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string postBody;  // libcurl reads it while the transfer runs
    bool refused = false;

    // The easy handle goes first, because it refers to the header list until it is cleaned up.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // libcurl's body callback, run inside curl_multi_perform. Returning anything but the byte
    // count it was given makes libcurl fail the transfer, so a block that is not wanted (a 404's
    // page, say) is counted and dropped by returning n.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const size_t n = size * count;
        request->lastActivity_ = Time::RealtimeSinceStartup();
        if (!request->started_) {
            request->started_ = true;
            // The headers are complete once body bytes come, so the status can be read here. It
            // has to be read before hasBody is asked, which decides by it whether the handler gets
            // anything.
            curl_easy_getinfo(request->transfer_->easy, CURLINFO_RESPONSE_CODE, &request->responseCode_);
            curl_off_t length = -1;
            curl_easy_getinfo(request->transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            if (request->hasBody() && length >= 0 && request->handler_)
                request->handler_->ReceiveContentLength(static_cast<std::uint64_t>(length));
        }
        request->received_ += n;
        if (!request->hasBody() || request->handler_ == nullptr) return n;
        if (!request->handler_->ReceiveData({reinterpret_cast<const std::uint8_t*>(data), n})) {
            request->transfer_->refused = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        return n;
    }
    // Headers count as activity for the stall time-out but not as received bytes, so they do not
    // open the low-speed window.
    static size_t Header(char*, size_t size, size_t count, void* user) {
        static_cast<WebRequest*>(user)->lastActivity_ = Time::RealtimeSinceStartup();
        return size * count;
    }
};

double WebRequest::DefaultDeadline() { return DefaultDeadlineSetting(); }

// Zero, negative and NaN values all become 0, which means no deadline. Start copies the setting,
// so requests already running keep theirs.
void WebRequest::SetDefaultDeadline(double seconds) { DefaultDeadlineSetting() = seconds > 0.0 ? seconds : 0.0; }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, DownloadHandler* handler,
                                            const std::vector<std::string>& headers) {
    return Start(url, nullptr, std::string(), handler, headers);
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, std::string body, DownloadHandler* handler,
                                                 const std::vector<std::string>& headers) {
    return Start(url, &body, "application/x-www-form-urlencoded", handler, headers);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body, const std::string& contentType,
                                             DownloadHandler* handler, const std::vector<std::string>& headers) {
    return Start(url, &body, contentType, handler, headers);
}

std::shared_ptr<WebRequest> WebRequest::Start(const std::string& url, const std::string* postBody,
                                              const std::string& contentType, DownloadHandler* handler,
                                              const std::vector<std::string>& headers) {
    Driver& driver = TheDriver();
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->url_ = url;
    request->handler_ = handler;
    request->lastActivity_ = Time::RealtimeSinceStartup();
    request->startTime_ = request->lastActivity_;
    request->deadline_ = DefaultDeadline();
    request->transfer_ = std::make_unique<Transfer>();
    Transfer& transfer = *request->transfer_;
    transfer.easy = curl_easy_init();
    if (driver.multi == nullptr || transfer.easy == nullptr) {
        request->Finish("the web client cannot start");
        return request;
    }
    for (const std::string& line : headers) transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    if (postBody) {
        // libcurl keeps only the pointer given to CURLOPT_POSTFIELDS, and the caller's string may
        // end with the call. This copy lives as long as the easy handle and must not change while
        // the transfer runs.
        transfer.postBody = *postBody;
        const std::string type = "Content-Type: " + contentType;
        transfer.headers = curl_slist_append(transfer.headers, type.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Set after the content type was appended, since appending to an empty list changes the head
    // pointer.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(driver.multi, easy) != CURLM_OK) {
        request->Finish("the web client cannot start the transfer");
        return request;
    }
    // Listed only after libcurl accepted the handle. Nothing here keeps the request alive: when
    // the last shared_ptr to it is dropped, the transfer ends with it.
    driver.running.push_back(request.get());
    return request;
}

void WebRequest::StepAll() {
    Driver& driver = TheDriver();
    if (driver.multi == nullptr || driver.running.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(driver.multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(driver.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        if (request == nullptr) continue;
        // Copied before Finish, which removes the handle from the multi handle and so invalidates
        // the message.
        const CURLcode code = message->data.result;
        // An empty body may not reach Write at all, so the status is read again here.
        curl_easy_getinfo(request->transfer_->easy, CURLINFO_RESPONSE_CODE, &request->responseCode_);
        std::string error;
        if (request->transfer_->refused) {
            error = "the transfer was refused by its receiver";
        } else if (code != CURLE_OK) {
            error = request->transfer_->errorText[0] ? request->transfer_->errorText : curl_easy_strerror(code);
        }
        // An empty error means the transfer itself worked. A 404 ends here done and without a
        // network error; callers tell it by the status.
        request->Finish(std::move(error));
    }
    // Transfers that went silent, or that outlived their deadline.
    const double now = Time::RealtimeSinceStartup();
    // A copy, because Finish erases from driver.running during the loop.
    const std::vector<WebRequest*> running = driver.running;
    for (WebRequest* request : running) {
        if (now - request->lastActivity_ > request->stallTimeout_) {
            request->Finish("no data for " + std::to_string(int(request->stallTimeout_)) + " s");
        } else if (request->deadline_ > 0.0 && now - request->startTime_ > request->deadline_) {
            request->Finish("not done within its " + std::to_string(static_cast<long long>(request->deadline_)) +
                            " s (" + std::to_string(request->received_) + " bytes came)");
        } else if (request->received_ > 0 && !request->measuring_) {
            // The window opens at the first step that sees body bytes. The bytes already in are
            // its baseline and do not count towards its speed.
            request->measuring_ = true;
            request->windowStart_ = now;
            request->windowBytes_ = request->received_;
        } else if (request->measuring_ && now - request->windowStart_ >= LowSpeedTime) {
            const std::uint64_t came = request->received_ - request->windowBytes_;
            // With a limit of 100 bytes a second over 30 s the bar is 3000 bytes: 2999 in the
            // window end the transfer, 3000 open a new window.
            if (came < LowSpeedLimit * static_cast<std::uint64_t>(LowSpeedTime)) {
                request->Finish("slower than " + std::to_string(LowSpeedLimit) + " bytes a second for " +
                                std::to_string(static_cast<int>(LowSpeedTime)) + " s (" +
                                std::to_string(request->received_) + " bytes came)");
            } else {
                request->windowStart_ = now;
                request->windowBytes_ = request->received_;
            }
        }
    }
}

std::size_t WebRequest::RunningCount() { return TheDriver().running.size(); }

// Can be repeated: a request that is not listed returns early. Finish, Abort and the destructor
// all rely on that.
void WebRequest::Detach() {
    Driver& driver = TheDriver();
    auto found = std::find(driver.running.begin(), driver.running.end(), this);
    if (found == driver.running.end()) return;
    driver.running.erase(found);
    if (transfer_ && transfer_->easy) curl_multi_remove_handle(driver.multi, transfer_->easy);
}

void WebRequest::Finish(std::string error) {
    Detach();
    error_ = std::move(error);
    done_ = true;
}

void WebRequest::Abort() {
    if (done_) return;
    // Asked before Detach, which would make the answer false. A request aborted twice keeps its
    // first error, and done_ stays false.
    const bool wasRunning = std::find(TheDriver().running.begin(), TheDriver().running.end(), this) !=
                            TheDriver().running.end();
    Detach();
    if (wasRunning && error_.empty()) error_ = "aborted";
}

WebRequest::~WebRequest() { Detach(); }

} // namespace engine
