#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/QxAssetManager.h"
#include "design/DesignTestSupport.h"
#include "design/EffectDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "effects/EffectObject.h"
#include "support/TestSupport.h"

namespace testing_support {

// The effect table of a test, played for real: the rows are installed, and
// each template is written among the test's own resources, where the asset
// manager loads it. Make it after the engine. Header-only, for the test
// executables that link the effect components.
class EffectRows {
public:
    struct Row {
        int id = 0;
        game::DesignString asset = "asset/fx/test_plain";
        float lifeTime = 0.0f;
        bool setRot = false;
    };

    // `templates` maps asset paths to template text; "asset/fx/test_plain"
    // is a plain object unless given.
    explicit EffectRows(std::vector<Row> rows, std::map<std::string, std::string> templates = {})
    {
        const char* data = std::getenv("TACTICS_DATA_DIR");
        previousData_ = data ? std::optional<std::string>(data) : std::nullopt;
        ::setenv("TACTICS_DATA_DIR", (dir_.path() / "data").c_str(), 1);
        previousRoot_ = engine::ResourceStore::Shared().Root();
        templates.try_emplace("asset/fx/test_plain", R"({"name": "test_plain", "components": []})");
        const std::filesystem::path root = dir_.path() / "resources";
        for (const auto& [path, text] : templates) {
            const std::filesystem::path file = root / (path + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        // The built resources stay in reach beside the test's own.
        Overlay(previousRoot_, root);
        engine::ResourceStore::Shared().SetRoot(root);
        std::vector<game::EffectGameData> items;
        for (const Row& row : rows) {
            game::EffectGameData item;
            item.id = row.id;
            item.AssetName = row.asset;
            item.LifeTime = row.lifeTime;
            item.SetRot = row.setRot;
            items.push_back(item);
        }
        table_ = design_test::LoadRows<game::EffectDataPacket>(std::move(items));
    }
    ~EffectRows()
    {
        game::EffectDataPacket::ClearInstance();
        game::QxAssetManager::Untouch();
        engine::ResourceStore::Shared().ClearCache();
        engine::ResourceStore::Shared().SetRoot(previousRoot_);
        if (previousData_) ::setenv("TACTICS_DATA_DIR", previousData_->c_str(), 1);
        else ::unsetenv("TACTICS_DATA_DIR");
    }
    EffectRows(const EffectRows&) = delete;
    EffectRows& operator=(const EffectRows&) = delete;

    bool Loaded() const { return table_ != nullptr; }

    // The effects played since the last Forget, in the order they were made;
    // the ones that are gone stay in the list and read null.
    const std::vector<engine::Ref<game::EffectObject>>& Played()
    {
        for (game::EffectObject* effect : engine::GameObject::FindObjectsOfType<game::EffectObject>(true)) {
            if (seen_.insert(effect->InstanceId()).second) played_.emplace_back(effect);
        }
        return played_;
    }
    void Forget()
    {
        Played();
        played_.clear();
    }

private:
    // Links every entry of `from` into `to` that `to` does not have, going
    // down into the folders both have.
    static void Overlay(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
            const std::filesystem::path target = to / entry.path().filename();
            if (!std::filesystem::exists(target)) {
                std::filesystem::create_symlink(entry.path(), target, error);
            } else if (entry.is_directory() && std::filesystem::is_directory(target)) {
                Overlay(entry.path(), target);
            }
        }
    }

    TempDir dir_;
    std::optional<std::string> previousData_;
    std::filesystem::path previousRoot_;
    std::shared_ptr<game::EffectDataPacket> table_;
    std::set<int> seen_;
    std::vector<engine::Ref<game::EffectObject>> played_;
};

} // namespace testing_support
