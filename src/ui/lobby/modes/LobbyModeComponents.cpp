/*
 * Ties the names that lobby templates use to the C++ components of the mode pages and their rows,
 * each with a reader that says which template part fills which member. The single entry point
 * hands these pairs to a component registry. Types that carry their own part list supply it
 * through a static Parts call, while the stage icon and the legend box get theirs from two helpers
 * here. The daily and event pages borrow the list of their shared group page.
 */
#include "ui/lobby/modes/LobbyModeComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/AnimateList.h"
#include "panels/InfoPageHandler.h"
#include "panels/ListRowBases.h"
#include "panels/QxScrollView.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UIEnergyWater.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/lobby/modes/PanelLobbyAdventureScreen.h"
#include "ui/lobby/modes/PanelLobbyLegendScreen.h"
#include "ui/lobby/modes/PanelLobbyMatchScreen.h"
#include "ui/lobby/modes/PanelLobby_Daily.h"
#include "ui/lobby/modes/PanelLobby_Event.h"
#include "ui/lobby/modes/StageIconHandler.h"

namespace game {

namespace {

// The stage icons and the legend box have no MissingParts: their lists read
// what a template gives, each part optional.

engine::TemplateParts<StageIconHandler> StageIconHandlerParts() {
    // The need given to the constructor serves as the default for the whole chain, so no entry has
    // to repeat it. The names are matched as text: spellings such as lbDiffculty and
    // spStageBackgroud have to stay as the templates write them, even if a member is renamed.
    return engine::TemplateParts<StageIconHandler>(engine::PartNeed::Optional)
        .Component("lbName", &StageIconHandler::lbName)
        .Component("lbEnergy", &StageIconHandler::lbEnergy)
        .Component("spAttackable", &StageIconHandler::spAttackable)
        .Component("showBoss", &StageIconHandler::showBoss)
        .Object("gStar", &StageIconHandler::gStar)
        .Components("spStar", &StageIconHandler::spStar)
        .Component("seStar", &StageIconHandler::seStar)
        .Components("fxStar", &StageIconHandler::fxStar)
        .Component("lbDiffculty", &StageIconHandler::lbDiffculty)
        .Object("gLock", &StageIconHandler::gLock)
        .Object("gClearRibbon", &StageIconHandler::gClearRibbon)
        .Components("unlockTweeners", &StageIconHandler::unlockTweeners)
        .Component("spStageBackgroud", &StageIconHandler::spStageBackgroud)
        .Component("spStageBackgroudFull", &StageIconHandler::spStageBackgroudFull)
        .Object("gSelect", &StageIconHandler::gSelect)
        .Object("btnSpecialReward", &StageIconHandler::btnSpecialReward)
        .Component("spSpecialReward_disable", &StageIconHandler::spSpecialReward_disable)
        .Component("spSpecialReward_able", &StageIconHandler::spSpecialReward_able)
        .Component("spSpecialReward_opened", &StageIconHandler::spSpecialReward_opened)
        .Component("seUnLock", &StageIconHandler::seUnLock)
        .Component("seBoxUnLock", &StageIconHandler::seBoxUnLock)
        .Component("lbPoint", &StageIconHandler::lbPoint);
}

engine::TemplateParts<LegendBoxAnimator> LegendBoxAnimatorParts() {
    return engine::TemplateParts<LegendBoxAnimator>(engine::PartNeed::Optional)
        .Object("closedLook", &LegendBoxAnimator::closedLook)
        .Object("openedLook", &LegendBoxAnimator::openedLook);
}

} // namespace

void RegisterLobbyModeComponents(engine::ComponentRegistry& registry) {
    registry.Register<StageIconHandler>("StageIconHandler", StageIconHandlerParts().Reader());
    // The registered name and the class name differ for the three screens:
    // PanelLobbyAdventureScreen answers to PanelLobby_Adventure. Renaming a class therefore leaves
    // the templates alone, while changing the string does not.
    registry.Register<PanelLobbyAdventureScreen>("PanelLobby_Adventure", PanelLobbyAdventureScreen::Parts().Reader());
    registry.Register<PanelLobbyMatchScreen>("PanelLobby_Match", PanelLobbyMatchScreen::Parts().Reader());
    registry.Register<PanelLobbyLegendScreen>("PanelLobby_Legend", PanelLobbyLegendScreen::Parts().Reader());
    registry.Register<LegendBoxAnimator>("LegendBoxAnimator", LegendBoxAnimatorParts().Reader());
    // These two pages add no parts of their own: an empty list takes in the group page's parts,
    // and the flag passed to Parts, false here and true for the event page, is the difference
    // between the two lists.
    registry.Register<PanelLobby_Daily>("PanelLobby_Daily", engine::TemplateParts<PanelLobby_Daily>()
                                                                .Include(PanelLobbyGroupPage::Parts(false))
                                                                .Reader());
    registry.Register<PanelLobby_Event>("PanelLobby_Event", engine::TemplateParts<PanelLobby_Event>()
                                                                .Include(PanelLobbyGroupPage::Parts(true))
                                                                .Reader());
}

} // namespace game
