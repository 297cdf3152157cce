#pragma once

#include "assets/QxAssetCodecs.h"
#include "assets/QxAssetData.h"
#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"
#include "core/SingletonBase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The one place through which the client obtains assets by path. Paths the
// bundle version index lists ("asset/...") live in bundles downloaded into
// the cache folder "<persistent data>/ufc"; any other path is a built-in
// resource, read through QxAssetCodec<T>. A path beginning "Assets/" is
// refused. Every entry has one shared request, made at its first load and
// dropped by the unload pass once the entry has been idle for its time to
// live.
//
// A built-in resource P for which the resources hold the bundle P + ".bundle"
// (the design bundles) loads as that bundle: its request has all its objects.
class QxAssetManager final : public SingletonBase<QxAssetManager> {
public:
    static constexpr int FORCE_DOWNLOAD_SIZE = 104857600;
    static constexpr int MAX_WORKER_NUM = 2;
    static constexpr std::string_view IndexStorage = "00000000000000000000000000000000";

    // Counters the download screen reads every frame.
    int filesDownloading = 0;
    int filesDownloaded = 0;
    std::int64_t bytesDownloading = 0;
    std::int64_t bytesDownloaded = 0;
    std::uint32_t timesDownloading = 0;
    bool forceDownload = false;

    // Settings of the content server's transfers. A download's deadline is
    // the web client's default plus its recorded size at the slowest rate a
    // download may keep; the bundle version index is refused beyond its
    // largest size (it is read whole, and a few thousand rows take far less).
    double downloadFloorBytesPerSecond = 16.0 * 1024.0;
    std::int64_t maxIndexBytes = 4 * 1024 * 1024;
    // The deadline of a download of `bytes` bytes, in seconds.
    double DownloadDeadline(std::int64_t bytes) const;

    // The entry's request, loading it when it has none: a bundle entry in the
    // cache loads in the background, a resource at once. None for "Assets/"
    // paths and for index entries whose bundle is not in the cache.
    template <class T>
    QxAssetRequestPtr LoadObjectAsync(std::string_view path) {
        return LoadAsync(path, &ResourceObject<T>);
    }
    // LoadObjectAsync, then the entry keeps its objects `ttlSeconds` after
    // their last use.
    template <class T>
    QxAssetRequestPtr PreloadObject(std::string_view path, int ttlSeconds) {
        QxAssetRequestPtr request = LoadObjectAsync<T>(path);
        SetTtl(path, ttlSeconds);
        return request;
    }
    // False (and no asset) while the load is not done; then true with the
    // object named `name` (any object of type T for an empty name), which
    // may be none.
    template <class T>
    bool TryLoadObject(std::shared_ptr<T>& asset, std::string_view path, std::string_view name = {}) {
        asset = nullptr;
        QxAssetRequestPtr request = LoadObjectAsync<T>(path);
        if (!request || !request->isDone()) return false;
        asset = request->GetAsset<T>(name);
        return true;
    }
    // At once: a bundle in the cache is opened on the spot. None while a
    // background load of the entry runs (it is not waited for).
    template <class T>
    std::shared_ptr<T> LoadObject(std::string_view path, std::string_view name = {}) {
        QxAssetRequestPtr request = LoadNow(path, &ResourceObject<T>);
        return request ? request->GetAsset<T>(name) : nullptr;
    }

    // A task: fetches the bundle version index of `patch` from `host` (the
    // content server's "android/" folder, ending in "/") unless the cached one
    // is as new, merges it into the table, checks the cache and downloads
    // what is missing or stale, at most two bundles at once. The counters
    // above follow it; a download of FORCE_DOWNLOAD_SIZE bytes or more waits
    // for `forceDownload`.
    Task CheckAndDownloadObjects(std::string host, int patch);

    // A downloaded bundle found unusable: its entry goes back to Unchecked,
    // loses its request and bundle, and its cached file is deleted, so that
    // the next check downloads it again.
    void ForgetDownload(std::string_view path);

    // Drops the requests of idle entries (those with Flag bit 0 at once),
    // unloads their bundles and forgets idle resources.
    void UnloadAssets();
    // Deletes the cache folder with everything in it and makes it again, empty.
    void DeleteAssets();
    // The last segment of a path beginning "asset/"; none for any other path.
    static std::optional<std::string> GetAssetName(std::string_view path);

    // The cache folder with a trailing "/".
    const std::string& AssetPath() const { return _assetPath; }
    // The entry of a path, or none (for tests and the download screen).
    const QxAssetData* FindEntry(std::string_view path) const;
    std::size_t EntryCount() const { return _assetList.size(); }
    QxCoroutineExecuter& CoroutineWorker() { return _worker; }

protected:
    void Awake() override;
    void Update() override;

private:
    using ResourceLoader = QxAssetObjectPtr (*)(std::string_view path);

    template <class T>
    static QxAssetObjectPtr ResourceObject(std::string_view path) {
        return QxAssetObject::Typed<T>(std::string(path), QxAssetCodec<T>::FromResource(path));
    }

    QxAssetRequestPtr LoadAsync(std::string_view path, ResourceLoader loader);
    QxAssetRequestPtr LoadNow(std::string_view path, ResourceLoader loader);
    // A new Resource entry for the path, loaded at once.
    QxAssetRequestPtr AddResource(std::string_view path, ResourceLoader loader);
    void SetTtl(std::string_view path, int ttlSeconds);
    // The cached bundle of an entry, opened now; none (logged) when it does not open.
    std::shared_ptr<engine::BundleReader> OpenCached(const QxAssetData& entry) const;
    Task _LoadFromBundle(std::string name, QxAssetRequestPtr request);
    Task _DownloadFromServer(std::string host, std::vector<std::string> downloads);
    // The cached index, or none (logged) when it is missing, damaged or refused.
    std::optional<QxBundleData> ReadIndex(const std::string& file) const;
    void MergeIndex(const QxBundleData& index, int localVersion);
    static bool IsLocalAreaNetwork();

    QxCoroutineExecuter _worker;
    int _workerCount = 0;
    std::map<std::string, QxAssetData, std::less<>> _assetList;
    std::string _assetPath;
};

} // namespace game
