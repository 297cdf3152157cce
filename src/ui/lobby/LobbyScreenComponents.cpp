/*
 * Ties the names used in lobby templates to the C++ components and their members. Each Parts
 * function builds a table from part name to member pointer, and RegisterLobbyScreenComponents
 * hands the table's Reader to the registry under the component's name. The frame and home page
 * supply their own tables through a static Parts, and the page and mode components are added by
 * their own functions. Nothing is created here; it only tells the registry how to read these
 * types.
 */
#include "ui/lobby/LobbyScreenComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "panels/UIEffectTriggers.h"
#include "panels/AnimateList.h"
#include "panels/TextWidgets.h"
#include "panels/UIEnergyWater.h"
#include "ui/items/WyVipMark.h"
#include "ui/lobby/frame/PanelFrameScreen.h"
#include "ui/lobby/home/HeroScroll.h"
#include "ui/lobby/home/MissionHandler.h"
#include "ui/lobby/home/PanelLobbyScreen.h"
#include "ui/lobby/home/ShowMissionItemDesc.h"
#include "ui/lobby/pages/LobbyPageComponents.h"
#include "ui/lobby/modes/LobbyModeComponents.h"
#include "panels/IRewardItemHandler.h"
#include "panels/QxScrollView.h"

namespace game {

namespace {

// The carousel, the mission rows and the mission reward pop-up have no
// MissingParts: their lists read what a template gives, each part optional.

engine::TemplateParts<HeroScroll> HeroScrollParts() {
    // The strings are the names looked up in the template, so renaming a member leaves them alone,
    // while changing a string cuts the link to existing templates. As parts are Optional, such a
    // mismatch would leave the member at its default.
    return engine::TemplateParts<HeroScroll>(engine::PartNeed::Optional)
        .Value("heroPrefab", &HeroScroll::heroPrefab)
        .Component("uiPanel", &HeroScroll::uiPanel)
        .Component("AniRolling", &HeroScroll::AniRolling)
        .Component("slideSound", &HeroScroll::slideSound)
        .Value("curveX", &HeroScroll::curveX)
        .Value("curveY", &HeroScroll::curveY)
        .Value("curveZ", &HeroScroll::curveZ)
        .Value("curveAlpha", &HeroScroll::curveAlpha)
        .Value("curveScale", &HeroScroll::curveScale)
        .Value("curveStepOffset", &HeroScroll::curveStepOffset)
        .Value("slideSpeedCorrection", &HeroScroll::slideSpeedCorrection)
        .Value("minScale", &HeroScroll::minScale)
        .Value("maxScale", &HeroScroll::maxScale)
        .Value("offset", &HeroScroll::offset)
        .Value("size", &HeroScroll::size);
}

engine::TemplateParts<MissionHandler> MissionHandlerParts() {
    // Object and Component differ in what they bind: the button, indicator and notice entries are
    // whole objects, the labels and icon are components on them. A new entry has to use the call
    // that fits its member's type.
    return engine::TemplateParts<MissionHandler>(engine::PartNeed::Optional)
        .Object("btnSelf", &MissionHandler::btnSelf)
        .Component("lbType", &MissionHandler::lbType)
        .Component("lbTitle", &MissionHandler::lbTitle)
        .Component("lbComment", &MissionHandler::lbComment)
        .Component("lbProgress", &MissionHandler::lbProgress)
        .Component("lbResult", &MissionHandler::lbResult)
        .Component("rhRewardItem", &MissionHandler::rhRewardItem)
        .Component("spTypeIcon", &MissionHandler::spTypeIcon)
        .Object("indicator", &MissionHandler::indicator)
        .Object("btnDelete", &MissionHandler::btnDelete)
        .Object("newNotify", &MissionHandler::newNotify);
}

engine::TemplateParts<ShowMissionItemDesc> ShowMissionItemDescParts() {
    // Components, in the plural, fills a list of rewards from one name; rewardItem is the single
    // one beside it.
    return engine::TemplateParts<ShowMissionItemDesc>(engine::PartNeed::Optional)
        .Components("reward9S1", &ShowMissionItemDesc::reward9S1)
        .Component("rewardItem", &ShowMissionItemDesc::rewardItem)
        .Object("btnBack", &ShowMissionItemDesc::btnBack)
        .Object("grp9S1", &ShowMissionItemDesc::grp9S1)
        .Object("grpDefault", &ShowMissionItemDesc::grpDefault);
}

} // namespace

// Has to run before a template using these components is read.
void RegisterLobbyScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<HeroScroll>("HeroScroll", HeroScrollParts().Reader());
    // The registered name is the template's and need not be the class name: "PanelFrame" creates a
    // PanelFrameScreen, and "PanelLobby" a PanelLobbyScreen.
    registry.Register<PanelFrameScreen>("PanelFrame", PanelFrameScreen::Parts().Reader());
    registry.Register<PanelLobbyScreen>("PanelLobby", PanelLobbyScreen::Parts().Reader());
    registry.Register<MissionHandler>("MissionHandler", MissionHandlerParts().Reader());
    registry.Register<ShowMissionItemDesc>("ShowMissionItemDesc", ShowMissionItemDescParts().Reader());
    RegisterLobbyPageComponents(registry);
    RegisterLobbyModeComponents(registry);
}

} // namespace game
