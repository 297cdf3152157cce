#pragma once

#include "assets/QxAssetCodecs.h"
#include "design/DesignAssetSource.h"

#include <memory>
#include <vector>

namespace game {

// The design registries' assets through the asset manager: a design bundle
// ("asset/design/en") comes from the bundle cache once the bundle version
// index lists it, else from the built-in resources. The built-in tables of a
// registry loaded before any download ("asset/design/en/StringDataPacket")
// stay the built-in resources'.
class ManagedDesignAssetSource final : public DesignAssetSource {
public:
    std::optional<std::vector<std::uint8_t>> LoadResource(std::string_view path) override;
    std::optional<std::vector<std::uint8_t>> LoadObject(std::string_view bundlePath,
                                                        std::string_view assetName) override;
    std::optional<UncheckedObject> ViewUncheckedObject(std::string_view bundlePath,
                                                       std::string_view assetName) override;
    void UnloadBundle(std::string_view bundlePath) override;

    // Puts a source of this kind in place for the registries.
    static void Install();

private:
    ResourceFolderAssetSource resources_;
    // Objects viewed since the last UnloadBundle; their bytes stay valid while kept.
    std::vector<std::shared_ptr<QxBytesAsset>> viewed_;
};

} // namespace game
