#include "ui/lobby/LobbyScreenComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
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

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

void ReadHeroScroll(HeroScroll& scroll, const json& p, engine::TemplateContext& x) {
    if (auto prefab = values::String(p, "heroPrefab", x)) scroll.heroPrefab = *prefab;
    values::ComponentRef(p, "uiPanel", x, scroll.uiPanel);
    values::ComponentRef(p, "AniRolling", x, scroll.AniRolling);
    values::ComponentRef(p, "slideSound", x, scroll.slideSound);
    const struct {
        const char* key;
        engine::AnimationCurve* curve;
    } curves[] = {
        {"curveX", &scroll.curveX},
        {"curveY", &scroll.curveY},
        {"curveZ", &scroll.curveZ},
        {"curveAlpha", &scroll.curveAlpha},
        {"curveScale", &scroll.curveScale},
        {"curveStepOffset", &scroll.curveStepOffset},
        {"slideSpeedCorrection", &scroll.slideSpeedCorrection},
    };
    for (const auto& entry : curves)
        if (auto curve = values::Curve(p, entry.key, x)) *entry.curve = *curve;
    if (auto v = values::Vec3(p, "minScale", x)) scroll.minScale = *v;
    if (auto v = values::Vec3(p, "maxScale", x)) scroll.maxScale = *v;
    if (auto v = values::Vec3(p, "offset", x)) scroll.offset = *v;
    if (auto v = values::Vec3(p, "size", x)) scroll.size = *v;
}

void ReadPanelFrame(PanelFrameScreen& panel, const json& p, engine::TemplateContext& x) {
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) values::ObjectRefs(p, #field, x, panel.field)
#define TACTICS_COMPONENTS(field) values::ComponentRefs(p, #field, x, panel.field)
    TACTICS_OBJECT(BannerTop_anchor);
    TACTICS_OBJECT(BannerTop);
    TACTICS_COMPONENT(lbPlayerName);
    TACTICS_COMPONENT(gpWyVip);
    TACTICS_OBJECT(btnPlayerName);
    TACTICS_OBJECT(btnPlayerInfo);
    TACTICS_COMPONENT(lbGold);
    TACTICS_COMPONENT(lbDiamond);
    TACTICS_OBJECT(btnShopCash);
    TACTICS_COMPONENT(lbLv);
    TACTICS_COMPONENT(spExp);
    TACTICS_OBJECT(btnShowExp);
    TACTICS_COMPONENT(lbEnergy);
    TACTICS_COMPONENT(uiEnergyWater);
    TACTICS_COMPONENT(uiEnergyFullGlow);
    TACTICS_OBJECT(btnPopEnergy);
    TACTICS_OBJECT(btnConfig);
    TACTICS_OBJECT(spPing);
    TACTICS_COMPONENTS(spPings);
    TACTICS_OBJECT(spPingX);
    TACTICS_OBJECT(runHorseLight);
    TACTICS_COMPONENT(flowwriter);
    TACTICS_OBJECT(BtnVip);
    TACTICS_COMPONENT(FrameAnim);
    TACTICS_COMPONENT(seFriendPK);
    TACTICS_COMPONENT(seTipBoxShow);
    TACTICS_COMPONENT(seTipBoxHide);
    TACTICS_OBJECT(BannerBtm_anchor);
    TACTICS_OBJECT(BannerBottom);
    TACTICS_OBJECTS(btnCmd);
    TACTICS_OBJECTS(btnCmdTween);
    TACTICS_OBJECTS(btnCmdTweenReferencePos);
    TACTICS_COMPONENT(lbMail);
    TACTICS_COMPONENT(lbFriendNotice);
    TACTICS_COMPONENT(lbShopNotice);
    TACTICS_COMPONENT(lbGuildNotice);
    TACTICS_OBJECT(spotGuild);
    TACTICS_OBJECT(btnGuildLegend);
    TACTICS_OBJECT(btnEnergy);
    TACTICS_COMPONENT(lbTime);
    TACTICS_OBJECT(boxClose);
    TACTICS_OBJECT(boxOpen);
    TACTICS_COMPONENT(lbLegendNotice);
    TACTICS_OBJECT(statElec);
    TACTICS_OBJECT(statElecCenter);
    TACTICS_OBJECT(statElecMover);
    TACTICS_OBJECT(btnInvite);
    TACTICS_OBJECT(spInvite);
    TACTICS_COMPONENT(lbInvite);
    TACTICS_OBJECT(PageVip);
    TACTICS_COMPONENT(lbVipDay);
    TACTICS_COMPONENT(spVipIcon);
    TACTICS_OBJECT(fxVipLvUp);
    TACTICS_COMPONENT(spVipLvUpIconBefore);
    TACTICS_COMPONENT(spVipLvUpIconAfter);
    TACTICS_COMPONENT(tipBox);
    TACTICS_OBJECT(transTipMove);
    TACTICS_OBJECT(btnTipSwitch);
    TACTICS_OBJECTS(btnTipRope);
    TACTICS_COMPONENT(lbPanelTipLabel);
    TACTICS_COMPONENT(rhRewardItem);
    TACTICS_COMPONENTS(psTipMoveDown);
    TACTICS_OBJECT(fxTipBoxDown);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS
    // The VIP page's two groups, sized first for the same reason as below.
    if (const auto groups = p.find("gpVipInfo"); groups != p.end() && groups->is_array()) {
        panel.gpVipInfo.assign(groups->size(), {});
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const json& group = (*groups)[i];
            PanelFrameScreen::aGroupVIPInfo& info = panel.gpVipInfo[i];
            values::ObjectRef(group, "gpSelf", x, info.gpSelf);
            values::ComponentRef(group, "lbVIPTitle", x, info.lbVIPTitle);
            values::ComponentRef(group, "lbVIPName", x, info.lbVIPName);
            values::ComponentRef(group, "spVIPIcon", x, info.spVIPIcon);
            values::ComponentRefs(group, "lbVIPComment", x, info.lbVIPComment);
        }
    }
    // The rank symbols: one group of parts per grade. The references are
    // resolved into their slots once the tree exists, so the list is sized
    // first and never moves afterwards.
    if (const auto groups = p.find("fxSymbol"); groups != p.end() && groups->is_array()) {
        panel.fxSymbol.assign(groups->size(), {});
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const json& group = (*groups)[i];
            PanelFrameScreen::aGroupSymbol& symbol = panel.fxSymbol[i];
            values::ComponentRef(group, "spRank", x, symbol.spRank);
            values::ComponentRef(group, "spRankLight", x, symbol.spRankLight);
            values::ComponentRef(group, "texRankfx", x, symbol.texRankfx);
        }
    }
}

