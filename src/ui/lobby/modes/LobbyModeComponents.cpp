#include "ui/lobby/modes/LobbyModeComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/AnimateList.h"
#include "ui/framework/InfoPageHandler.h"
#include "ui/framework/ListRowBases.h"
#include "ui/framework/QxScrollView.h"
#include "ui/framework/UIEffectTriggers.h"
#include "ui/framework/UIEnergyWater.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/lobby/modes/PanelLobbyAdventureScreen.h"
#include "ui/lobby/modes/StageIconHandler.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

// The fields are named as in the templates.
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, target.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, target.field)
#define TACTICS_OBJECTS(field) values::ObjectRefs(p, #field, x, target.field)
#define TACTICS_COMPONENTS(field) values::ComponentRefs(p, #field, x, target.field)

void ReadStageIcon(StageIconHandler& target, const json& p, engine::TemplateContext& x) {
    TACTICS_COMPONENT(lbName);
    TACTICS_COMPONENT(lbEnergy);
    TACTICS_COMPONENT(spAttackable);
    TACTICS_COMPONENT(showBoss);
    TACTICS_OBJECT(gStar);
    TACTICS_COMPONENTS(spStar);
    TACTICS_COMPONENT(seStar);
    TACTICS_COMPONENTS(fxStar);
    TACTICS_COMPONENT(lbDiffculty);
    TACTICS_OBJECT(gLock);
    TACTICS_OBJECT(gClearRibbon);
    TACTICS_COMPONENTS(unlockTweeners);
    TACTICS_COMPONENT(spStageBackgroud);
    TACTICS_COMPONENT(spStageBackgroudFull);
    TACTICS_OBJECT(gSelect);
    TACTICS_OBJECT(btnSpecialReward);
    TACTICS_COMPONENT(spSpecialReward_disable);
    TACTICS_COMPONENT(spSpecialReward_able);
    TACTICS_COMPONENT(spSpecialReward_opened);
    TACTICS_COMPONENT(seUnLock);
    TACTICS_COMPONENT(seBoxUnLock);
    TACTICS_COMPONENT(lbPoint);
}

void ReadAdventure(PanelLobbyAdventureScreen& target, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(btnEnterStage);
    TACTICS_OBJECT(groupBuy);
    TACTICS_OBJECT(btnBuyStageGold);
    TACTICS_OBJECT(btnBuyStageDaimond);
    TACTICS_OBJECT(Adventure);
    TACTICS_COMPONENT(AdventureTitle);
    TACTICS_COMPONENT(AdventureListTitle);
    TACTICS_COMPONENT(lbInfoText);
    TACTICS_OBJECTS(btnAdventureInfo);
    TACTICS_COMPONENT(lbPlayerEnergy);
    TACTICS_COMPONENT(lbAdventureEnergy);
    TACTICS_COMPONENT(uiEnergyWater);
    TACTICS_OBJECT(btnPopEnergy);
    TACTICS_OBJECT(AdventureLevelGroup);
    TACTICS_OBJECTS(AdventureSpriteback);
    TACTICS_COMPONENTS(btnAdventureLevel);
    TACTICS_COMPONENTS(spRewardTip);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(AdventureHeroHandler);
    TACTICS_OBJECT(btnReturn);
    TACTICS_COMPONENT(svcStageList);
    TACTICS_COMPONENT(newAdventureInfoPage);
    TACTICS_COMPONENT(HeroButtonAnim);
    TACTICS_OBJECT(btnAdvStart);
    TACTICS_OBJECT(blockTouchObj);
    TACTICS_OBJECT(fx_lock);
    TACTICS_OBJECT(fx_menuLock);
    TACTICS_OBJECT(fx_specialReward);
    TACTICS_OBJECT(btnReturnGroup);
}

#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS

} // namespace

void RegisterLobbyModeComponents(engine::ComponentRegistry& registry) {
    registry.Register<StageIconHandler>("StageIconHandler", ReadStageIcon);
    registry.Register<PanelLobbyAdventureScreen>("PanelLobby_Adventure", ReadAdventure);
}

} // namespace game
