#include "design/DesignAssetSource.h"

#include "core/Log.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/ResourceStore.h"

namespace game {

namespace {

// Until a source is installed nothing is found: every load is refused with a
// log line instead of reading whatever lies on disk.
class NoDesignAssetSource final : public DesignAssetSource {
public:
    std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) override {
        Log::Error("design asset {0} requested before a design asset source was installed", path);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundlePath,
                                                        std::string_view assetName) override {
        Log::Error("design asset {0} of {1} requested before a design asset source was installed", assetName,
                   bundlePath);
        return std::nullopt;
    }
};

std::shared_ptr<DesignAssetSource>& Installed() {
    static std::shared_ptr<DesignAssetSource> source;
    return source;
}

} // namespace

DesignAssetSource& DesignAssetSource::Current() {
    auto& source = Installed();
    if (!source) {
        static NoDesignAssetSource none;
        return none;
    }
    return *source;
}

std::optional<DesignAssetSource::UncheckedObject> DesignAssetSource::ViewUncheckedObject(
    std::string_view bundlePath, std::string_view assetName) {
    auto bytes = LoadObject(bundlePath, assetName);
    if (!bytes) return std::nullopt;
    // Kept apart (a vector's elements keep their place when it moves), so
    // that every asset of a load stays valid at once.
    kept_.push_back(std::move(*bytes));
    return UncheckedObject{kept_.back(), std::nullopt};
}

void DesignAssetSource::UnloadBundle(std::string_view) {
    kept_.clear();
}

void DesignAssetSource::SetCurrent(std::shared_ptr<DesignAssetSource> source) { Installed() = std::move(source); }

ResourceFolderAssetSource::ResourceFolderAssetSource() = default;
ResourceFolderAssetSource::ResourceFolderAssetSource(std::filesystem::path root)
    : ownStore_(std::make_unique<engine::ResourceStore>(std::move(root))) {}
ResourceFolderAssetSource::~ResourceFolderAssetSource() = default;

engine::ResourceStore& ResourceFolderAssetSource::Store() {
    return ownStore_ ? *ownStore_ : engine::ResourceStore::Shared();
}

std::optional<std::vector<std::uint8_t>> ResourceFolderAssetSource::LoadResource(std::string_view path) {
    const std::string file = std::string(path) + ".asset";
    // A missing built-in table is reported by the registry by its class name.
    if (engine::ResourceStore::CheckPath(file).empty() && !Store().Exists(file)) return std::nullopt;
    engine::ResourceData data = Store().Load(file);
    if (!data) {
        Log::Error("{0}", data.Error());
        return std::nullopt;
    }
    return data.Bytes();
}

engine::BundleReader* ResourceFolderAssetSource::Bundle(std::string_view bundlePath) {
    // Looked up first: a load asks once per table, and only checked paths are kept.
    if (auto found = bundles_.find(bundlePath); found != bundles_.end()) return found->second.get();
    const std::string file = std::string(bundlePath) + ".bundle";
    if (const std::string refused = engine::ResourceStore::CheckPath(file); !refused.empty()) {
        Log::Error("bundle path '{0}' refused: {1}", bundlePath, refused);
        return nullptr;
    }
    auto reader = std::make_unique<engine::BundleReader>();
    std::string error;
    if (!reader->Open(Store().Root() / file, &error)) {
        Log::Error("{0}", error);
        reader.reset();
    }
    // A missing bundle is remembered as missing until it is unloaded, so
    // that one load does not report it once per table.
    return bundles_.emplace(std::string(bundlePath), std::move(reader)).first->second.get();
}

std::optional<std::span<const std::uint8_t>> ResourceFolderAssetSource::ViewObject(std::string_view bundlePath,
                                                                                  std::string_view assetName) {
    engine::BundleReader* bundle = Bundle(bundlePath);
    if (!bundle) return std::nullopt;
    std::string error;
    auto bytes = bundle->View(assetName, &error);
    if (!bytes && !error.empty()) Log::Error("{0}", error);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ResourceFolderAssetSource::LoadObject(std::string_view bundlePath,
                                                                               std::string_view assetName) {
    auto bytes = ViewObject(bundlePath, assetName);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<DesignAssetSource::UncheckedObject> ResourceFolderAssetSource::ViewUncheckedObject(
    std::string_view bundlePath, std::string_view assetName) {
    engine::BundleReader* bundle = Bundle(bundlePath);
    if (!bundle) return std::nullopt;
    auto asset = bundle->ViewUnchecked(assetName);
    if (!asset) return std::nullopt;
    return UncheckedObject{asset->bytes, asset->checksum};
}

void ResourceFolderAssetSource::UnloadBundle(std::string_view bundlePath) {
    DesignAssetSource::UnloadBundle(bundlePath);
    if (auto found = bundles_.find(bundlePath); found != bundles_.end()) bundles_.erase(found);
}

} // namespace game
