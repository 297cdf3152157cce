#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BundleReader;
}

namespace game {

// Where the registries get their table assets: the built-in resources, and
// the objects of an asset bundle. The asset manager of the scenes layer puts
// its own source in place once it runs; until then the built resources on
// disk serve.
class DesignAssetSource {
public:
    virtual ~DesignAssetSource() = default;
    // A built-in resource, e.g. "asset/design/en/StringDataPacket"; none when missing.
    virtual std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) = 0;
    // The asset `assetName` of the bundle `bundlePath`, e.g. ("asset/design/en",
    // "HeroDataPacket"); none when the bundle or the asset is missing.
    virtual std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundlePath,
                                                                std::string_view assetName) = 0;
    // The registry is done with the bundle for now.
    virtual void UnloadBundle(std::string_view bundlePath) {}

    // The source the registries use.
    static DesignAssetSource& Current();
    // Installs a source; none restores the built resources on disk.
    static void SetCurrent(std::shared_ptr<DesignAssetSource> source);
};

// The built resources in a folder: a resource path P is the file P + ".asset",
// a bundle path B is the file B + ".bundle" (docs/bundle-format.md).
class ResourceFolderAssetSource final : public DesignAssetSource {
public:
    explicit ResourceFolderAssetSource(std::filesystem::path root);
    ~ResourceFolderAssetSource() override;

    std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) override;
    std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundlePath,
                                                        std::string_view assetName) override;
    void UnloadBundle(std::string_view bundlePath) override;

    // The process's resource folder: $TACTICS_RESOURCES, else <executable>/../resources.
    static std::filesystem::path DefaultRoot();

private:
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<engine::BundleReader>, std::less<>> bundles_;
};

} // namespace game
