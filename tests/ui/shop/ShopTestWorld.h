#pragma once

#include "panels/PanelTestWorld.h"

#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "player/PlayerDataLifecycle.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerSkill.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneServices.h"
#include "support/DesignSource.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopComponents.h"

#include <string>

namespace shop_testing {

// Every message box answered as soon as it is asked for (Close unless told
// otherwise); input locks go to the scene.
class ClosedBoxes final : public game::ISceneGlobal {
public:
    explicit ClosedBoxes(game::SceneBase* scene) : scene_(scene) {}
    void DoSetColliderEnable(bool enable) override { scene_->SetPanelEventLock(!enable); }
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override {
        ++shown;
        request->Answer(answer);
    }
    int shown = 0;
    game::MsgboxAck answer = game::MsgboxAck::Close;

private:
    game::SceneBase* scene_;
};

// The panel world with the sample design data, the catalogues the cards
// read filled from it, and the shop's template types registered.
class ShopTestWorld : public panel_testing::PanelTestWorld {
protected:
    static void SetUpTestSuite() {
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
        game::ManagerWeapon::Instance().Init();
        game::ManagerRune::Instance().Init();
        game::ManagerHero::Instance().Init();
        game::ManagerSkill::Instance().Init();
        game::ManagerGashapon::Instance().Init();
        game::PlayerData::Reload();
    }
    static void TearDownTestSuite() { game::DesignAssetSource::SetCurrent(nullptr); }

    ShopTestWorld() {
        game::RegisterBattleHudComponents(engine::ComponentRegistry::Shared());
        game::RegisterShopComponents(engine::ComponentRegistry::Shared());
    }

    // A card of the big or small sample template, under the UI root.
    game::RewardItemHandler* MakeCard(const std::string& part = "RewardItemBig") {
        engine::GameObject* object =
            engine::TemplateLibrary::Shared().Instantiate("gui/parts/" + part, &root->GetTransform());
        if (!object) return nullptr;
        object->SetActive(true);
        return object->GetComponent<game::RewardItemHandler>();
    }

    // Steps the clock by `seconds` in frames of `step`.
    void RunFor(double seconds, double step = 0.01) {
        for (double t = 0.0; t < seconds - 1e-9; t += step) engine.Frame(step);
    }
};

} // namespace shop_testing
