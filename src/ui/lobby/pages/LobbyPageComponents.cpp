#include "ui/lobby/pages/LobbyPageComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "panels/UIEffectTriggers.h"
#include "ui/items/HeroHandler.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "panels/ItemFilter.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/lobby/frame/PanelAd.h"
#include "ui/lobby/frame/PanelDemo.h"
#include "ui/lobby/frame/PanelJourney.h"
#include "ui/lobby/frame/PanelWebView.h"
#include "ui/lobby/frame/PanelWyvip.h"
#include "panels/QxScrollView.h"
#include "panels/UIPageView.h"
#include "ui/lobby/pages/PanelConfig.h"
#include "ui/lobby/pages/PanelHeadIcon.h"
#include "ui/lobby/pages/PanelHero.h"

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

void ReadPanelHero(PanelHero& panel, const json& p, engine::TemplateContext& x) {
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
    TACTICS_OBJECT(thisPanel);
    TACTICS_OBJECT(BtnGroup);
    TACTICS_OBJECT(topAnchor);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_OBJECT(btnBack);
    values::ComponentRefs(p, "btnHeroChoice", x, panel.btnHeroChoice);
    TACTICS_OBJECT(btnNextPage);
    TACTICS_OBJECT(btnBackPage);
    TACTICS_COMPONENT(itemFilter);
    TACTICS_COMPONENT(pvHero);
    TACTICS_OBJECT(myShowHero);
    TACTICS_COMPONENT(myShowHeroIcon);
    TACTICS_OBJECT(btnClearShowHero);
    TACTICS_OBJECT(btnBuyHeroMoney);
    TACTICS_OBJECT(btnBuyHeroGold);
    TACTICS_COMPONENT(lbBuyHeroMoney);
    TACTICS_COMPONENT(lbBuyHeroGold);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(seTypeHero);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
    if (auto curve = values::Curve(p, "curvePanelIn", x)) panel.curvePanelIn = *curve;
}

void ReadPanelHeadIcon(PanelHeadIcon& panel, const json& p, engine::TemplateContext& x) {
    values::ComponentRef(p, "lbTitle", x, panel.lbTitle);
    values::ComponentRef(p, "scvICONList", x, panel.scvICONList);
    values::ObjectRef(p, "btnClose", x, panel.btnClose);
}

void ReadPanelAd(PanelAd& board, const json& p, engine::TemplateContext& x) {
    values::ObjectRefs(p, "btnCmd", x, board.btnCmd);
    values::ComponentRefs(p, "btnSprite", x, board.btnSprite);
    values::ObjectRefs(p, "pageCmd", x, board.pageCmd);
    values::ObjectRef(p, "pageNews", x, board.pageNews);
    values::ObjectRef(p, "pageRank1v1", x, board.pageRank1v1);
    values::ComponentRef(p, "scvRank1v1", x, board.scvRank1v1);
    values::ObjectRef(p, "pageReplay", x, board.pageReplay);
    values::ComponentRef(p, "replayList", x, board.replayList);
    values::ObjectRef(p, "replayRowTemplate", x, board.replayRowTemplate);
    values::ComponentRef(p, "browserSurface", x, board.browserSurface);
}

} // namespace

void RegisterLobbyPageComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelConfig>("PanelConfig", ReadPanelConfig);
    registry.Register<PanelHero>("PanelHero", ReadPanelHero);
    registry.Register<PanelHeadIcon>("PanelHeadIcon", ReadPanelHeadIcon);
    registry.Register<PanelWebView>("PanelWebView", [](PanelWebView& panel, const json& p, engine::TemplateContext& x) {
        values::ObjectRef(p, "btnBack", x, panel.btnBack);
        values::ComponentRef(p, "wgWebView", x, panel.wgWebView);
    });
    registry.Register<PanelWyvip>("PanelWyvip", [](PanelWyvip& panel, const json& p, engine::TemplateContext& x) {
        values::ObjectRef(p, "btnBack", x, panel.btnBack);
    });
    registry.Register<PanelJourney>("PanelJourney", [](PanelJourney& panel, const json& p, engine::TemplateContext& x) {
        values::ObjectRef(p, "btnBack", x, panel.btnBack);
    });
    registry.Register<PanelDemo>("PanelDemo", [](PanelDemo& panel, const json& p, engine::TemplateContext& x) {
        values::ObjectRef(p, "content", x, panel.content);
    });
    registry.Register<PanelAd>("PanelAd", ReadPanelAd);
}

} // namespace game
