#include "ui/shop/ShopComponents.h"

#include "ui/items/HeroBigHandler.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UISprite.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/ResultComponents.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/shop/DailyBonusHandler.h"
#include "ui/shop/LoginBonusCardHandler.h"
#include "ui/shop/LotteryHandler.h"
#include "ui/shop/PanelChoiceCards.h"
#include "ui/shop/PanelDailyBonus.h"
#include "panels/UIEnergyWater.h"
#include "ui/shop/PanelItemPack.h"
#include "ui/shop/PanelUnlockItem.h"
#include "ui/shop/PanelLoginBonus.h"
#include "ui/shop/PanelLottery.h"
#include "ui/shop/PanelReward.h"
#include "panels/QxScrollView.h"
#include "ui/shop/PanelShowReward.h"
#include "ui/shop/RewardHandler.h"
#include "engine/tween/TweenComponent.h"
#include "panels/UIEffectTriggers.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopPageComponents.h"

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

void ReadDailyBonusDay(DailyBonusHandler& day, const json& p, engine::TemplateContext& x) {
    TACTICS_COMPONENT(day, _lbItemTitle);
    TACTICS_COMPONENT(day, _lbItemCount);
    TACTICS_OBJECT(day, _spBonusClear);
    TACTICS_OBJECT(day, _goBonusNext);
    TACTICS_COMPONENT(day, _spBackGround);
    TACTICS_COMPONENT(day, _teBackGround);
    TACTICS_COMPONENT(day, _rewardHandler);
    TACTICS_OBJECT(day, selectIndicator);
    TACTICS_OBJECT(day, _goDone);
}

void ReadDailyBonus(PanelDailyBonus& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_OBJECT(panel, btnTake);
    TACTICS_OBJECT(panel, btnLast);
    TACTICS_OBJECT(panel, btnNext);
    TACTICS_OBJECT(panel, GroupNewMember);
    TACTICS_COMPONENT(panel, scvNewMemberList);
    TACTICS_OBJECT(panel, Groupdaily);
    TACTICS_COMPONENTS(panel, btnDailyBonus);
    TACTICS_COMPONENT(panel, spTitleBg);
    TACTICS_COMPONENT(panel, lbTitle);
    TACTICS_COMPONENT(panel, lbInfo);
    TACTICS_OBJECT(panel, BannerTop_anchor);
    TACTICS_COMPONENT(panel, spVipIcon);
    TACTICS_OBJECT(panel, BtnVip);
    TACTICS_OBJECT(panel, BtnVipClose);
    TACTICS_OBJECT(panel, PageVip);
    TACTICS_COMPONENT(panel, lbVipDay);
    TACTICS_OBJECT(panel, fxVipLvUp);
    TACTICS_COMPONENT(panel, spVipLvUpIconBefore);
    TACTICS_COMPONENT(panel, spVipLvUpIconAfter);
    // The two VIP panels, each an object of its parts.
    if (const auto found = p.find("gpVipInfo"); found != p.end() && found->is_array()) {
        for (std::size_t i = 0; i < found->size() && i < 2; ++i) {
            const json& q = (*found)[i];
            PanelDailyBonus::aGroupVIPInfo& info = panel.gpVipInfo[i];
            values::ObjectRef(q, "gpSelf", x, info.gpSelf);
            values::ComponentRef(q, "lbVIPTitle", x, info.lbVIPTitle);
            values::ComponentRef(q, "lbVIPName", x, info.lbVIPName);
            values::ComponentRef(q, "spVIPIcon", x, info.spVIPIcon);
            values::ComponentRefs(q, "lbVIPComment", x, info.lbVIPComment);
        }
    }
}

void ReadChoice(PanelChoiceCards& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_COMPONENT(panel, lbText);
    TACTICS_COMPONENTS(panel, tweeners);
    TACTICS_COMPONENTS(panel, rewardItems);
    TACTICS_COMPONENT(panel, gridItems);
    TACTICS_OBJECT(panel, btnChoice);
}

