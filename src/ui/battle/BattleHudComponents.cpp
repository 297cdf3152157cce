#include "ui/battle/BattleHudComponents.h"

#include "ui/items/Hero2DHandler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "effects/EffectComponents.h"
#include "effects/MeshProgress.h"
#include "ui/battle/hud/HistoryHandlers.h"
#include "ui/battle/hud/PanelBattleInfo.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/hud/PanelBattleReplay.h"
#include "ui/battle/hud/PanelBattlefield.h"
#include "ui/battle/hud/UIHUDManager.h"
#include "ui/battle/store/PanelBattleStore.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "ui/battle/result/ResultComponents.h"
#include "engine/templates/TemplateValues.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/ItemComponents.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/TextWidgets.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetTemplateValues.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = widget_values;

// A list of references ("@path") to objects, or to components on them.
template <class T>
void ComponentList(const json& p, const char* key, engine::TemplateContext& x, std::vector<engine::Ref<T>>& slots)
{
    const auto found = p.find(key);
    if (found == p.end() || !found->is_array()) {
        if (found != p.end())
            x.Error(std::string("\"") + key + "\" must be a list of references");
        return;
    }
    slots.assign(found->size(), nullptr);
    values::List(p, key, x, [&](const json& entry, std::size_t i) {
        if (!entry.is_string()) {
            x.Error(std::string("\"") + key + "\" must be a list of references");
            return;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            x.Resolve(entry.get<std::string>(), [&slots, i](engine::GameObject& object) { slots[i] = &object; });
        } else {
            x.Resolve(entry.get<std::string>(), [&slots, &x, i, key = std::string(key)](engine::GameObject& object) {
                if (T* component = object.GetComponent<T>())
                    slots[i] = component;
                else
                    x.Error("\"" + key + "\" points at " + object.Name() + ", which has no such component");
            });
        }
    });
}

// A hero panel record: an object of references named as its fields.
void ReadHeroPanel(const json& p, const char* key, engine::TemplateContext& x, PanelBattle::aGroupHero& panel)
{
    const auto found = p.find(key);
    if (found == p.end())
        return;
    if (!found->is_object()) {
        x.Error(std::string("\"") + key + "\" must be an object");
        return;
    }
    const json& entry = *found;
    values::ComponentRef(entry, "hero2DHandler", x, panel.hero2DHandler);
    values::ComponentRef(entry, "lbHp", x, panel.lbHp);
    values::ComponentRef(entry, "lbPhyAtk", x, panel.lbPhyAtk);
    values::ComponentRef(entry, "lbMagAtk", x, panel.lbMagAtk);
    values::ComponentRef(entry, "txBloodBar", x, panel.txBloodBar);
    values::ComponentRef(entry, "lbKillCount", x, panel.lbKillCount);
    values::ComponentRef(entry, "lbMana", x, panel.lbMana);
    values::ComponentRef(entry, "lbShield", x, panel.lbShield);
    values::ComponentRef(entry, "lbSpeed", x, panel.lbSpeed);
    ComponentList(entry, "spBuff", x, panel.spBuff);
    ComponentList(entry, "fxBuff", x, panel.fxBuff);
    ComponentList(entry, "lbBuffCount", x, panel.lbBuffCount);
    values::ObjectRef(entry, "deadFx", x, panel.deadFx);
    values::ObjectRef(entry, "deadScar", x, panel.deadScar);
}

