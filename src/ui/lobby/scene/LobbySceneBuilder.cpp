#include "ui/lobby/scene/LobbySceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/WidgetNeighbours.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace tv = engine::TemplateValues;

engine::UICamera* MakeCameraRoot(const char* layerName, engine::GameObject& mainRoot) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    engine::GameObject* root = engine::GameObject::Create(layerName, mainRoot.GetTransform().Parent());
    root->SetLayer(layer);
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    if (auto* main = mainRoot.GetComponent<engine::UIRoot>()) uiRoot->SetManualHeight(main->ManualHeight());
    auto* camera = root->AddComponent<engine::UICamera>();
    camera->eventReceiverMask = 1u << layer;
    return camera;
}

template <class Panel>
void ReadStandIn(Panel& panel, const json& p, engine::TemplateContext& x) {
    tv::ComponentRef(p, "title", x, panel.title);
    tv::ComponentRef(p, "value", x, panel.valueText);
    tv::List(p, "buttons", x, [&panel, &x](const json& entry, std::size_t) {
        panel.buttons.push_back({{}, entry.value("action", std::string())});
        const std::size_t index = panel.buttons.size() - 1;
        tv::Reference(entry, "object", x, [&panel, index](engine::GameObject& object) {
            panel.buttons[index].object = &object;
        });
    });
}

} // namespace

SceneLobby* BuildLobbyScene(engine::GameObject& uiRoot) {
    auto* lobby = uiRoot.AddComponent<SceneLobby>();
    lobby->SetUICamera(&uiRoot);
    engine::UICamera* overlay = MakeCameraRoot("UIOverlay", uiRoot);
    engine::UICamera* side = MakeCameraRoot("UISide", uiRoot);
    engine::GameObject* area = engine::GameObject::Create("SideArea", &side->GetTransform());
    area->SetLayer(side->GetGameObject().Layer());
    engine::GameObject* center = engine::GameObject::Create("SideCenter", &area->GetTransform());
    center->SetLayer(area->Layer());
    lobby->SetCameras(overlay, side, center);
    LobbyFrameModes::Install(std::make_shared<PanelFrameModes>());

    lobby->AddNewSubScene<SubSceneHome>();
    lobby->AddNewSubScene<SubSceneHero>();
    lobby->AddNewSubScene<SubSceneHeroEquip>();
    lobby->AddNewSubScene<SubSceneHeroStatus>();
    lobby->AddNewSubScene<SubSceneEquipRune>();
    lobby->AddNewSubScene<SubSceneEquipWeapon>();
    lobby->AddNewSubScene<SubSceneWeapon>();
    lobby->AddNewSubScene<SubSceneRune>();
    lobby->AddNewSubScene<SubSceneShop>();
    lobby->AddNewSubScene<SubSceneShopCash>();
    lobby->AddNewSubScene<SubSceneFriend>();
    lobby->AddNewSubScene<SubSceneGuild>();
    lobby->AddNewSubScene<SubSceneGuildLegend>();
    lobby->AddNewSubScene<SubSceneMail>();
    lobby->AddNewSubScene<SubScenePlayerInfo>();
    lobby->AddNewSubScene<SubScenePvpEvent>();
    lobby->AddNewSubScene<SubSceneShowVs>();
    lobby->AddNewSubScene<SubSceneDailyBonus>();
    lobby->AddNewSubScene<SubSceneItemPack>();
    lobby->AddNewSubScene<SubSceneLoginBonus>();
    lobby->AddNewSubScene<SubSceneLottery>();
    lobby->AddNewSubScene<SubSceneNews>();
    lobby->AddNewSubScene<SubSceneConfig>();
    return lobby;
}

void RegisterLobbyComponents(engine::ComponentRegistry& registry) {
    registry.Register<LobbyStandInPanel>("LobbyStandInPanel", ReadStandIn<LobbyStandInPanel>);
}

} // namespace game
