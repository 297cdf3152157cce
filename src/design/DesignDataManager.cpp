#include "design/DesignDataManager.h"

#include "core/Log.h"
#include "design/DesignAssetSource.h"
#include "design/DesignLanguage.h"
#include "engine/bundle/BundleFormat.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {
const std::string kDesignPath = "asset/design/";
} // namespace

// One registered table on its way in.
struct DesignDataManager::PendingTable {
    const DesignDataDefine* define = nullptr;
    bool found = false;
    std::vector<std::uint8_t> owned;  // a built-in resource's bytes
    std::span<const std::uint8_t> bytes;
    std::optional<std::uint64_t> checksum;  // still to be checked
    std::shared_ptr<IDesignDataSingleton> table;
};

void DesignDataManager::DecodeAndInstall(std::vector<PendingTable>& tables) const {
    std::size_t failed = 0;
    for (PendingTable& pending : tables) {
        if (!pending.found) {
            Log::Error("design data '{0}' not found.", pending.define->dataType);
            continue;
        }
        std::string error;
        // Nothing is read from bytes that fail their checksum.
        if (pending.checksum && engine::BundleChecksum(pending.bytes.data(), pending.bytes.size()) != *pending.checksum)
            error = "is damaged (its checksum does not match)";
        else
            pending.table = pending.define->decode(pending.bytes, &error);
        if (!pending.table) {
            Log::Error("design data '{0}' not loaded: the asset {1}", pending.define->dataType, error);
            ++failed;
            continue;
        }
        // Indexed before it is installed (indexing reads only the table's
        // own rows), so that its log lines follow those of its decoding.
        pending.table->Init();
    }
    if (failed > 0) {
        Log::Error("design data not installed: {0} of the tables are damaged, so every table class keeps "
                   "the table it had before this load",
                   failed);
        lastLoadInstalled_ = false;
        return;
    }
    lastLoadInstalled_ = true;
    for (const PendingTable& pending : tables) {
        if (pending.table) pending.table->Touch();
    }
}

bool DesignDataManager::LoadDesignDataFromAsset(std::string_view language) {
    const std::string folder = kDesignPath + DesignLanguage::Checked(language) + "/";
    auto& source = DesignAssetSource::Current();
    std::vector<PendingTable> tables(designTables_.size());
    for (std::size_t i = 0; i < designTables_.size(); ++i) {
        PendingTable& pending = tables[i];
        pending.define = &designTables_[i];
        if (auto bytes = source.LoadResource(folder + pending.define->dataType)) {
            pending.found = true;
            pending.owned = std::move(*bytes);
            pending.bytes = pending.owned;
        }
    }
    DecodeAndInstall(tables);
    OnLoaded();
    return true;
}

bool DesignDataManager::LoadDesignDataFromBundle(std::string_view language) {
    const std::string bundle = kDesignPath + DesignLanguage::Checked(language);
    auto& source = DesignAssetSource::Current();
    std::vector<PendingTable> tables(designTables_.size());
    for (std::size_t i = 0; i < designTables_.size(); ++i) {
        PendingTable& pending = tables[i];
        pending.define = &designTables_[i];
        if (auto object = source.ViewUncheckedObject(bundle, pending.define->dataType)) {
            pending.found = true;
            pending.bytes = object->bytes;
            pending.checksum = object->checksum;
        }
    }
    const bool noneFound = !tables.empty() && std::none_of(tables.begin(), tables.end(),
                                                            [](const PendingTable& pending) { return pending.found; });
    if (noneFound) {
        // A bundle that does not open holds no table at all: taking that for a
        // load would run the client on whatever it had, while saying the
        // bundle's data is in.
        Log::Error("design data not installed: the bundle {0} holds none of the {1} tables (it does not open)", bundle,
                   tables.size());
        lastLoadInstalled_ = false;
        source.UnloadBundle(bundle);
        OnLoaded();
        return true;
    }
    DecodeAndInstall(tables);
    source.UnloadBundle(bundle);
    OnLoaded();
    return true;
}

} // namespace game
