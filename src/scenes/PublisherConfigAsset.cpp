/*
 * Loads the publisher settings and writes them into the plug-in's static settings and the service
 * channel. ApplyResource reads the built-in file, Parse checks it as a whole and Apply writes it
 * out. The shared overridden_ flag makes the address of SetServiceOverride win, whichever of the
 * two runs first.
 */
#include "scenes/PublisherConfigAsset.h"

#include "core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/system/BoundedJson.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "varnel/ServiceChannel.h"

namespace game {

std::shared_ptr<PublisherConfigAsset> PublisherConfigAsset::Parse(std::string_view json) {
    const nlohmann::json parsedRoot = engine::ParseBoundedJson(json);
    const nlohmann::json* root = parsedRoot.is_discarded() ? nullptr : &parsedRoot;
    if (!root || !root->is_object()) return nullptr;
    // Reads one optional text: an absent key passes and leaves the field empty, while a present
    // key of another type, null included, fails the whole parse.
    auto text = [&](const char* key, std::string& out) {
        const auto found = root->find(key);
        if (found == root->end()) return true;
        if (!found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    auto asset = std::make_shared<PublisherConfigAsset>();
    if (!text("service", asset->service) || !text("logHost", asset->logHost) ||
        !text("stabilityKey", asset->stabilityKey))
        return nullptr;
    if (const auto hosts = root->find("lanHosts"); hosts != root->end()) {
        // One host or none is accepted and leaves the other places empty; a third would be written
        // past the end of lanHosts.
        if (!hosts->is_array() || hosts->size() > 2) return nullptr;
        for (std::size_t i = 0; i < hosts->size(); ++i) {
            if (!(*hosts)[i].is_string()) return nullptr;
            asset->lanHosts[i] = (*hosts)[i].get<std::string>();
        }
    }
    return asset;
}

void PublisherConfigAsset::Apply() const {
    // These three are overwritten even by empty texts, unlike the service address below.
    QXOrvoGamePlugin::settings.ruvoServerDomain = logHost;
    QXOrvoGamePlugin::settings.ruvoStabilityKey = stabilityKey;
    QXOrvoGamePlugin::settings.validHostsForLAN = {lanHosts[0], lanHosts[1]};
    // An empty address leaves the one in use (none, or a test's).
    if (!overridden_ && !service.empty()) varnel::ServiceChannel::SetAddress(service);
}

void PublisherConfigAsset::ApplyResource() {
    const std::string file = std::string(CONFIG_RESOURCE_PATH) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    if (!store.Exists(file)) return;
    engine::ResourceData data = store.Load(file);
    const std::shared_ptr<PublisherConfigAsset> asset = data ? Parse(data.Text()) : nullptr;
    if (!asset) {
        Log::Error("the publisher's configuration {0} cannot be read", file);
        return;
    }
    asset->Apply();
}

void PublisherConfigAsset::SetServiceOverride(const std::string& url) {
    // An empty url only lifts the override; the address in use stays until Apply sets another.
    overridden_ = !url.empty();
    if (overridden_) varnel::ServiceChannel::SetAddress(url);
}

} // namespace game
