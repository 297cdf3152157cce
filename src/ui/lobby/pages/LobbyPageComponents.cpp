/*
 * Ties the component names a template may use to the lobby page classes. Each entry pairs a name
 * with a reader that fills the fields of a new page from the template's named parts. The settings
 * and hero pages bring their own part list through Parts(); the others have theirs written out
 * here, field by field.
 */
#include "ui/lobby/pages/LobbyPageComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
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

namespace game {

// Has to run before a template that names one of these components is read. The strings are the
// link to the template data, so a renamed field needs its string kept or the templates changed
// with it.
void RegisterLobbyPageComponents(engine::ComponentRegistry& registry) {
    using engine::TemplateParts;
    // The pages below have no MissingParts: their lists read what a template
    // gives, each part optional.
    constexpr auto optional = engine::PartNeed::Optional;
    // PanelConfig::Parts() also feeds its MissingParts, so the reader and the check work from one
    // list.
    registry.Register<PanelConfig>("PanelConfig", PanelConfig::Parts().Reader());
    registry.Register<PanelHero>("PanelHero", PanelHero::Parts().Reader());
    // Component binds a part by its component type, Object binds the bare game object, which is
    // enough for a button that only gets a click.
    registry.Register<PanelHeadIcon>("PanelHeadIcon", TemplateParts<PanelHeadIcon>(optional)
                                                          .Component("lbTitle", &PanelHeadIcon::lbTitle)
                                                          .Component("scvICONList", &PanelHeadIcon::scvICONList)
                                                          .Object("btnClose", &PanelHeadIcon::btnClose)
                                                          .Reader());
    registry.Register<PanelWebView>("PanelWebView", TemplateParts<PanelWebView>(optional)
                                                        .Object("btnBack", &PanelWebView::btnBack)
                                                        .Component("wgWebView", &PanelWebView::wgWebView)
                                                        .Reader());
    registry.Register<PanelWyvip>(
        "PanelWyvip", TemplateParts<PanelWyvip>(optional).Object("btnBack", &PanelWyvip::btnBack).Reader());
    registry.Register<PanelJourney>(
        "PanelJourney", TemplateParts<PanelJourney>(optional).Object("btnBack", &PanelJourney::btnBack).Reader());
    registry.Register<PanelDemo>("PanelDemo",
                                 TemplateParts<PanelDemo>(optional).Object("content", &PanelDemo::content).Reader());
    // The plural calls bind a whole list under one name, the singular ones a single part. As the
    // parts are optional, a list can come out empty and a single part null.
    registry.Register<PanelAd>("PanelAd", TemplateParts<PanelAd>(optional)
                                              .Objects("btnCmd", &PanelAd::btnCmd)
                                              .Components("btnSprite", &PanelAd::btnSprite)
                                              .Objects("pageCmd", &PanelAd::pageCmd)
                                              .Object("pageNews", &PanelAd::pageNews)
                                              .Object("pageRank1v1", &PanelAd::pageRank1v1)
                                              .Component("scvRank1v1", &PanelAd::scvRank1v1)
                                              .Object("pageReplay", &PanelAd::pageReplay)
                                              .Component("replayList", &PanelAd::replayList)
                                              .Object("replayRowTemplate", &PanelAd::replayRowTemplate)
                                              .Component("browserSurface", &PanelAd::browserSurface)
                                              .Reader());
}

} // namespace game
