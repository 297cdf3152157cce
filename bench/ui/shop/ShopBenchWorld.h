#pragma once

// The world of the shop screens' benchmarks: the engine with the built
// resources, the design data, the catalogues the cards and rows read, the
// screens' template types and a UI root at the design height.
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/SceneStage.h"
#include "panels/FrameworkComponents.h"
#include "ui/items/ItemComponents.h"
#include "ui/shop/ShopComponents.h"

#include <memory>

namespace shop_bench {

constexpr double Frame = 1.0 / 60.0;

struct ShopBenchWorld {
    ShopBenchWorld() {
        engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
        game::DesignAssetSource::SetCurrent(std::make_shared<game::ResourceFolderAssetSource>(TACTICS_RESOURCE_DIR));
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
        game::ManagerWeapon::Instance().Reload();
        game::ManagerRune::Instance().Reload();
        game::ManagerHero::Instance().Reload();
        game::ManagerSkill::Instance().Init();
        game::ManagerGashapon::Instance().Init();
        // The sample's offers only; a benchmark adds its own.
        game::ManagerShop::Instance().Init();
        game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        game::RegisterItemComponents(engine::ComponentRegistry::Shared());
        game::RegisterShopComponents(engine::ComponentRegistry::Shared());
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
        root->AddComponent<game::SceneStage>()->SetUICamera(root);
        engine.Frame(Frame);
    }
    ~ShopBenchWorld() { game::DesignAssetSource::SetCurrent(nullptr); }
    ShopBenchWorld(const ShopBenchWorld&) = delete;
    ShopBenchWorld& operator=(const ShopBenchWorld&) = delete;

    engine::Engine engine;
    engine::GameObject* root = nullptr;
};

} // namespace shop_bench
