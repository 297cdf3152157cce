#include "ui/lobby/pages/LobbyPageComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/UIEffectTriggers.h"
#include "ui/items/HeroHandler.h"
#include "ui/lobby/pages/PanelConfig.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

void ReadPanelConfig(PanelConfig& panel, const json& p, engine::TemplateContext& x) {
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) values::ObjectRefs(p, #field, x, panel.field)
    TACTICS_OBJECTS(pages);
    TACTICS_OBJECTS(btnPages);
    TACTICS_OBJECT(Spriteback);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_OBJECT(MenuGM);
    TACTICS_OBJECT(GMBtn);
    TACTICS_OBJECTS(btnCmd);
    TACTICS_OBJECT(btnBack);
    TACTICS_COMPONENT(heroIcon);
    TACTICS_COMPONENT(lbHeroIconHint);
    TACTICS_OBJECT(heroSkinPrev);
    TACTICS_OBJECT(heroSkinNext);
    TACTICS_COMPONENT(inputMyWord);
    TACTICS_OBJECT(inputMyWordBlankTip);
    TACTICS_OBJECT(btnMusic);
    TACTICS_OBJECT(btnSe);
    TACTICS_COMPONENT(sliderMusic);
    TACTICS_COMPONENT(sliderSe);
    TACTICS_COMPONENT(seTest);
    TACTICS_OBJECTS(btnInvite);
    TACTICS_OBJECT(btnPushStatus);
    TACTICS_OBJECT(groupPush);
    TACTICS_OBJECT(btnTreasureBox);
    TACTICS_OBJECT(btnEnergy);
    TACTICS_OBJECTS(btnLangs);
    TACTICS_OBJECT(gpBind);
    TACTICS_OBJECT(gpOrvoBind);
    TACTICS_COMPONENT(lbAccount);
    TACTICS_COMPONENT(lbPassword);
    TACTICS_OBJECT(btnPassword);
    TACTICS_OBJECT(selectFacebook);
    TACTICS_OBJECT(selectGoogle);
    TACTICS_OBJECT(selectOrvo);
    TACTICS_OBJECT(btnFacebook);
    TACTICS_OBJECT(btnGoogle);
    TACTICS_OBJECT(btnOrvo);
    TACTICS_OBJECT(btnLogin);
    TACTICS_COMPONENT(lbPlayerName);
    TACTICS_OBJECT(btnChangeName);
    TACTICS_COMPONENT(_expLbLevel);
    TACTICS_COMPONENT(_expLbExpPercent);
    TACTICS_COMPONENT(_expLbExpDetail);
    TACTICS_COMPONENT(_expSpExpProgress);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
    if (auto curve = values::Curve(p, "curvePanelIn", x)) panel.curvePanelIn = *curve;
}

} // namespace

void RegisterLobbyPageComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelConfig>("PanelConfig", ReadPanelConfig);
}

} // namespace game
