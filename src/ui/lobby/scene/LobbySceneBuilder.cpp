#include "ui/lobby/scene/LobbySceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/WidgetNeighbours.h"

namespace game {

namespace {

// Makes a root beside the main one, not below it, with its own UIRoot and camera. The layer's name
// doubles as the object's name and must belong to a layer from 0 to 31, or the shift for the event
// mask is undefined.
engine::UICamera* MakeCameraRoot(const char* layerName, engine::GameObject& mainRoot) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    engine::GameObject* root = engine::GameObject::Create(layerName, mainRoot.GetTransform().Parent());
    root->SetLayer(layer);
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    // Takes over the main root's height so that the roots share one setting; without a UIRoot
    // there, the new one keeps its default.
    if (auto* main = mainRoot.GetComponent<engine::UIRoot>()) uiRoot->SetManualHeight(main->ManualHeight());
    auto* camera = root->AddComponent<engine::UICamera>();
    // One bit for one layer: layer 9 would give 1 << 9 = 512, so this camera takes events from its
    // own root's layer and no other.
    camera->eventReceiverMask = 1u << layer;
    return camera;
}

} // namespace

SceneLobby* BuildLobbyScene(engine::GameObject& uiRoot) {
    auto* lobby = uiRoot.AddComponent<SceneLobby>();
    lobby->SetUICamera(&uiRoot);
    engine::UICamera* overlay = MakeCameraRoot("UIOverlay", uiRoot);
    engine::UICamera* side = MakeCameraRoot("UISide", uiRoot);
    engine::GameObject* area = engine::GameObject::Create("SideArea", &side->GetTransform());
    // The side camera's mask holds just this layer, so the area and the center below it are both
    // put on it explicitly.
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
    using Panel = LobbyStandInPanel;
    // A stand-in has no MissingParts: it shows what its template gives.
    constexpr auto optional = engine::PartNeed::Optional;
    // Each entry under "buttons" fills one Button; its "action" string is what RunAction parses on
    // a click, such as "close" or "mode:2".
    registry.Register<Panel>("LobbyStandInPanel",
                             engine::TemplateParts<Panel>(optional)
                                 .Component("title", &Panel::title)
                                 .Component("value", &Panel::valueText)
                                 .Groups("buttons", &Panel::buttons,
                                         engine::TemplateParts<Panel::Button>(optional)
                                             .Object("object", &Panel::Button::object)
                                             .Value("action", &Panel::Button::action))
                                 .Reader());
}

} // namespace game
