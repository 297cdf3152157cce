#include "design/DesignDataManager.h"

#include "core/Log.h"
#include "design/DesignAssetSource.h"
#include "design/DesignLanguage.h"

namespace game {

namespace {
const std::string kDesignPath = "asset/design/";
}

void DesignDataManager::Install(const DesignDataDefine& define, const std::span<const std::uint8_t>* bytes) {
    if (!bytes) {
        Log::Error("design data '{0}' not found.", define.dataType);
        return;
    }
    std::string error;
    auto table = define.decode(*bytes, &error);
    if (!table) {
        // A damaged asset is treated like a missing one: the class keeps its
        // previous instance, the other tables still load.
        Log::Error("design data '{0}' not loaded: the asset {1}", define.dataType, error);
        return;
    }
    table->Touch();
    table->Init();
}

bool DesignDataManager::LoadDesignDataFromAsset(std::string_view language) {
    const std::string folder = kDesignPath + DesignLanguage::Checked(language) + "/";
    auto& source = DesignAssetSource::Current();
    for (const auto& define : designTables_) {
        auto bytes = source.LoadResource(folder + define.dataType);
        const std::span<const std::uint8_t> view = bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>();
        Install(define, bytes ? &view : nullptr);
    }
    return true;
}

bool DesignDataManager::LoadDesignDataFromBundle(std::string_view language) {
    const std::string bundle = kDesignPath + DesignLanguage::Checked(language);
    auto& source = DesignAssetSource::Current();
    for (const auto& define : designTables_) {
        auto bytes = source.ViewObject(bundle, define.dataType);
        Install(define, bytes ? &*bytes : nullptr);
    }
    source.UnloadBundle(bundle);
    return true;
}

} // namespace game
