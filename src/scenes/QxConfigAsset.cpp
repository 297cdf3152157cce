/*
 * Reads the set-up asset from JSON, either out of the built-in resources or out of a bundle's
 * bytes, and both ways end in Parse. The built-in copy is written into VyrGlobal by
 * PlayerSetupResource, while the patch copy is only returned to the caller.
 */
#include "scenes/QxConfigAsset.h"

#include "assets/QxAssetManager.h"
#include "core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/system/BoundedJson.h"
#include "scenes/PublisherConfigAsset.h"
#include "scenes/VyrGlobal.h"

#include <nlohmann/json.hpp>

namespace game {

std::shared_ptr<QxConfigAsset> QxConfigAsset::Parse(std::string_view json) {
    const nlohmann::json root = engine::ParseBoundedJson(json);
    // The address is required, while build and phase fall back to 0 when absent.
    if (root.is_discarded() || !root.is_object() || !root.contains("_001")) return nullptr;
    auto asset = std::make_shared<QxConfigAsset>();
    try {
        asset->_001 = root.at("_001").get<std::string>();
        asset->_002 = root.value("_002", 0);
        asset->_003 = root.value("_003", 0);
    } catch (const nlohmann::json::exception&) {
        // A member of the wrong type, such as "_002" holding text, throws and rejects the whole
        // asset, so no half-filled one gets out.
        return nullptr;
    }
    return asset;
}

std::shared_ptr<QxConfigAsset> QxAssetCodec<QxConfigAsset>::FromResource(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    // An absent file is a normal case and stays silent; one that exists but cannot be read is
    // logged below.
    if (!store.Exists(file)) return nullptr;
    engine::ResourceData data = store.Load(file);
    auto asset = data ? QxConfigAsset::Parse(data.Text()) : nullptr;
    if (!asset) Log::Error("the set-up asset {0} cannot be read", file);
    return asset;
}

std::shared_ptr<QxConfigAsset> QxAssetCodec<QxConfigAsset>::FromBytes(QxAssetBytes& bytes, const std::string& name) {
    // The order matters: front() needs a non-empty buffer, and data that does not start as a JSON
    // object never reaches Verify.
    if (bytes.bytes.empty() || bytes.bytes.front() != '{' || !bytes.Verify()) return nullptr;
    return QxConfigAsset::Parse({reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()});
}

void QxConfigAsset::SetupResource() const {
    VyrGlobal::patchServerUrl = _001;
    VyrGlobal::buildNumber = _002;
    VyrGlobal::appPhase = _003;
}

void QxConfigAsset::PlayerSetupResource() {
    // When the asset is missing or unreadable, VyrGlobal keeps its previous values.
    if (auto asset = QxAssetCodec<QxConfigAsset>::FromResource(CONFIG_RESOURCE_PATH)) asset->SetupResource();
    // The publisher's configuration stands beside it.
    PublisherConfigAsset::ApplyResource();
}

std::shared_ptr<QxConfigAsset> QxConfigAsset::PlayerSetupPatch() {
    auto asset = QxAssetManager::Instance()->LoadObject<QxConfigAsset>(CONFIG_PATCH_PATH);
    if (asset) asset->SetupPatch();
    return asset;
}

} // namespace game
