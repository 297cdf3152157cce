/*
 * Binds the template names of the reward, daily bonus, lottery, login bonus and item pack screens
 * to their C++ types, so that a template naming one can be read into a component. An entry pairs a
 * type name with a reader built from part names and member pointers. Panels hand over their list
 * through their own static Parts(), while the cards and day cells have theirs written out here. A
 * single call fills the registry it is given: first the battle result types, then the ones listed
 * here, and last the shop page types. No state is kept here between calls; the registry holds the
 * outcome.
 */
#include "ui/shop/ShopComponents.h"

#include "ui/items/HeroBigHandler.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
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

namespace game {

// Both nested calls write to the same registry, so a caller gets the battle result and shop page
// types from this one call. The type name passed to Register and the part names in the lists are
// the contract with the templates: changing such a string means changing the templates that use
// it, while renaming a C++ member only means changing its member pointer.
void RegisterShopComponents(engine::ComponentRegistry& registry) {
    // The cards carry the hero screens' big hero card, which the result screen brings.
    RegisterBattleResultComponents(registry);
    // The cards' and days' code looks for each part it shows: their lists only read.
    constexpr auto optional = engine::PartNeed::Optional;
    // The string is the name on the template side and the member pointer is where the value lands.
    // Object fills a reference to a GameObject, Component a reference to the component type the
    // member is declared with, and Value a plain setting such as the bool m_shortenName. The
    // binder has to follow the member's declared type: turning m_cardBig into a sprite reference
    // would mean moving it from Object to Component. As the parts are optional, code that uses one
    // must test the reference first.
    registry.Register<RewardItemHandler>(
        "RewardItemHandler",
        engine::TemplateParts<RewardItemHandler>(optional)
            .Object("m_cardBig", &RewardItemHandler::m_cardBig)
            .Component("m_cardBigBackSprite", &RewardItemHandler::m_cardBigBackSprite)
            .Component("m_cardBigContentBorderSprite", &RewardItemHandler::m_cardBigContentBorderSprite)
            .Object("m_cardSmall", &RewardItemHandler::m_cardSmall)
            .Component("m_heroBig", &RewardItemHandler::m_heroBig)
            .Component("m_heroSmall", &RewardItemHandler::m_heroSmall)
            .Component("m_weaponCardBig", &RewardItemHandler::m_weaponCardBig)
            .Component("m_weaponCardSmall", &RewardItemHandler::m_weaponCardSmall)
            .Component("m_runeList", &RewardItemHandler::m_runeList)
            .Object("m_runeXForm", &RewardItemHandler::m_runeXForm)
            .Object("m_runeXForm_big", &RewardItemHandler::m_runeXForm_big)
            .Object("m_runeXForm_small", &RewardItemHandler::m_runeXForm_small)
            .Component("m_itemSprite", &RewardItemHandler::m_itemSprite)
            .Component("m_itemName", &RewardItemHandler::m_itemName)
            .Component("m_itemCount", &RewardItemHandler::m_itemCount)
            .Object("m_itemXForm", &RewardItemHandler::m_itemXForm)
            .Object("m_itemXForm_big", &RewardItemHandler::m_itemXForm_big)
            .Object("m_itemXForm_small", &RewardItemHandler::m_itemXForm_small)
            .Object("m_itemSkillFrame", &RewardItemHandler::m_itemSkillFrame)
            .Object("m_onSelectFxBig", &RewardItemHandler::m_onSelectFxBig)
            .Object("m_onSelectFxSmall", &RewardItemHandler::m_onSelectFxSmall)
            .Object("m_onShowContentFxBig", &RewardItemHandler::m_onShowContentFxBig)
            .Object("m_onShowContentFxSmall", &RewardItemHandler::m_onShowContentFxSmall)
            .Value("m_shortenName", &RewardItemHandler::m_shortenName)
            .Reader());
    // The panels keep their part lists in their own classes. A widget added to such a panel goes
    // into its Parts(), and nothing changes here; a widget added to one of the cards needs both
    // the member and an entry in the list below.
    registry.Register<PanelShowReward>("PanelShowReward", PanelShowReward::Parts().Reader());
    registry.Register<PanelReward>("PanelReward", PanelReward::Parts().Reader());
    // A part without an entry here is not filled by this reader, even if the template carries it,
    // so a new member of the card needs its own line. The keys repeat the member names with their
    // case, which is why OtherReward and Sprite_RewardPic stand beside cardBack and heroBig.
    registry.Register<RewardHandler>("RewardHandler",
                                     engine::TemplateParts<RewardHandler>(optional)
                                         .Object("cardBack", &RewardHandler::cardBack)
                                         .Object("cardFront", &RewardHandler::cardFront)
                                         .Object("cardFx", &RewardHandler::cardFx)
                                         .Component("cardFxTween", &RewardHandler::cardFxTween)
                                         .Component("heroBig", &RewardHandler::heroBig)
                                         .Component("weaponBig", &RewardHandler::weaponBig)
                                         .Component("weaponSmall", &RewardHandler::weaponSmall)
                                         .Component("runeList", &RewardHandler::runeList)
                                         .Object("OtherReward", &RewardHandler::OtherReward)
                                         .Component("Sprite_RewardPic", &RewardHandler::Sprite_RewardPic)
                                         .Component("Label_name", &RewardHandler::Label_name)
                                         .Component("Label_count", &RewardHandler::Label_count)
                                         .Reader());
    registry.Register<PanelDailyBonus>("PanelDailyBonus", PanelDailyBonus::Parts().Reader());
    // The name prefix does not tell which binder a part needs: _spBackGround is bound as a
    // component, but _spBonusClear as a whole object. Go by the type of the member when adding or
    // changing a line.
    registry.Register<DailyBonusHandler>("DailyBonusHandler",
                                         engine::TemplateParts<DailyBonusHandler>(optional)
                                             .Component("_lbItemTitle", &DailyBonusHandler::_lbItemTitle)
                                             .Component("_lbItemCount", &DailyBonusHandler::_lbItemCount)
                                             .Object("_spBonusClear", &DailyBonusHandler::_spBonusClear)
                                             .Object("_goBonusNext", &DailyBonusHandler::_goBonusNext)
                                             .Component("_spBackGround", &DailyBonusHandler::_spBackGround)
                                             .Component("_teBackGround", &DailyBonusHandler::_teBackGround)
                                             .Component("_rewardHandler", &DailyBonusHandler::_rewardHandler)
                                             .Object("selectIndicator", &DailyBonusHandler::selectIndicator)
                                             .Object("_goDone", &DailyBonusHandler::_goDone)
                                             .Reader());
    registry.Register<PanelChoiceCards>("PanelChoiceCards", PanelChoiceCards::Parts().Reader());
    // Objects, in the plural, fills a list of references under a single key, where Object fills
    // one. Nothing here fixes how many effects _fxItem holds, so code that walks it should go by
    // the size of the list.
    registry.Register<LotteryHandler>("LotteryHandler",
                                      engine::TemplateParts<LotteryHandler>(optional)
                                          .Component("_weaponHandler", &LotteryHandler::_weaponHandler)
                                          .Component("_runeHandler", &LotteryHandler::_runeHandler)
                                          .Component("_spItem", &LotteryHandler::_spItem)
                                          .Component("_lbCount", &LotteryHandler::_lbCount)
                                          .Objects("_fxItem", &LotteryHandler::_fxItem)
                                          .Object("_choice", &LotteryHandler::_choice)
                                          .Reader());
    // The choice marks and the unselect marks come in pairs, one part for a weapon and one for
    // other rewards. UnSelectWeapon and lbUnSelectWeapon are two separate parts, an object and a
    // component, and binding one does not fill the other. Some keys start with an underscore and
    // some do not; they follow the members letter for letter.
    registry.Register<LoginBonusCardHandler>(
        "LoginBonusCardHandler", engine::TemplateParts<LoginBonusCardHandler>(optional)
                                     .Object("_btnLoginBonusCard", &LoginBonusCardHandler::_btnLoginBonusCard)
                                     .Component("_spCard", &LoginBonusCardHandler::_spCard)
                                     .Component("_weaponHandler", &LoginBonusCardHandler::_weaponHandler)
                                     .Component("_runeHandler", &LoginBonusCardHandler::_runeHandler)
                                     .Object("_itemObj", &LoginBonusCardHandler::_itemObj)
                                     .Component("_spItem", &LoginBonusCardHandler::_spItem)
                                     .Component("_lbItem", &LoginBonusCardHandler::_lbItem)
                                     .Object("_choice", &LoginBonusCardHandler::_choice)
                                     .Component("_choiceWeapon", &LoginBonusCardHandler::_choiceWeapon)
                                     .Object("_choiceOther", &LoginBonusCardHandler::_choiceOther)
                                     .Object("UnSelectWeapon", &LoginBonusCardHandler::UnSelectWeapon)
                                     .Component("lbUnSelectWeapon", &LoginBonusCardHandler::lbUnSelectWeapon)
                                     .Object("UnSelectOther", &LoginBonusCardHandler::UnSelectOther)
                                     .Reader());
    registry.Register<PanelLottery>("PanelLottery", PanelLottery::Parts().Reader());
    registry.Register<PanelLoginBonus>("PanelLoginBonus", PanelLoginBonus::Parts().Reader());
    registry.Register<PanelItemPack>("PanelItemPack", PanelItemPack::Parts().Reader());
    registry.Register<PanelUnlockItem>("PanelUnlockItem", PanelUnlockItem::Parts().Reader());
    // The shop pages lean on the card registered above: a shop row's _rewards list refers to
    // RewardItemHandler components. Calling the page registration alone would leave that type out
    // of the registry.
    RegisterShopPageComponents(registry);
}

} // namespace game
