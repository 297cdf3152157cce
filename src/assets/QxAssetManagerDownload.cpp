// The asset manager's side of the content server: the bundle version index,
// the cache check and the downloads.
#include "assets/QxAssetDownloadHandler.h"
#include "assets/QxAssetManager.h"
#include "assets/QxBundleIndex.h"

#include "core/Log.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace game {

namespace {

void DeleteFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Whether a finished (or given up) transfer failed; a transfer not done is aborted.
bool TransferFailed(engine::WebRequest& request) {
    // Only a 200 answer is the file: a redirect's or a partial answer's body is not.
    const bool failed = !request.isDone() || request.isNetworkError() || !request.hasBody();
    if (request.isDone() && !request.isNetworkError() && !request.hasBody())
        Log::Warn("[QxAssetManager] {0} answered with status {1}", request.url(), request.responseCode());
    if (!request.isDone()) request.Abort();
    return failed;
}

// Why a transfer failed, for the log line that names its address.
std::string FailureReason(const engine::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    if (request.responseCode() >= 400) return "HTTP status " + std::to_string(request.responseCode());
    if (!request.isDone()) return "the transfer was stopped";
    return "the file could not be kept";
}

} // namespace

double QxAssetManager::DownloadDeadline(std::int64_t bytes) const {
    const double base = engine::WebRequest::DefaultDeadline();
    if (base <= 0.0 || downloadFloorBytesPerSecond <= 0.0) return 0.0;
    return base + static_cast<double>(std::max<std::int64_t>(bytes, 0)) / downloadFloorBytesPerSecond;
}

bool QxAssetManager::IsLocalAreaNetwork() {
    // A desktop cannot tell a metered link from a local one: large downloads
    // always ask first.
    return false;
}

std::optional<QxBundleData> QxAssetManager::ReadIndex(const std::string& file) const {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    auto bundle = std::make_shared<engine::BundleReader>();
    std::string why;
    if (!bundle->Open(file, &why, static_cast<std::uint64_t>(std::max<std::int64_t>(maxIndexBytes, 0)))) {
        Log::Error("[QxAssetManager] the bundle version index {0}", why);
        return std::nullopt;
    }
    auto bytes = bundle->View(QxBundleIndex::RecordName, &why);
    if (!bytes) {
        Log::Error("[QxAssetManager] the bundle version index has no sound record: {0}", why);
        return std::nullopt;
    }
    auto index = QxBundleIndex::Parse(*bytes, why);
    if (!index) {
        Log::Error("[QxAssetManager] the bundle version index is refused: {0}", why);
        return std::nullopt;
    }
    return index;
}

Task QxAssetManager::CheckAndDownloadObjects(std::string host, int patch) {
    forceDownload = IsLocalAreaNetwork();
    timesDownloading = 0;
    bytesDownloading = 0;
    bytesDownloaded = 0;
    filesDownloading = 1;
    filesDownloaded = 0;

    const std::string indexPath = _assetPath + std::string(IndexStorage);
    std::optional<QxBundleData> index = ReadIndex(indexPath);
    const int localVersion = index ? QxBundleIndex::VersionOf(*index) : 0;
    // An index that cannot be read or trusted gives no version and goes.
    if (localVersion == 0) DeleteFile(indexPath);

    if (localVersion < patch) {
        QxAssetDownloadHandler handler(std::string(QxBundleIndex::RecordName), indexPath, 0);
        // The index's length is known to no one: its own cap bounds it.
        if (maxIndexBytes > 0) handler.SetLimit(maxIndexBytes - engine::BundleFormat::kCachePrefixSize);
        std::shared_ptr<engine::WebRequest> request =
            engine::WebRequest::Get(host + std::to_string(patch) + "/" + std::string(IndexStorage), &handler);
        while (!request->isDone() && !handler.isError()) co_yield nullptr;
        const bool failed = TransferFailed(*request);
        const std::string url = request->url();
        const std::string reason = FailureReason(*request);
        request.reset();
        handler.Done(failed);
        if (handler.isError()) {
            Log::Error("[QxAssetManager] fail to download {0} from {1}: {2}", QxBundleIndex::RecordName, url, reason);
            if (handler.isFatalError()) filesDownloaded = -1;
            co_return;
        }
        index = ReadIndex(indexPath);
        if (!index) {
            // Refused whole: nothing of it is merged, no file of the cache is touched but its own.
            DeleteFile(indexPath);
            co_return;
        }
    }

    MergeIndex(*index, localVersion);

    // Check the cache.
    std::vector<std::string> downloads;
    for (auto& [name, entry] : _assetList) {
        if (entry.state != eAssetState::Unchecked) continue;
        const std::string file = _assetPath + entry.Storage;
        if (localVersion >= entry.version) {
            // One look at the file in the usual cases (there at its length, or
            // missing); a file of another length is deleted.
            std::error_code error;
            const auto length = std::filesystem::file_size(file, error);
            // A file of the right length may still be damaged inside (its
            // recorded length, its magic, its directory): its headers and
            // directory are checked too, a few bytes of each file. The index
            // records no hash to check the whole against.
            std::string why;
            if (!error && length == static_cast<std::uintmax_t>(entry.Size)) {
                if (engine::BundleReader::Check(file, &why)) {
                    entry.state = eAssetState::Downloaded;
                    continue;
                }
                Log::Warn("[QxAssetManager] the cached {0} is damaged and is fetched again: {1}", name, why);
            }
            std::error_code ignored;
            if (!error || std::filesystem::exists(file, ignored)) DeleteFile(file);
        }
        downloads.push_back(name);
        bytesDownloading += entry.Size - engine::BundleFormat::kCachePrefixSize;
    }

    filesDownloading += static_cast<int>(downloads.size());
    filesDownloaded = 1;
    if (filesDownloading < 2) co_return;

    if (bytesDownloading > FORCE_DOWNLOAD_SIZE - 1)
        while (!forceDownload) co_yield nullptr;

    co_yield _DownloadFromServer(host, std::move(downloads));
}

