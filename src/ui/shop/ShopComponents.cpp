#include "ui/shop/ShopComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/ResultComponents.h"
#include "ui/framework/EquipmentWidgets.h"
#include "ui/shop/PanelReward.h"
#include "ui/shop/PanelShowReward.h"
#include "engine/tween/TweenComponent.h"
#include "ui/framework/UIEffectTriggers.h"
#include "ui/shop/RewardItemHandler.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

// The fields are named as in the templates.
#define TACTICS_OBJECT(target, field) values::ObjectRef(p, #field, x, target.field)
#define TACTICS_COMPONENT(target, field) values::ComponentRef(p, #field, x, target.field)
#define TACTICS_OBJECTS(target, field) values::ObjectRefs(p, #field, x, target.field)
#define TACTICS_COMPONENTS(target, field) values::ComponentRefs(p, #field, x, target.field)

void ReadRewardItem(RewardItemHandler& card, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(card, m_cardBig);
    TACTICS_COMPONENT(card, m_cardBigBackSprite);
    TACTICS_COMPONENT(card, m_cardBigContentBorderSprite);
    TACTICS_OBJECT(card, m_cardSmall);
    TACTICS_COMPONENT(card, m_heroBig);
    TACTICS_COMPONENT(card, m_heroSmall);
    TACTICS_COMPONENT(card, m_weaponCardBig);
    TACTICS_COMPONENT(card, m_weaponCardSmall);
    TACTICS_COMPONENT(card, m_runeList);
    TACTICS_OBJECT(card, m_runeXForm);
    TACTICS_OBJECT(card, m_runeXForm_big);
    TACTICS_OBJECT(card, m_runeXForm_small);
    TACTICS_COMPONENT(card, m_itemSprite);
    TACTICS_COMPONENT(card, m_itemName);
    TACTICS_COMPONENT(card, m_itemCount);
    TACTICS_OBJECT(card, m_itemXForm);
    TACTICS_OBJECT(card, m_itemXForm_big);
    TACTICS_OBJECT(card, m_itemXForm_small);
    TACTICS_OBJECT(card, m_itemSkillFrame);
    TACTICS_OBJECT(card, m_onSelectFxBig);
    TACTICS_OBJECT(card, m_onSelectFxSmall);
    TACTICS_OBJECT(card, m_onShowContentFxBig);
    TACTICS_OBJECT(card, m_onShowContentFxSmall);
    if (auto v = values::Bool(p, "m_shortenName", x)) card.m_shortenName = *v;
}

void ReadShowReward(PanelShowReward& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_COMPONENTS(panel, reward9S1);
    TACTICS_COMPONENT(panel, rewardItem);
    TACTICS_OBJECT(panel, btnClose);
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_OBJECT(panel, grp9S1);
    TACTICS_OBJECT(panel, grpDefault);
    TACTICS_COMPONENT(panel, gridItem);
    TACTICS_COMPONENT(panel, lb9S1Info);
    TACTICS_COMPONENT(panel, lbRewardTitle);
}

void ReadReward(PanelReward& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(panel, blackback);
    TACTICS_COMPONENTS(panel, rewardItems);
    TACTICS_COMPONENT(panel, GridItem);
    TACTICS_COMPONENT(panel, youGotLb);
    TACTICS_COMPONENT(panel, youGotLbTween);
    TACTICS_OBJECT(panel, modeLotteryGroup);
    TACTICS_COMPONENT(panel, modeLotteryItem);
    TACTICS_COMPONENT(panel, modeLotteryCardContent);
    TACTICS_COMPONENT(panel, modeLotteryCardContentTween);
    TACTICS_OBJECT(panel, modeUnlockSkinGroup);
    TACTICS_OBJECT(panel, modeUnlockSkinLockSprite);
    TACTICS_OBJECT(panel, modeUnlockSkinLockFx);
    TACTICS_OBJECT(panel, modeUnlockSkinFx);
    TACTICS_COMPONENT(panel, modeUnlockSkinItem);
    TACTICS_COMPONENT(panel, destoryLb);
    TACTICS_COMPONENT(panel, destoryLbTween);
    TACTICS_OBJECT(panel, destroyFx);
    TACTICS_OBJECT(panel, vipGroup);
    TACTICS_COMPONENT(panel, spVipBefore);
    TACTICS_COMPONENT(panel, spVipAfter);
    TACTICS_COMPONENT(panel, lbVipTitle);
    TACTICS_COMPONENT(panel, seUnLock);
}

} // namespace

void RegisterShopComponents(engine::ComponentRegistry& registry) {
    // The cards carry the hero screens' big hero card, which the result screen brings.
    RegisterBattleResultComponents(registry);
    registry.Register<RewardItemHandler>("RewardItemHandler", ReadRewardItem);
    registry.Register<PanelShowReward>("PanelShowReward", ReadShowReward);
    registry.Register<PanelReward>("PanelReward", ReadReward);
}

} // namespace game