void ReadPanelLobby(PanelLobbyScreen& panel, const json& p, engine::TemplateContext& x) {
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
#define TACTICS_OBJECTS(field) values::ObjectRefs(p, #field, x, panel.field)
    TACTICS_OBJECT(HeroScrollerObj);
    TACTICS_COMPONENT(HeroScroller);
    TACTICS_OBJECT(btnBattleExit);
    TACTICS_OBJECT(btnHero);
    TACTICS_OBJECT(btnNews);
    TACTICS_OBJECT(btnReturnLobby);
    TACTICS_OBJECT(btnConfig);
    TACTICS_OBJECT(btnFriend);
    TACTICS_OBJECT(btnWyvip);
    TACTICS_OBJECT(btnPvpReward);
    TACTICS_OBJECT(Debugpvp);
    TACTICS_OBJECT(btnMenuPvp);
    TACTICS_OBJECT(btnMenuStage);
    TACTICS_OBJECT(btnMenuEvent);
    TACTICS_OBJECT(btnMenuPvpEvent);
    TACTICS_OBJECT(btnHeroPvp);
    TACTICS_OBJECT(spriteMenuPvp);
    TACTICS_OBJECT(spriteMenuStage);
    TACTICS_OBJECT(spriteMenuEvent);
    TACTICS_OBJECT(spriteMenuPvpEvent);
    TACTICS_OBJECT(lbMenuPvp);
    TACTICS_OBJECT(lbMenuStage);
    TACTICS_OBJECT(lbMenuEvent);
    TACTICS_OBJECT(lbMenuPvpEvent);
    TACTICS_OBJECT(spriteMenu);
    TACTICS_OBJECT(subMenuPvp);
    TACTICS_OBJECT(subMenuStage);
    TACTICS_OBJECT(subMenuEvent);
    TACTICS_OBJECT(subMenuPvpEvent);
    TACTICS_OBJECT(btnLadder1v1Select);
    TACTICS_OBJECT(btnFree1v1Select);
    TACTICS_OBJECT(btnPvpTutorialSelect);
    TACTICS_OBJECT(btnLadder2v2Select);
    TACTICS_OBJECT(btnFree2v2Select);
    TACTICS_OBJECT(btnTutorial);
    TACTICS_OBJECT(btnEventSelect);
    TACTICS_OBJECT(btnMissionExpert);
    TACTICS_OBJECT(btnMissionAchievement);
    TACTICS_OBJECTS(btnAdventureCmd);
    TACTICS_OBJECTS(btnPvpEvent);
    TACTICS_OBJECTS(btnBuyHeroGold);
    TACTICS_OBJECTS(btnBuyHeroDiamon);
    TACTICS_COMPONENT(HeroButtonAnim);
    TACTICS_COMPONENT(seTypeHero);
    TACTICS_OBJECT(fxBuyHeroOK);
    TACTICS_OBJECT(fxBuyHeroOKLightning);
    TACTICS_COMPONENT(fxBuyHeroOKPanel);
    TACTICS_COMPONENT(fxBuyHeroOKLF_L);
    TACTICS_COMPONENT(fxBuyHeroOKLF_R);
    TACTICS_OBJECT(PanelMission);
    TACTICS_OBJECT(Table_btn);
    TACTICS_OBJECT(coBlockBtn);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(psIndicator);
    values::ComponentRefs(p, "uiIndicator", x, panel.uiIndicator);
    TACTICS_COMPONENT(scrollviewDaily);
    TACTICS_OBJECT(btnShowAllMission);
    values::ComponentRefs(p, "lbmissionNotice", x, panel.lbmissionNotice);
    TACTICS_OBJECT(missionNotice);
    TACTICS_OBJECT(mailNotice);
    TACTICS_OBJECT(newsNotice);
    TACTICS_OBJECT(loginRewardNotice);
    TACTICS_OBJECT(eventNotice);
    TACTICS_COMPONENT(lbPvpReward);
    TACTICS_COMPONENT(lbPvpRewardTime);
    TACTICS_COMPONENT(lbFriendNotice);
    TACTICS_OBJECT(gpPvpRewardOpen);
    TACTICS_OBJECT(gpPvpRewardClose);
    TACTICS_COMPONENT(showMissionItemDesc);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
}