void ReadRewardCard(RewardHandler& card, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(card, cardBack);
    TACTICS_OBJECT(card, cardFront);
    TACTICS_OBJECT(card, cardFx);
    TACTICS_COMPONENT(card, cardFxTween);
    TACTICS_COMPONENT(card, heroBig);
    TACTICS_COMPONENT(card, weaponBig);
    TACTICS_COMPONENT(card, weaponSmall);
    TACTICS_COMPONENT(card, runeList);
    TACTICS_OBJECT(card, OtherReward);
    TACTICS_COMPONENT(card, Sprite_RewardPic);
    TACTICS_COMPONENT(card, Label_name);
    TACTICS_COMPONENT(card, Label_count);
}

void ReadLotteryCard(LotteryHandler& card, const json& p, engine::TemplateContext& x) {
    TACTICS_COMPONENT(card, _weaponHandler);
    TACTICS_COMPONENT(card, _runeHandler);
    TACTICS_COMPONENT(card, _spItem);
    TACTICS_COMPONENT(card, _lbCount);
    TACTICS_OBJECTS(card, _fxItem);
    TACTICS_OBJECT(card, _choice);
}

void ReadLoginBonusCard(LoginBonusCardHandler& card, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(card, _btnLoginBonusCard);
    TACTICS_COMPONENT(card, _spCard);
    TACTICS_COMPONENT(card, _weaponHandler);
    TACTICS_COMPONENT(card, _runeHandler);
    TACTICS_OBJECT(card, _itemObj);
    TACTICS_COMPONENT(card, _spItem);
    TACTICS_COMPONENT(card, _lbItem);
    TACTICS_OBJECT(card, _choice);
    TACTICS_COMPONENT(card, _choiceWeapon);
    TACTICS_OBJECT(card, _choiceOther);
    TACTICS_OBJECT(card, UnSelectWeapon);
    TACTICS_COMPONENT(card, lbUnSelectWeapon);
    TACTICS_OBJECT(card, UnSelectOther);
}

void ReadLottery(PanelLottery& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(panel, spriteChoice);
    TACTICS_OBJECT(panel, labelResetTip);
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_OBJECT(panel, btnReset);
    TACTICS_OBJECT(panel, btnEnergy);
    TACTICS_OBJECT(panel, btnGold);
    TACTICS_COMPONENT(panel, lbPercentTip);
    TACTICS_COMPONENT(panel, Percent);
    TACTICS_COMPONENT(panel, PercentForeground);
    TACTICS_COMPONENTS(panel, LotteryCard);
    TACTICS_COMPONENT(panel, LotteryCardCur);
    TACTICS_OBJECT(panel, percentFullFx);
    TACTICS_OBJECT(panel, percentFullFxPlay);
    TACTICS_COMPONENTS(panel, percentFullFxPlayTweener);
    TACTICS_COMPONENTS(panel, percentFullFxPlayParticle);
    TACTICS_COMPONENT(panel, seLotterySound);
}

void ReadLoginBonus(PanelLoginBonus& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_COMPONENTS(panel, rewardItems);
    TACTICS_OBJECT(panel, BtnRetry);
    TACTICS_COMPONENT(panel, txtDayTimes);
    TACTICS_COMPONENT(panel, grid_btn);
    TACTICS_COMPONENT(panel, txtClick);
    TACTICS_COMPONENT(panel, txtTip);
    TACTICS_COMPONENT(panel, txtRewardInfo0);
    TACTICS_COMPONENT(panel, txtRewardInfo1);
    TACTICS_COMPONENT(panel, txtRetryDiamond);
}

