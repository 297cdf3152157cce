/*
 * Turns a relative path into the bytes of a file under the root and keeps recent files in memory.
 * Load asks the cache first; on a miss Resolve checks the path's text and then where it leads on
 * disk, and the bytes read go to Remember. cache_, ages_ and cachedBytes_ describe the same set of
 * files and must change together. A cached file is not compared with the disk again until it is
 * evicted or the cache is cleared.
 */
#include "engine/core/ResourceStore.h"

#include "engine/system/Log.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Whether `path` lies inside `root` (both made absolute and free of links
// as far as they exist).
bool IsInside(const fs::path& root, const fs::path& path) {
    std::error_code error;
    const fs::path base = fs::weakly_canonical(root, error);
    if (error) return false;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) return false;
    // Compared segment by segment: as plain text, "/data/res" would also be a prefix of
    // "/data/resources/x".
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty() && std::next(b) == base.end()) break;  // a trailing separator
        if (t == target.end() || *b != *t) return false;
    }
    return true;
}

} // namespace

ResourceStore::ResourceStore(fs::path root) : root_(std::move(root)) {}

ResourceStore& ResourceStore::Shared() {
    static ResourceStore shared(DefaultRoot());
    return shared;
}

fs::path ResourceStore::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("TACTICS_RESOURCES"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error) / "resources";
    // The first parent drops the file name, the second the folder: /opt/game/bin/app gives
    // /opt/game/resources.
    return executable.parent_path().parent_path() / "resources";
}

void ResourceStore::SetRoot(fs::path root) {
    root_ = std::move(root);
    // Cache keys are relative paths, so old entries would otherwise be served as files of the new
    // root.
    ClearCache();
}

std::string ResourceStore::CheckPath(std::string_view path) {
    if (path.empty()) return "the resource path is empty";
    if (path.find('\0') != std::string_view::npos) return "the resource path holds a NUL byte";
    if (path.find('\\') != std::string_view::npos) return "resource paths use '/' as separator, not '\\'";
    if (path.front() == '/' || (path.size() >= 2 && path[1] == ':')) return "the resource path is absolute";
    std::string_view rest = path;
    while (true) {
        const std::size_t slash = rest.find('/');
        // On the last segment `slash` is npos and substr takes all that remains. For "ui/" the
        // second round sees an empty rest, so a trailing slash is refused.
        const std::string_view segment = rest.substr(0, slash);
        if (segment.empty()) return "the resource path has an empty segment";
        if (segment == "." || segment == "..") return "the resource path holds a '.' or '..' segment";
        if (slash == std::string_view::npos) return {};
        rest.remove_prefix(slash + 1);
    }
}

fs::path ResourceStore::Resolve(std::string_view path, std::string& error) const {
    if (std::string why = CheckPath(path); !why.empty()) {
        error = fmt::format("resource '{}' refused: {}", path, why);
        Log::Warning(error);
        return {};
    }
    // Joined only after CheckPath, because appending an absolute path would replace the root
    // altogether.
    fs::path full = root_ / fs::path(std::string(path));
    // The text can be acceptable while a link inside the folder still points elsewhere.
    if (!IsInside(root_, full)) {
        error = fmt::format("resource '{}' refused: it leads outside the resource folder {}", path, root_.string());
        Log::Warning(error);
        return {};
    }
    return full;
}

// A cached path answers without touching the disk, and its age stays as it was. A refused path is
// logged here just as in Load.
bool ResourceStore::Exists(std::string_view path) const {
    if (cache_.find(path) != cache_.end()) return true;
    std::string error;
    const fs::path full = Resolve(path, error);
    std::error_code ignored;
    return !full.empty() && fs::is_regular_file(full, ignored);
}

ResourceData ResourceStore::Load(std::string_view path) {
    if (auto cached = cache_.find(path); cached != cache_.end()) {
        // splice moves the list node itself, so the iterator stored in the cache entry stays
        // valid.
        ages_.splice(ages_.begin(), ages_, cached->second.age);
        return ResourceData::Loaded(cached->second.bytes);
    }
    std::string error;
    const fs::path full = Resolve(path, error);
    if (full.empty()) return ResourceData::Failure(error);
    std::error_code status;
    if (!fs::is_regular_file(full, status)) {
        return ResourceData::Failure(fmt::format("resource '{}' not found in {}", path, root_.string()));
    }
    std::ifstream file(full, std::ios::binary);
    if (!file) return ResourceData::Failure(fmt::format("resource '{}' could not be opened", path));
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    // The size is found by seeking to the end, so the buffer is allocated once and filled in one
    // read.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes->resize(static_cast<std::size_t>(size));
        file.read(reinterpret_cast<char*>(bytes->data()), size);
    }
    if (!file && size > 0) return ResourceData::Failure(fmt::format("resource '{}' could not be read whole", path));
    std::shared_ptr<const std::vector<std::uint8_t>> shared = std::move(bytes);
    Remember(std::string(path), shared);
    // The caller shares ownership of the bytes, so they outlive eviction and ClearCache.
    return ResourceData::Loaded(std::move(shared));
}

// Load calls this only after a miss, so `path` is not in the cache yet. A repeated path would
// leave two nodes in ages_ and count its bytes twice.
void ResourceStore::Remember(const std::string& path, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    // Such a file would push out every other entry and then itself.
    if (bytes->size() > budget_) return;
    ages_.push_front(path);
    // Must come before `bytes` is moved into the entry.
    cachedBytes_ += bytes->size();
    cache_[path] = CacheEntry{std::move(bytes), ages_.begin()};
    Evict();
}

void ResourceStore::Evict() {
    while (cachedBytes_ > budget_ && !ages_.empty()) {
        auto oldest = cache_.find(ages_.back());
        // The size is read while the entry still exists. With a budget of 8 MiB, adding 2 MiB to 7
        // MiB gives 9, so the oldest files go until the sum is 8 or less.
        cachedBytes_ -= oldest->second.bytes->size();
        cache_.erase(oldest);
        ages_.pop_back();
    }
}

void ResourceStore::SetCacheBudget(std::size_t bytes) {
    budget_ = bytes;
    Evict();
}

void ResourceStore::ClearCache() {
    cache_.clear();
    ages_.clear();
    cachedBytes_ = 0;
}

} // namespace engine
