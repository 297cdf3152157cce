/*
 * Keeps a table of assets by path and gives callers a shared request for a path, filled from a
 * cached bundle or from the built-in resources. Loads look in the table first: a known entry
 * reuses its request, a Downloaded one without a request opens its bundle, and an unknown path
 * becomes a Resource entry. Background loads are tasks that Update steps, so they finish only
 * while it keeps being called. Awake must run before cached files are touched, since it sets the
 * folder that their names are appended to. The unload pass later takes requests back from idle
 * entries.
 */
#include "assets/QxAssetManager.h"

#include "core/Log.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Time.h"
#include "engine/system/DataFolder.h"
#include "engine/web/WebRequest.h"

#include <future>
#include <system_error>

namespace game {

namespace {

bool IsRefusedPath(std::string_view path) { return path.starts_with("Assets/"); }

// Unsigned subtraction wraps, so the signed result stays right when the counter passes zero: later
// 5 and earlier 0xFFFFFFFB give 10.
int TickDifference(std::uint32_t later, std::uint32_t earlier) {
    return static_cast<int>(static_cast<std::int32_t>(later - earlier));
}

// The bundle among the built-in resources that a resource path names, if any.
std::string ResourceBundleFile(std::string_view path) { return std::string(path) + ".bundle"; }

std::shared_ptr<engine::BundleReader> OpenBundleFile(const std::filesystem::path& file, std::string* error) {
    auto bundle = std::make_shared<engine::BundleReader>();
    if (!bundle->Open(file, error)) return nullptr;
    return bundle;
}

} // namespace

void QxAssetManager::Awake() {
    const std::filesystem::path folder = engine::DataFolder::PersistentDataPath() / "ufc";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("[QxAssetManager] cannot make the cache folder {0}: {1}", folder.string(), error.message());
    // Storage names are appended directly to this string, so it must end in a slash. It is set
    // even when the folder could not be made.
    _assetPath = folder.string() + "/";
}

void QxAssetManager::Update() {
    // Transfers advance before the tasks, so a task polling a transfer sees this frame's progress.
    engine::WebRequest::StepAll();
    _worker.Update();
}

std::optional<std::string> QxAssetManager::GetAssetName(std::string_view path) {
    if (!path.starts_with("asset/")) return std::nullopt;
    // Keeps what follows the last slash: "asset/ui/icon" gives "icon". The prefix test ensures
    // there is a slash to find.
    return std::string(path.substr(path.rfind('/') + 1));
}

const QxAssetData* QxAssetManager::FindEntry(std::string_view path) const {
    auto found = _assetList.find(path);
    return found == _assetList.end() ? nullptr : &found->second;
}

QxAssetRequestPtr QxAssetManager::AddResource(std::string_view path, ResourceLoader loader) {
    QxAssetData entry;
    entry.Name = std::string(path);
    entry.state = eAssetState::Resource;
    entry.requestObj = std::make_shared<QxAssetRequest>();
    // Taken before the entry is moved into the table; the entry and the caller then share one
    // request.
    QxAssetRequestPtr request = entry.requestObj;
    _assetList.insert_or_assign(entry.Name, std::move(entry));

    engine::ResourceStore& store = engine::ResourceStore::Shared();
    const std::string bundleFile = ResourceBundleFile(path);
    if (engine::ResourceStore::CheckPath(bundleFile).empty() && store.Exists(bundleFile)) {
        std::string error;
        auto bundle = OpenBundleFile(store.Root() / bundleFile, &error);
        if (!bundle) Log::Error("[QxAssetManager] {0}", error);
        // A bundle that exists but does not open is logged and the request still finishes; the
        // plain loader is not tried instead.
        request->SetResponse(LoadAllObjects(bundle));
    } else {
        request->SetResponse(loader(path));
    }
    return request;
}

std::shared_ptr<engine::BundleReader> QxAssetManager::OpenCached(const QxAssetData& entry) const {
    std::string error;
    auto bundle = OpenBundleFile(_assetPath + entry.Storage, &error);
    if (!bundle) Log::Error("[QxAssetManager] {0}", error);
    return bundle;
}

QxAssetRequestPtr QxAssetManager::LoadAsync(std::string_view path, ResourceLoader loader) {
    if (auto found = _assetList.find(path); found != _assetList.end()) {
        QxAssetData& entry = found->second;
        if (entry.requestObj) return entry.requestObj;
        // An indexed bundle that is not in the cache gives no request, and does not fall through
        // to the built-in resources.
        if (entry.state != eAssetState::Downloaded) return nullptr;
        entry.requestObj = std::make_shared<QxAssetRequest>();
        _worker + RoutinePtr(_LoadFromBundle(entry.Name, entry.requestObj));
        return entry.requestObj;
    }
    if (IsRefusedPath(path)) return nullptr;
    return AddResource(path, loader);
}

QxAssetRequestPtr QxAssetManager::LoadNow(std::string_view path, ResourceLoader loader) {
    if (auto found = _assetList.find(path); found != _assetList.end()) {
        QxAssetData& entry = found->second;
        // A request still pending belongs to a background load; opening the bundle here as well
        // would load it twice.
        if (entry.requestObj) return entry.requestObj->isDone() ? entry.requestObj : nullptr;
        if (entry.state != eAssetState::Downloaded) return nullptr;
        entry.requestObj = std::make_shared<QxAssetRequest>();
        entry.assetBundle = OpenCached(entry);
        entry.requestObj->SetResponse(LoadAllObjects(entry.assetBundle));
        return entry.requestObj;
    }
    if (IsRefusedPath(path)) return nullptr;
    return AddResource(path, loader);
}

void QxAssetManager::SetTtl(std::string_view path, int ttlSeconds) {
    // Stored in milliseconds, the unit UnloadAssets compares tick differences with: 60 seconds
    // become 60000.
    if (auto found = _assetList.find(path); found != _assetList.end()) found->second.ttl = ttlSeconds * 1000;
}

// Name and request are held by value, because the table entry can be replaced or erased while the
// task is suspended.
Task QxAssetManager::_LoadFromBundle(std::string name, QxAssetRequestPtr request) {
    while (_workerCount >= MAX_WORKER_NUM) co_yield nullptr;
    // Nothing yields between the check above and this increment, so two waiting tasks cannot take
    // the same slot.
    ++_workerCount;
    std::string file;
    if (const QxAssetData* entry = FindEntry(name)) file = _assetPath + entry->Storage;
    std::string error;
    // The thread writes to this frame's error string. It is declared before the future, so it
    // outlives the thread even if the frame is destroyed early: the future's destructor waits.
    std::future<std::shared_ptr<engine::BundleReader>> opening =
        std::async(std::launch::async, [file, &error] { return OpenBundleFile(file, &error); });
    while (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield nullptr;
    std::shared_ptr<engine::BundleReader> bundle = opening.get();
    if (!bundle) Log::Error("[QxAssetManager] {0}", error);
    // The entry may have been merged away meanwhile; it keeps the bundle only
    // while it still has this load.
    if (auto found = _assetList.find(name); found != _assetList.end() && found->second.requestObj == request)
        found->second.assetBundle = bundle;
    // Runs even when the bundle failed to open, since callers polling isDone would otherwise wait
    // forever.
    request->SetResponse(LoadAllObjects(bundle));
    --_workerCount;
}

void QxAssetManager::UnloadAssets() {
    const std::uint32_t now = engine::Time::TickCount();
    for (auto it = _assetList.begin(); it != _assetList.end();) {
        QxAssetData& entry = it->second;
        // With a time to live of 60000 and a timestamp of 10000, the entry becomes idle at tick
        // 70000. A pending load is never idle.
        const bool idle = entry.isDone() &&
                          ((entry.Flag & 1) != 0 || TickDifference(now, entry.requestObj->timestamp()) >= entry.ttl);
        if (idle && entry.state == eAssetState::Downloaded) {
            // The objects already taken from the bundle keep what they need of it.
            entry.requestObj.reset();
            // The entry itself stays Downloaded, so the next load simply opens the cached file
            // again.
            entry.assetBundle.reset();
        } else if (idle && entry.state == eAssetState::Resource) {
            // erase returns the next position, so the increment below must be skipped.
            it = _assetList.erase(it);
            continue;
        }
        ++it;
    }
    engine::ResourceStore::Shared().ClearCache();
}

void QxAssetManager::ForgetDownload(std::string_view path) {
    auto found = _assetList.find(path);
    if (found == _assetList.end() || found->second.state != eAssetState::Downloaded) return;
    QxAssetData& entry = found->second;
    entry.state = eAssetState::Unchecked;
    // A background load still running no longer matches the entry's request and so will not attach
    // its bundle here.
    entry.requestObj.reset();
    entry.assetBundle.reset();
    std::error_code ignored;
    std::filesystem::remove(_assetPath + entry.Storage, ignored);
}

void QxAssetManager::DeleteAssets() {
    std::error_code error;
    // The trailing slash makes parent_path yield the cache folder itself, not the folder above it.
    const std::filesystem::path folder = std::filesystem::path(_assetPath).parent_path();
    std::filesystem::remove_all(folder, error);
    if (error) Log::Error("[QxAssetManager] cannot delete the cache folder {0}: {1}", folder.string(), error.message());
    std::filesystem::create_directories(folder, error);
}

} // namespace game
