#include "ui/lobby/modes/LobbyModeComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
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

void ReadMatch(PanelLobbyMatchScreen& target, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(PlayerInfo);
    TACTICS_OBJECT(EnemyInfo);
    TACTICS_OBJECT(PartnerInfo);
    TACTICS_COMPONENT(lbEnemy1);
    TACTICS_COMPONENT(lbEnemy2);
    TACTICS_COMPONENT(lbPartner);
    TACTICS_COMPONENT(PartnerHero);
    TACTICS_OBJECT(topAnchor);
    TACTICS_COMPONENT(MatchTitle);
    TACTICS_COMPONENT(InviteFriendsv);
    TACTICS_OBJECT(PopFriendPage);
    TACTICS_OBJECT(btnFriendBack);
    TACTICS_OBJECT(lbNoFriend);
    TACTICS_OBJECT(btnBattleReady);
    TACTICS_OBJECT(btnFreeStart);
    TACTICS_OBJECT(btRankStart);
    TACTICS_OBJECT(bt1v1AIStart);
    TACTICS_OBJECT(btnFriendPvp);
    TACTICS_OBJECT(btnPvpReward);
    TACTICS_OBJECT(btnCancel);
    TACTICS_OBJECT(btnExit);
    TACTICS_OBJECT(btnInfoPage);
    TACTICS_COMPONENT(lbPvpRewardNotice);
    TACTICS_OBJECT(gpPvpRewardOpen);
    TACTICS_OBJECT(gpPvpRewardClose);
    TACTICS_OBJECT(bottomAnchor);
    TACTICS_COMPONENT(HeroButtonAnim);
    TACTICS_OBJECT(AILevelGroup);
    TACTICS_OBJECTS(AISpriteback);
    TACTICS_COMPONENTS(btnAILevel);
    TACTICS_OBJECT(AIselectIndicator);
    TACTICS_OBJECT(chestRewardRoot);
    TACTICS_COMPONENT(infoPage);
}

void ReadLegend(PanelLobbyLegendScreen& target, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(bottomAnchor);
    TACTICS_COMPONENT(HeroButtonAnim);
    TACTICS_OBJECT(btnBattleStart);
    TACTICS_OBJECT(btnWeaponHuntInfo);
    TACTICS_OBJECT(btnSelectHeroWeaponHunt);
    TACTICS_OBJECT(btnSelectFriendWeaponHunt);
    TACTICS_OBJECT(btnCancel);
    TACTICS_OBJECT(btnHero);
    TACTICS_OBJECT(btnExit);
    TACTICS_OBJECT(PlayerInfo);
    TACTICS_COMPONENT(lbPlayerName);
    TACTICS_COMPONENT(spHeroIcon);
    TACTICS_COMPONENT(spWhoIcon);
    TACTICS_COMPONENT(WeaponHuntHeroHandler);
    TACTICS_OBJECT(WeaponHunt);
    TACTICS_COMPONENT(WeaponHuntTitle);
    TACTICS_OBJECTS(WeaponHuntLevel);
    TACTICS_OBJECTS(WeaponHuntSpriteback);
    TACTICS_COMPONENT(lbWeaponHuntEnergy);
    TACTICS_OBJECT(groupEnergyCost);
    TACTICS_OBJECT(Group_Level);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENTS(btnWeaponHuntLevel);
    TACTICS_COMPONENT(uiEnergyWater);
    TACTICS_OBJECT(btnPopEnergy);
    TACTICS_COMPONENT(lbPlayerEnergy);
    TACTICS_COMPONENT(lbWeaponHuntText);
    TACTICS_COMPONENT(lbWeaponHuntScore);
    TACTICS_COMPONENT(lbWeaponHuntScoreAdd);
    TACTICS_COMPONENT(btnReward);
    TACTICS_COMPONENT(animLegendBox);
    TACTICS_COMPONENTS(smrLegenBox);
    TACTICS_OBJECT(fxLegenBox);
    TACTICS_COMPONENT(infoPage);
    TACTICS_COMPONENT(InviteFriendsv);
    TACTICS_OBJECT(PopFriendPage);
    TACTICS_OBJECT(btnFriendBack);
    TACTICS_OBJECT(lbNoFriend);
    // The box's two looks, as tints of its sprites.
    if (const auto found = p.find("matLegenBox"); found != p.end() && found->is_array()) {
        target.matLegenBox.clear();
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json entry{{"colour", (*found)[i]}};
            if (auto colour = values::ColorValue(entry, "colour", x)) target.matLegenBox.push_back(*colour);
        }
    }
}

void ReadLegendBox(LegendBoxAnimator& target, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(closedLook);
    TACTICS_OBJECT(openedLook);
}

// The daily and event pages name the same parts after their page.
void ReadGroupPage(PanelLobbyGroupPage& target, const json& p, engine::TemplateContext& x, const char* page) {
    const std::string name(page);
    values::ObjectRef(p, name.c_str(), x, target.content);
    values::ComponentRef(p, (name + "Title").c_str(), x, target.title);
    values::ObjectRef(p, ("btn" + name + "Info").c_str(), x, target.btnInfo);
    values::ObjectRefs(p, (name + "Spriteback").c_str(), x, target.spriteBack);
    values::ComponentRef(p, ("lb" + name + "Energy").c_str(), x, target.lbCost);
    values::ComponentRefs(p, name == "Daily" ? "btnDailyStage" : "btnEvent", x, target.rows);
    TACTICS_COMPONENT(lbCostCaption);
    TACTICS_COMPONENT(lbPlayerEnergy);
    TACTICS_COMPONENT(uiEnergyWater);
    TACTICS_OBJECT(btnPopEnergy);
    TACTICS_OBJECT(groupBack);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(infoPage);
    TACTICS_COMPONENT(HeroButtonAnim);
    TACTICS_OBJECT(btnBattleStart);
    values::ComponentRef(p, "lbDailyCount", x, target.lbCount);
    if (auto v = values::Int(p, name == "Daily" ? "_btnBlankCount" : "blankCount", x)) target.blankCount = *v;
}

#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS

} // namespace

void RegisterLobbyModeComponents(engine::ComponentRegistry& registry) {
    registry.Register<StageIconHandler>("StageIconHandler", ReadStageIcon);
    registry.Register<PanelLobbyAdventureScreen>("PanelLobby_Adventure", ReadAdventure);
    registry.Register<PanelLobbyMatchScreen>("PanelLobby_Match", ReadMatch);
    registry.Register<PanelLobbyLegendScreen>("PanelLobby_Legend", ReadLegend);
    registry.Register<LegendBoxAnimator>("LegendBoxAnimator", ReadLegendBox);
    registry.Register<PanelLobby_Daily>("PanelLobby_Daily", [](PanelLobby_Daily& page, const json& p, engine::TemplateContext& x) {
        ReadGroupPage(page, p, x, "Daily");
    });
    registry.Register<PanelLobby_Event>("PanelLobby_Event", [](PanelLobby_Event& page, const json& p, engine::TemplateContext& x) {
        ReadGroupPage(page, p, x, "Event");
    });
}

} // namespace game
