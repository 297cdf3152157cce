#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BundleReader;
class ResourceStore;
}

namespace game {

// Where the registries get their table assets: the built-in resources, and
// the objects of an asset bundle. The start-up scene installs the asset
// manager's source; tools and tests install the one they read from. Until
// one is installed nothing is found (each load is logged as an error).
class DesignAssetSource {
public:
    virtual ~DesignAssetSource() = default;
    // A built-in resource, e.g. "asset/design/en/StringDataPacket"; none when missing.
    virtual std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) = 0;
    // The asset `assetName` of the bundle `bundlePath`, e.g. ("asset/design/en",
    // "HeroDataPacket"); none when the bundle or the asset is missing.
    virtual std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundlePath,
                                                                std::string_view assetName) = 0;
    // The bytes of an asset without a copy of them where the source can,
    // and the source may leave the check of its bytes to the caller: then `checksum` is what
    // engine::BundleChecksum of the bytes must give before anything read from
    // them is used. The registry's load tells a damaged table from a missing
    // one this way (a damaged one fails the whole load). The bytes of every
    // asset viewed so stay valid together, until UnloadBundle.
    struct UncheckedObject {
        std::span<const std::uint8_t> bytes;
        std::optional<std::uint64_t> checksum;  // none: the source checked them
    };
    virtual std::optional<UncheckedObject> ViewUncheckedObject(std::string_view bundlePath,
                                                               std::string_view assetName);
    // The registry is done with the bundle for now (an override calls this
    // too: it frees what the view above kept).
    virtual void UnloadBundle(std::string_view bundlePath);

    // The source the registries use.
    static DesignAssetSource& Current();
    // Installs a source; none leaves the registries without one.
    static void SetCurrent(std::shared_ptr<DesignAssetSource> source);

private:
    std::vector<std::vector<std::uint8_t>> kept_;
};

// The built-in resources of the engine's resource store: a resource path P
// is the resource P + ".asset", a bundle path B the file B + ".bundle" under
// the store's root (docs/bundle-format.md).
class ResourceFolderAssetSource final : public DesignAssetSource {
public:
    // Over the shared store of this installation.
    ResourceFolderAssetSource();
    // Over a store of its own at `root`.
    explicit ResourceFolderAssetSource(std::filesystem::path root);
    ~ResourceFolderAssetSource() override;

    std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) override;
    std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundlePath,
                                                        std::string_view assetName) override;
    std::optional<UncheckedObject> ViewUncheckedObject(std::string_view bundlePath,
                                                       std::string_view assetName) override;
    void UnloadBundle(std::string_view bundlePath) override;

private:
    engine::ResourceStore& Store();
    // The checked bytes of an asset, valid until the bundle is unloaded.
    std::optional<std::span<const std::uint8_t>> ViewObject(std::string_view bundlePath, std::string_view assetName);
    // The open reader of the bundle, or none (logged) when it cannot be opened.
    engine::BundleReader* Bundle(std::string_view bundlePath);

    std::unique_ptr<engine::ResourceStore> ownStore_;
    std::map<std::string, std::unique_ptr<engine::BundleReader>, std::less<>> bundles_;
};

} // namespace game