void ReadPanelBattle(PanelBattle& panel, const json& p, engine::TemplateContext& x)
{
    // The fields are named as in the template.
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
    TACTICS_OBJECT(uiPanel);
    TACTICS_OBJECT(transAnchorTop);
    TACTICS_OBJECT(transAnchorBtm);
    TACTICS_COMPONENT(lbMenu);
    TACTICS_OBJECT(btnView);
    TACTICS_OBJECT(btnMenu);
    TACTICS_OBJECT(tfMenuPage);
    TACTICS_OBJECT(btnMenuClose);
    ComponentList(p, "btnMenuOption", x, panel.btnMenuOption);
    TACTICS_COMPONENT(gridbtnMenuOption);
    ComponentList(p, "colliderTower", x, panel.colliderTower);
    TACTICS_OBJECT(noWalkableArea);
    TACTICS_OBJECT(turnEffect);
    TACTICS_OBJECT(turnText_CHT);
    TACTICS_OBJECT(turnText_EN);
    TACTICS_OBJECT(suddenDeath);
    TACTICS_OBJECT(suddenDeathModeFx);
    TACTICS_OBJECT(CountDown);
    TACTICS_COMPONENT(spCountDnNum);
    TACTICS_OBJECT(timeUpExplosion);
    TACTICS_COMPONENT(progressL);
    TACTICS_COMPONENT(progressR);
    TACTICS_COMPONENT(progressAudio);
    TACTICS_COMPONENT(progressExplosionAudio);
    TACTICS_COMPONENT(lbRound);
    TACTICS_COMPONENT(lbRoundTime);
    ComponentList(p, "btnHeroSkill", x, panel.btnHeroSkill);
    TACTICS_OBJECT(skillSelect);
    TACTICS_OBJECT(summonSkillSelect);
    ComponentList(p, "btnSummonSkill", x, panel.btnSummonSkill);
    ComponentList(p, "lbBtnsummonSkillCD", x, panel.lbBtnsummonSkillCD);
    TACTICS_OBJECT(MapAll);
    TACTICS_OBJECT(UIBtnTurn);
    TACTICS_COMPONENT(seCameraAnime);
    TACTICS_COMPONENT(seTurnStart);
    TACTICS_COMPONENT(seTurnEnd);
    TACTICS_COMPONENT(seFinish);
    TACTICS_OBJECT(EndTurnBlock);
    TACTICS_COMPONENT(EndTurnText);
    TACTICS_OBJECT(EndTurn_fx);
    TACTICS_COMPONENT(EndTurn_fx1);
    TACTICS_OBJECT(EndTurn_ableFx);
    TACTICS_OBJECT(EndTurn_fx_oppo);
    TACTICS_OBJECT(endTurnTitleFx);
    TACTICS_OBJECT(heroPrepareBlack);
    TACTICS_OBJECT(btnBuyWeapon);
    TACTICS_COMPONENT(weaponCardSmall);
    TACTICS_COMPONENT(lbMoney);
    TACTICS_OBJECT(quickBuyTipFx);
    TACTICS_OBJECT(dynamicPanel);
    TACTICS_COMPONENT(seQuickBuy);
    TACTICS_COMPONENT(seQuickBuy2);
    TACTICS_COMPONENT(fxFlyCoinReached);
    if (auto v = engine::TemplateValues::String(p, "quickBuyFlyFx", x))
        panel.quickBuyFlyFx = *v;
    if (auto v = engine::TemplateValues::String(p, "fxFlyCoin", x))
        panel.fxFlyCoin = *v;
    if (auto row = engine::TemplateValues::String(p, "historySmallTemplate", x))
        panel.historySmallTemplate = *row;
    TACTICS_OBJECT(historySmallParent);
    TACTICS_COMPONENT(historyBig);
    ReadHeroPanel(p, "playerHeroInfo", x, panel.playerHeroInfo);
    ReadHeroPanel(p, "enemyHeroInfo", x, panel.enemyHeroInfo);
    if (auto material = engine::TemplateValues::String(p, "playerManaIconDefault", x))
        panel.playerManaIconDefault = *material;
    if (auto material = engine::TemplateValues::String(p, "playerManaIconWillCost", x))
        panel.playerManaIconWillCost = *material;
    ComponentList(p, "playerManaIcon", x, panel.playerManaIcon);
    ComponentList(p, "playerManaWillCostFx", x, panel.playerManaWillCostFx);
    ComponentList(p, "playerManaAddFx", x, panel.playerManaAddFx);
    ComponentList(p, "playerManaCostFx", x, panel.playerManaCostFx);
    TACTICS_OBJECT(fxAtkFire);
    TACTICS_OBJECT(psAtkStartFire);
    TACTICS_OBJECT(psAtkDoneFire);
    TACTICS_OBJECT(TweenBuyWeapon);
    TACTICS_OBJECT(remindBuyWeapon);
    TACTICS_COMPONENT(lbSkillTip);
    TACTICS_COMPONENT(lbBigTip);
    TACTICS_OBJECT(resetLevelFx);
    TACTICS_COMPONENT(btnOpenChatMsg);
    TACTICS_OBJECT(tweenChat);
    TACTICS_OBJECT(ChatMsgRoot);
    ComponentList(p, "lbChatMsg", x, panel.lbChatMsg);
    TACTICS_OBJECT(PingMsgRoot);
    ComponentList(p, "lbPingMsg", x, panel.lbPingMsg);
    TACTICS_OBJECT(btnSwithChatMsg);
    TACTICS_OBJECT(btnSwithChatMsgLeft);
    TACTICS_OBJECT(btnCloseChatMsg);
    TACTICS_OBJECT(btnPingMap);
    TACTICS_OBJECT(lbPingHint);
    TACTICS_OBJECT(fxOpenChatMsg);
    TACTICS_OBJECT(fxCloseChatMsg);
    ComponentList(p, "spPings", x, panel.spPings);
    TACTICS_OBJECT(spPing);
    TACTICS_OBJECT(spPingX);
    values::List(p, "uiChatWithHero", x, [&](const json& entry, std::size_t) {
        panel.uiChatWithHero.emplace_back();
    });
    for (std::size_t i = 0; i < panel.uiChatWithHero.size(); ++i) {
        const json& entry = p["uiChatWithHero"][i];
        if (!entry.is_object()) {
            x.Error("\"uiChatWithHero\" entries must be objects");
            continue;
        }
        PanelBattle::UIChatWithHero& slot = panel.uiChatWithHero[i];
        values::ComponentRef(entry, "MsgBubble", x, slot.MsgBubble);
        values::ComponentRef(entry, "lbMsgBubbleText", x, slot.lbMsgBubbleText);
        values::ComponentRef(entry, "spMsgBubble", x, slot.spMsgBubble);
        values::ComponentRef(entry, "spEmote", x, slot.spEmote);
    }
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
}