void ReadItemPack(PanelItemPack& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_OBJECT(panel, _cardGroupObj);
    TACTICS_OBJECT(panel, _transCrafingIcon);
    TACTICS_COMPONENT(panel, _lbCrafingNum);
    TACTICS_OBJECT(panel, _btnPackBox);
    TACTICS_COMPONENT(panel, _lbPackNum);
    TACTICS_COMPONENTS(panel, m_cards);
    TACTICS_COMPONENTS(panel, m_uniqueCards);
    TACTICS_COMPONENT(panel, _lbText);
    TACTICS_COMPONENT(panel, _lbDecomp);
    TACTICS_OBJECT(panel, _lbLimitWarn);
    TACTICS_COMPONENT(panel, _grid_btn);
    TACTICS_COMPONENT(panel, _grid_card);
    TACTICS_COMPONENT(panel, _lbResult);
    TACTICS_COMPONENTS(panel, _uiResultWaters);
    TACTICS_OBJECT(panel, _uniqueCardObj);
    TACTICS_OBJECT(panel, btnOrvoTimeline);
    auto text = [&](const char* key, std::string& field) {
        if (auto v = values::String(p, key, x)) field = *v;
    };
    text("openAllCards", panel.openAllCards);
    text("ipbox_weapon", panel.ipbox_weapon);
    text("ipbox_rune", panel.ipbox_rune);
    text("wpcrdOpAllFx_mobile", panel.wpcrdOpAllFx_mobile);
    text("runeOpAllFx_mobile", panel.runeOpAllFx_mobile);
    text("decompFx", panel.decompFx);
    text("decompFxRune", panel.decompFxRune);
    text("decompAllFx", panel.decompAllFx);
    text("decompAllFxRune", panel.decompAllFxRune);
    auto texts = [&](const char* key, std::vector<std::string>& field) {
        if (const auto found = p.find(key); found != p.end() && found->is_array())
            for (const json& name : *found) field.push_back(name.is_string() ? name.get<std::string>() : std::string());
    };
    texts("cardRarityFx", panel.cardRarityFx);
    texts("cardRarityFx_rune", panel.cardRarityFx_rune);
    texts("cardRarityOpenFx", panel.cardRarityOpenFx);
    texts("cardRarityOpenFx_rune", panel.cardRarityOpenFx_rune);
    auto number = [&](const char* key, int& field) {
        if (auto v = values::Int(p, key, x)) field = *v;
    };
    number("audioPackClick", panel.audioPackClick);
    number("audioPackOpen", panel.audioPackOpen);
    number("audioPackRefine", panel.audioPackRefine);
    number("audioPackTen", panel.audioPackTen);
    number("audioPackTenRefine", panel.audioPackTenRefine);
    number("audioAfterOpenPack", panel.audioAfterOpenPack);
    number("cardFlyingEase", panel.cardFlyingEase);
    if (auto v = values::Float(p, "cardFlyingInTime", x)) panel.cardFlyingInTime = *v;
    if (auto v = values::Float(p, "cardFlyingInOffset", x)) panel.cardFlyingInOffset = *v;
    if (auto v = values::Float(p, "cardFlyingInDuration", x)) panel.cardFlyingInDuration = *v;
}

void ReadUnlockItem(PanelUnlockItem& panel, const json& p, engine::TemplateContext& x) {
    TACTICS_OBJECT(panel, btnNext);
    TACTICS_OBJECTS(panel, unlockFuncHandler);
    TACTICS_COMPONENT(panel, lbUnlockFuncName);
}

} // namespace

void RegisterShopComponents(engine::ComponentRegistry& registry) {
    // The cards carry the hero screens' big hero card, which the result screen brings.
    RegisterBattleResultComponents(registry);
    registry.Register<RewardItemHandler>("RewardItemHandler", ReadRewardItem);
    registry.Register<PanelShowReward>("PanelShowReward", ReadShowReward);
    registry.Register<PanelReward>("PanelReward", ReadReward);
    registry.Register<RewardHandler>("RewardHandler", ReadRewardCard);
    registry.Register<PanelDailyBonus>("PanelDailyBonus", ReadDailyBonus);
    registry.Register<DailyBonusHandler>("DailyBonusHandler", ReadDailyBonusDay);
    registry.Register<PanelChoiceCards>("PanelChoiceCards", ReadChoice);
    registry.Register<LotteryHandler>("LotteryHandler", ReadLotteryCard);
    registry.Register<LoginBonusCardHandler>("LoginBonusCardHandler", ReadLoginBonusCard);
    registry.Register<PanelLottery>("PanelLottery", ReadLottery);
    registry.Register<PanelLoginBonus>("PanelLoginBonus", ReadLoginBonus);
    registry.Register<PanelItemPack>("PanelItemPack", ReadItemPack);
    registry.Register<PanelUnlockItem>("PanelUnlockItem", ReadUnlockItem);
    RegisterShopPageComponents(registry);
}

} // namespace game
