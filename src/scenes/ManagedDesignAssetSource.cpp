/*
 * Serves design data by two routes: plain resources come from the resource folder source, bundle
 * objects from the asset manager. LoadObject gives a checksum-tested copy, ViewUncheckedObject the
 * untested bytes with their checksum, leaving the test to the caller.
 */
#include "scenes/ManagedDesignAssetSource.h"

#include "assets/QxAssetManager.h"
#include "core/Log.h"

namespace game {

void ManagedDesignAssetSource::Install() { DesignAssetSource::SetCurrent(std::make_shared<ManagedDesignAssetSource>()); }

std::optional<std::vector<std::uint8_t>> ManagedDesignAssetSource::LoadResource(std::string_view path) {
    return resources_.LoadResource(path);
}

std::optional<std::vector<std::uint8_t>> ManagedDesignAssetSource::LoadObject(std::string_view bundlePath,
                                                                              std::string_view assetName) {
    auto object = QxAssetManager::Instance()->LoadObject<QxBytesAsset>(bundlePath, assetName);
    if (!object) return std::nullopt;
    QxAssetBytes bytes{object->bytes, object->checksum, nullptr, nullptr};
    // Tested before the copy is made, so damaged bytes are not handed out. Damage is logged here,
    // a missing object is not.
    if (!bytes.Verify()) {
        Log::Error("the design asset {0} of {1} is damaged (checksum)", assetName, bundlePath);
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(object->bytes.begin(), object->bytes.end());
}

std::optional<DesignAssetSource::UncheckedObject> ManagedDesignAssetSource::ViewUncheckedObject(
    std::string_view bundlePath, std::string_view assetName) {
    auto object = QxAssetManager::Instance()->LoadObject<QxBytesAsset>(bundlePath, assetName);
    if (!object) return std::nullopt;
    viewed_.push_back(object);
    return UncheckedObject{object->bytes, object->checksum};
}

void ManagedDesignAssetSource::UnloadBundle(std::string_view bundlePath) {
    // Lets go of the viewed objects of all bundles, not just the named one, so views taken earlier
    // must no longer be used.
    viewed_.clear();
    DesignAssetSource::UnloadBundle(bundlePath);
}

} // namespace game
