#include "design/DesignAssetSource.h"

#include "design/DesignLog.h"
#include "engine/bundle/BundleReader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace game {

namespace {

std::shared_ptr<DesignAssetSource>& Installed() {
    static std::shared_ptr<DesignAssetSource> source;
    return source;
}

// Resource and bundle paths are built from constants and checked language
// codes; a path that climbs out of the resource folder is refused all the same.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace

DesignAssetSource& DesignAssetSource::Current() {
    auto& source = Installed();
    if (!source) source = std::make_shared<ResourceFolderAssetSource>(ResourceFolderAssetSource::DefaultRoot());
    return *source;
}

void DesignAssetSource::SetCurrent(std::shared_ptr<DesignAssetSource> source) { Installed() = std::move(source); }

ResourceFolderAssetSource::ResourceFolderAssetSource(std::filesystem::path root) : root_(std::move(root)) {}
ResourceFolderAssetSource::~ResourceFolderAssetSource() = default;

std::filesystem::path ResourceFolderAssetSource::DefaultRoot() {
    if (const char* fromEnvironment = std::getenv("TACTICS_RESOURCES"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code code;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", code);
    if (code) return "resources";
    return executable.parent_path().parent_path() / "resources";
}

std::optional<std::vector<std::uint8_t>> ResourceFolderAssetSource::LoadResource(std::string_view path) {
    if (!IsSafeRelativePath(path)) {
        DesignLog::Error("resource path '" + std::string(path) + "' refused");
        return std::nullopt;
    }
    std::ifstream file(root_ / (std::string(path) + ".asset"), std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ResourceFolderAssetSource::LoadObject(std::string_view bundlePath,
                                                                               std::string_view assetName) {
    if (!IsSafeRelativePath(bundlePath)) {
        DesignLog::Error("bundle path '" + std::string(bundlePath) + "' refused");
        return std::nullopt;
    }
    auto found = bundles_.find(bundlePath);
    if (found == bundles_.end()) {
        auto reader = std::make_unique<engine::BundleReader>();
        std::string error;
        const auto file = root_ / (std::string(bundlePath) + ".bundle");
        if (!reader->Open(file, &error)) {
            DesignLog::Error(error);
            reader.reset();
        }
        // A missing bundle is remembered as missing until it is unloaded, so
        // that one load does not report it once per table.
        found = bundles_.emplace(std::string(bundlePath), std::move(reader)).first;
    }
    if (!found->second) return std::nullopt;
    std::string error;
    auto bytes = found->second->Read(assetName, &error);
    if (!bytes && !error.empty()) DesignLog::Error(error);
    return bytes;
}

void ResourceFolderAssetSource::UnloadBundle(std::string_view bundlePath) {
    if (auto found = bundles_.find(bundlePath); found != bundles_.end()) bundles_.erase(found);
}

} // namespace game