void QxAssetManager::MergeIndex(const QxBundleData& index, int localVersion) {
    for (const QxBundleVersion& block : index.Bundles) {
        const int v = block.Version;
        for (QxAssetData row : block.Assets) {
            row.Name = "asset/" + row.Name;
            row.version = v;
            auto found = _assetList.find(row.Name);
            if (found != _assetList.end() && found->second.state == eAssetState::Downloaded) {
                if (found->second.version >= v) continue;
                // The objects already taken from the old bundle stay loaded.
                found->second.assetBundle.reset();
            }
            if (row.Size == 0) {
                const bool removed = found != _assetList.end();
                if (removed) _assetList.erase(found);
                if (removed || localVersion < v) DeleteFile(_assetPath + row.Storage);
                continue;
            }
            row.Size += engine::BundleFormat::kCachePrefixSize;
            row.state = eAssetState::Unchecked;
            _assetList.insert_or_assign(row.Name, std::move(row));
        }
    }
}

Task QxAssetManager::_DownloadFromServer(std::string host, std::vector<std::string> downloads) {
    timesDownloading = (engine::Time::TickCount() - 1) | 1u;
    struct Running {
        std::unique_ptr<QxAssetDownloadHandler> handler;
        std::shared_ptr<engine::WebRequest> request;
    };
    std::vector<Running> running;
    std::int64_t completed = 0;

    for (;;) {
        while (running.size() < static_cast<std::size_t>(MAX_WORKER_NUM) && !downloads.empty()) {
            const std::string name = std::move(downloads.back());
            downloads.pop_back();
            auto found = _assetList.find(name);
            if (found == _assetList.end()) continue;
            const QxAssetData& entry = found->second;
            Running next;
            next.handler = std::make_unique<QxAssetDownloadHandler>(
                entry.Name, _assetPath + entry.Storage, entry.Size - engine::BundleFormat::kCachePrefixSize);
            next.request = engine::WebRequest::Get(host + std::to_string(entry.version) + "/" + entry.Storage,
                                                   next.handler.get());
            next.request->SetDeadline(DownloadDeadline(entry.Size));
            running.push_back(std::move(next));
        }
        if (running.empty()) co_return;

        std::size_t finished = running.size();
        for (;;) {
            for (std::size_t i = 0; i < running.size(); ++i) {
                if (running[i].request->isDone() || running[i].handler->isError()) {
                    finished = i;
                    break;
                }
            }
            if (finished < running.size()) break;
            bytesDownloaded = completed;
            for (const Running& r : running) bytesDownloaded += r.handler->bytesReceived();
            co_yield nullptr;
        }

        Running done = std::move(running[finished]);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(finished));
        const bool failed = TransferFailed(*done.request);
        const std::string url = done.request->url();
        const std::string reason = FailureReason(*done.request);
        done.request.reset();
        done.handler->Done(failed);
        if (!done.handler->isError()) {
            // Whole but unreadable is a failed download too: it is not kept.
            const auto found = _assetList.find(done.handler->ToString());
            std::string why;
            if (found != _assetList.end() && !engine::BundleReader::Check(_assetPath + found->second.Storage, &why)) {
                Log::Error("[QxAssetManager] the download of {0} does not open; it is not kept: {1}",
                           done.handler->ToString(), why);
                DeleteFile(_assetPath + found->second.Storage);
                done.handler->Done(true);
            }
        }
        if (!done.handler->isError()) {
            ++filesDownloaded;
            completed += done.handler->bytesReceived();
            bytesDownloaded = completed;
            if (auto found = _assetList.find(done.handler->ToString()); found != _assetList.end())
                found->second.state = eAssetState::Downloaded;
            continue;
        }
        Log::Error("[QxAssetManager] fail to download {0} from {1}: {2}", done.handler->ToString(), url, reason);
        timesDownloading = 0;
        if (done.handler->isFatalError()) filesDownloaded = -1;
        downloads.clear();
        for (Running& other : running) {
            other.request->Abort();
            other.request.reset();
            other.handler->Done(true);
        }
        co_return;
    }
}

} // namespace game
