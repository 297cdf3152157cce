#pragma once

#include "engine/core/ResourceData.h"

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The built-in resources shipped with the game (design bundles, panel
// templates, art), read from a root folder by relative path ("ui/login.json").
//
// The root is, in order: the folder named by the environment variable
// TACTICS_RESOURCES, else <folder of the executable>/../resources; it can be
// set. Paths come from data files, so they are checked: a path that is
// absolute, empty, holds ".." or "." segments, backslashes or NUL bytes, or
// leads (through links) outside the root is refused with an error, as is a
// missing file. Recently loaded files are kept in a small cache.
class ResourceStore {
public:
    static constexpr std::size_t DefaultCacheBytes = 8 * 1024 * 1024;

    explicit ResourceStore(std::filesystem::path root);

    // The store of the built-in resources of this installation.
    static ResourceStore& Shared();
    // TACTICS_RESOURCES, else <exe dir>/../resources.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    // Also empties the cache.
    void SetRoot(std::filesystem::path root);

    ResourceData Load(std::string_view path);
    bool Exists(std::string_view path) const;
    // Why a path is refused, or empty when it is acceptable.
    static std::string CheckPath(std::string_view path);

    // Files larger than the budget are loaded but not kept.
    void SetCacheBudget(std::size_t bytes);
    void ClearCache();
    std::size_t CachedBytes() const { return cachedBytes_; }
    std::size_t CachedCount() const { return cache_.size(); }

private:
    struct CacheEntry {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        std::list<std::string>::iterator age;
    };

    // The file under the root for an accepted path, or an error.
    std::filesystem::path Resolve(std::string_view path, std::string& error) const;
    void Remember(const std::string& path, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    void Evict();

    std::filesystem::path root_;
    std::size_t budget_ = DefaultCacheBytes;
    std::size_t cachedBytes_ = 0;
    std::map<std::string, CacheEntry, std::less<>> cache_;
    std::list<std::string> ages_;  // most recently used first
};

} // namespace engine
