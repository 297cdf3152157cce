#pragma once

#include "design/DesignDataItem.h"
#include "design/IDesignDataSingleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The base of a registry of table classes: registers them in order and loads
// them all in one pass, from the built-in resources or from the language's
// design bundle. Every loaded table becomes its class's instance and is indexed.
//
// A load first checks, decodes and indexes every table, then installs them
// all. A table that fails its checksum or its decoding fails the whole load:
// nothing is installed and every class keeps its previous table, so that
// tables of two versions are never mixed. A missing table is only reported.
class DesignDataManager {
public:
    // The folder of the authoring files in the designers' project; nothing
    // at run time reads it.
    static constexpr std::string_view DESIGN_ROOT_PATH = "Assets/setting/";

    struct DesignDataDefine {
        std::string dataType;  // the table class's name, also its asset name
        std::string tagName;   // the table's name in the authoring files
        bool autoId = false;   // rows carry no authored id
        // Reads a table asset into a new table (none, with `error`, when damaged).
        std::function<std::shared_ptr<IDesignDataSingleton>(std::span<const std::uint8_t>, std::string*)> decode;
        // A new empty row of the table's row class.
        std::function<std::unique_ptr<DesignDataItem>()> makeRow;
    };

    virtual ~DesignDataManager() = default;

    // Both loads return true whatever is missing: start-up relies on it.
    bool LoadDesignDataFromAsset(std::string_view language);
    bool LoadDesignDataFromBundle(std::string_view language);

    const std::vector<DesignDataDefine>& DesignTables() const { return designTables_; }
    // Whether the last load installed its tables; false after a load that a
    // damaged table stopped (the loads still answer true).
    bool LastLoadInstalled() const { return lastLoadInstalled_; }

protected:
    // The base empties the list; a registry calls it first, then registers.
    virtual void OnInit() { designTables_.clear(); }
    // After every load, once the tables found are installed.
    virtual void OnLoaded() {}

    // A class registered again (under another file name) keeps its first place.
    template <class T>
    void RegistDesignData(std::string_view filename);

private:
    struct PendingTable;
    // Checks, decodes and indexes every table found, then installs all of
    // them or, when one of them failed, none.
    void DecodeAndInstall(std::vector<PendingTable>& tables) const;

    std::vector<DesignDataDefine> designTables_;
    mutable bool lastLoadInstalled_ = true;
};

template <class T>
void DesignDataManager::RegistDesignData(std::string_view /*filename*/) {
    for (const auto& define : designTables_) {
        if (define.dataType == T::ClassName) return;
    }
    designTables_.push_back(DesignDataDefine{
        std::string(T::ClassName),
        std::string(T::TagName),
        T::AutoId,
        [](std::span<const std::uint8_t> bytes, std::string* error) -> std::shared_ptr<IDesignDataSingleton> {
            return T::Decode(bytes, error);
        },
        [] { return std::unique_ptr<DesignDataItem>(new typename T::Item()); },
    });
}

} // namespace game