void ReadMissionHandler(MissionHandler& row, const json& p, engine::TemplateContext& x) {
    values::ObjectRef(p, "btnSelf", x, row.btnSelf);
    values::ComponentRef(p, "lbType", x, row.lbType);
    values::ComponentRef(p, "lbTitle", x, row.lbTitle);
    values::ComponentRef(p, "lbComment", x, row.lbComment);
    values::ComponentRef(p, "lbProgress", x, row.lbProgress);
    values::ComponentRef(p, "lbResult", x, row.lbResult);
    values::ComponentRef(p, "rhRewardItem", x, row.rhRewardItem);
    values::ComponentRef(p, "spTypeIcon", x, row.spTypeIcon);
    values::ObjectRef(p, "indicator", x, row.indicator);
    values::ObjectRef(p, "btnDelete", x, row.btnDelete);
    values::ObjectRef(p, "newNotify", x, row.newNotify);
}

void ReadShowMissionItemDesc(ShowMissionItemDesc& popup, const json& p, engine::TemplateContext& x) {
    values::ComponentRefs(p, "reward9S1", x, popup.reward9S1);
    values::ComponentRef(p, "rewardItem", x, popup.rewardItem);
    values::ObjectRef(p, "btnBack", x, popup.btnBack);
    values::ObjectRef(p, "grp9S1", x, popup.grp9S1);
    values::ObjectRef(p, "grpDefault", x, popup.grpDefault);
}

} // namespace

void RegisterLobbyScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<HeroScroll>("HeroScroll", ReadHeroScroll);
    registry.Register<PanelFrameScreen>("PanelFrame", ReadPanelFrame);
    registry.Register<PanelLobbyScreen>("PanelLobby", ReadPanelLobby);
    registry.Register<MissionHandler>("MissionHandler", ReadMissionHandler);
    registry.Register<ShowMissionItemDesc>("ShowMissionItemDesc", ReadShowMissionItemDesc);
    RegisterLobbyPageComponents(registry);
    RegisterLobbyModeComponents(registry);
}

} // namespace game