void ReadPanelBattleReplay(PanelBattleReplay& panel, const json& p, engine::TemplateContext& x)
{
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
    TACTICS_OBJECT(uiPanel);
    TACTICS_OBJECT(ReplayObject);
    TACTICS_OBJECT(btnSwitch);
    TACTICS_OBJECT(btnSpeedUp);
    TACTICS_OBJECT(btnPause);
    TACTICS_OBJECT(btnPlay);
    TACTICS_OBJECT(btnSlowPlay);
    TACTICS_OBJECT(btnReplay);
    TACTICS_OBJECT(btnClose);
#undef TACTICS_OBJECT
}

void ReadPanelBattleStore(PanelBattleStore& panel, const json& p, engine::TemplateContext& x)
{
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(BlockBuy);
    TACTICS_COMPONENT(lbCountDown);
    TACTICS_COMPONENT(lbMoney);
    TACTICS_OBJECT(fxSelectWeapon);
    if (auto v = engine::TemplateValues::String(p, "handlerTemplate", x))
        panel.handlerTemplate = *v;
    ComponentList(p, "equipHandler", x, panel.equipHandler);
    TACTICS_COMPONENT(equipContainer);
    ComponentList(p, "rootsWeaponNormalHandler", x, panel.rootsWeaponNormalHandler);
    TACTICS_COMPONENT(weaponContainer);
    TACTICS_COMPONENT(rentWeaponHandler);
    TACTICS_OBJECT(fxFriendRentSmall);
    TACTICS_COMPONENT(WeaponPage);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
}

void ReadPanelBattleTutorial(PanelBattleTutorial& panel, const json& p, engine::TemplateContext& x)
{
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, panel.field)
#define TACTICS_LIST(field) ComponentList(p, #field, x, panel.field)
    TACTICS_LIST(StepType);
    TACTICS_LIST(tutorialStepType001);
    TACTICS_LIST(tutorialStepType002);
    TACTICS_LIST(tutorialStepType003);
    TACTICS_LIST(tutorialStepType004);
    TACTICS_LIST(tutorialStep);
    TACTICS_OBJECT(StepFocus);
    TACTICS_OBJECT(FingerTeacher);
    TACTICS_OBJECT(TeachText);
    TACTICS_OBJECT(ShowFinger);
    TACTICS_LIST(ShowDot);
    TACTICS_OBJECT(HealLandGrid);
    TACTICS_OBJECT(EndTurnTeacher);
    TACTICS_OBJECT(BlackBack);
    TACTICS_OBJECT(allcollider);
    TACTICS_OBJECT(allBlock);
    TACTICS_OBJECT(coTurn);
    TACTICS_OBJECT(coStore);
    TACTICS_OBJECT(coSystem);
    TACTICS_OBJECT(coPlayerHero);
    TACTICS_OBJECT(coEnemyHero);
    TACTICS_OBJECT(coGroup);
    TACTICS_LIST(coSKill);
    TACTICS_LIST(coSummon);
    TACTICS_COMPONENT(gridMission);
    TACTICS_OBJECT(fxMission);
    TACTICS_OBJECT(fxMissionDone);
    TACTICS_OBJECT(MissionSword);
    TACTICS_OBJECT(MissionLine);
    TACTICS_OBJECT(StepWin);
    TACTICS_OBJECT(sword);
    TACTICS_OBJECT(groupBtn);
    TACTICS_OBJECT(btnRetry);
    TACTICS_OBJECT(btnNext);
    TACTICS_OBJECT(btnShowItem);
    TACTICS_OBJECT(StepItem);
    TACTICS_OBJECT(Item);
    TACTICS_OBJECT(ItemBack);
    TACTICS_COMPONENT(ItemCard);
    TACTICS_OBJECT(fxItemCard);
    TACTICS_OBJECT(BannerTop_anchor);
    TACTICS_OBJECT(BannerBtm_anchor);
    for (std::size_t level = 0; level < panel.enTutSound.size(); ++level) {
        const std::string suffix = "0" + std::to_string(level + 1);
        ComponentList(p, ("big5TutSoundLevel" + suffix).c_str(), x, panel.big5TutSound[level]);
        ComponentList(p, ("enTutSoundLevel" + suffix).c_str(), x, panel.enTutSound[level]);
    }
    values::List(p, "missionData", x, [&](const json&, std::size_t) { panel.missionData.emplace_back(); });
    for (std::size_t i = 0; i < panel.missionData.size(); ++i) {
        const json& entry = p["missionData"][i];
        if (!entry.is_object()) {
            x.Error("\"missionData\" entries must be objects");
            continue;
        }
        PanelBattleTutorial::mssionNote& row = panel.missionData[i];
        values::ObjectRef(entry, "Mission", x, row.Mission);
        values::ObjectRef(entry, "lbOK00", x, row.lbOK00);
        values::ObjectRef(entry, "lbOK01", x, row.lbOK01);
        values::ComponentRef(entry, "lbMission", x, row.lbMission);
    }
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_LIST
}

void ReadHUDText(UIHUDText& unit, const json& p, engine::TemplateContext& x)
{
    values::ComponentRef(p, "textNormal", x, unit.textNormal);
    values::ComponentRef(p, "textSkill", x, unit.textSkill);
    values::ComponentRef(p, "textBackGround", x, unit.textBackGround);
}

void ReadHUDWeapon(UIHUDWeapon& unit, const json& p, engine::TemplateContext& x)
{
    values::ComponentRef(p, "weaponIcon", x, unit.weaponIcon);
    values::ComponentRef(p, "weaponIconBig", x, unit.weaponIconBig);
    values::ObjectRef(p, "iconEffect", x, unit.iconEffect);
    ComponentList(p, "iconEffectWidgets", x, unit.iconEffectWidgets);
}

void ReadHUDManager(UIHUDManager& manager, const json& p, engine::TemplateContext& x)
{
    if (auto v = engine::TemplateValues::String(p, "textInstance", x))
        manager.textInstance = *v;
    if (auto v = engine::TemplateValues::String(p, "weaponInstance", x))
        manager.weaponInstance = *v;
}

void ReadBattlefield(PanelBattlefield& panel, const json& p, engine::TemplateContext& x)
{
    if (auto v = engine::TemplateValues::String(p, "_hpInstance", x))
        panel._hpInstance = *v;
    values::ObjectRef(p, "_hpContainer", x, panel._hpContainer);
}

} // namespace

void ReadHistorySmall(HistorySmallHandler& row, const json& p, engine::TemplateContext& x)
{
    values::ComponentRef(p, "spBorder", x, row.spBorder);
    values::ComponentRef(p, "spIcon", x, row.spIcon);
    values::ComponentRef(p, "weaponHandler", x, row.weaponHandler);
}

void ReadHistoryCard(HistoryHandler& card, const json& p, engine::TemplateContext& x)
{
    values::ComponentRef(p, "spArrow", x, card.spArrow);
    values::ComponentRef(p, "spBorder", x, card.spBorder);
    values::ComponentRef(p, "spLeftBack", x, card.spLeftBack);
    values::ComponentRef(p, "spRightBack", x, card.spRightBack);
    values::ComponentRef(p, "spLeftChar", x, card.spLeftChar);
    values::ComponentRef(p, "spRightChar", x, card.spRightChar);
    values::ComponentRef(p, "spSkillIcon", x, card.spSkillIcon);
    values::ComponentRef(p, "lbDescrip", x, card.lbDescrip);
}

void RegisterBattleHudComponents(engine::ComponentRegistry& registry)
{
    if (registry.Has("PanelBattle"))
        return;
    // The turn clock's closing bars are mesh progress bars.
    RegisterEffectComponents(registry);
    RegisterItemComponents(registry);
    registry.Register<UIHUDText>("UIHUDText", ReadHUDText);
    registry.Register<UIHUDWeapon>("UIHUDWeapon", ReadHUDWeapon);
    registry.Register<UIHUDManager>("UIHUDManager", ReadHUDManager);
    registry.Register<PanelBattlefield>("PanelBattlefield", ReadBattlefield);
    registry.Register<PanelBattle>("PanelBattle", ReadPanelBattle);
    registry.Register<HistorySmallHandler>("HistorySmallHandler", ReadHistorySmall);
    registry.Register<HistoryHandler>("HistoryHandler", ReadHistoryCard);
    registry.Register<PanelBattleInfo>("PanelBattleInfo", PanelBattleInfo::Parts().Reader());
    registry.Register<PanelBattleReplay>("PanelBattleReplay", ReadPanelBattleReplay);
    registry.Register<PanelBattleStore>("PanelBattleStore", ReadPanelBattleStore);
    registry.Register<PanelBattleTutorial>("PanelBattleTutorial", ReadPanelBattleTutorial);
    RegisterBattleResultComponents(registry);
}

} // namespace game
