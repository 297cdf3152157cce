/*
 * Binds the template names of the shop's rows and panels, the cash shop and the item pack box to
 * their C++ types. A helper template lists the widgets that two of the row types share, and a
 * registration may append its own parts before Reader() turns the list into what the registry
 * takes. The skill row, the pay row and the box spell out their lists in full, and the panels
 * bring theirs through Parts(). It all runs as the last step of RegisterShopComponents, into the
 * same registry.
 */
#include "ui/shop/ShopPageComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/ListRowBases.h"
#include "panels/QxScrollView.h"
#include "ui/shop/GashaHandler.h"
#include "ui/shop/ItemPackBoxHandler.h"
#include "ui/shop/ItemPackRewardCardsHandler.h"
#include "ui/shop/PanelShop.h"
#include "ui/shop/PanelShopCash.h"
#include "ui/shop/PayItemHandler.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopItemHandler.h"
#include "ui/shop/SkillListShopHandler.h"

namespace game {
namespace {

constexpr auto optional = engine::PartNeed::Optional;

// The parts every shop row may carry; a row's code looks for each part it
// shows.
template <class Row>
engine::TemplateParts<Row> RowParts()
{
    // Row needs no common base class, only members with these names and fitting types; a missing
    // one stops the build where RowParts is instantiated. A part added here must therefore be
    // declared in both ShopItemHandler and GashaHandler. The list is returned by value, so a
    // caller can chain further parts onto its own copy.
    return engine::TemplateParts<Row>(optional)
        .Component("_spShopItemIcon", &Row::_spShopItemIcon)
        .Component("_lbShopItemName", &Row::_lbShopItemName)
        .Component("_spSelect", &Row::_spSelect)
        .Component("_spBackBlack", &Row::_spBackBlack)
        .Component("_lbPriceMoney", &Row::_lbPriceMoney)
        .Component("_lbPriceDiamond", &Row::_lbPriceDiamond)
        .Component("_lbText", &Row::_lbText)
        .Component("_lbEndTime", &Row::_lbEndTime)
        .Object("_ribbons", &Row::_ribbons)
        .Object("_ribbonsLong", &Row::_ribbonsLong)
        .Object("_ribbonsLongGold", &Row::_ribbonsLongGold)
        .Component("_lbSalePrice", &Row::_lbSalePrice);
}

} // namespace

void RegisterShopPageComponents(engine::ComponentRegistry& registry)
{
    // The extra parts serve bundles and heroes. FillBundle fills _rewards from its first element
    // on, so the order of this list is the order in which the items of a bundle are given to the
    // cards.
    registry.Register<ShopItemHandler>("ShopItemHandler", RowParts<ShopItemHandler>()
                                                              .Components("_rewards", &ShopItemHandler::_rewards)
                                                              .Component("gridItem", &ShopItemHandler::gridItem)
                                                              .Component("_hero", &ShopItemHandler::_hero)
                                                              .Reader());
    registry.Register<GashaHandler>("GashaHandler", RowParts<GashaHandler>().Reader());
    // The skill row is a skill list row with a price: its first parts are the
    // skill row's own.
    using SkillRow = SkillListShopHandler;
    // The label and sprite parts name their component type outright. A pointer to an inherited
    // member carries the base class in its type, and template deduction does not convert it to one
    // of the derived class; with the type given, the conversion can take place. The price labels
    // need no such help.
    registry.Register<SkillRow>("SkillListShopHandler",
                                engine::TemplateParts<SkillRow>(optional)
                                    .Component<engine::UILabel>("skillLabelName", &SkillRow::skillLabelName)
                                    .Component<engine::UISprite>("skillIcon", &SkillRow::skillIcon)
                                    .Component<engine::UILabel>("skillCost", &SkillRow::skillCost)
                                    .Component<engine::UISprite>("skillGlass", &SkillRow::skillGlass)
                                    .Object("select", &SkillRow::select)
                                    .Object("_iconGroup", &SkillListShopHandler::_iconGroup)
                                    .Component("_lbPriceMoney", &SkillListShopHandler::_lbPriceMoney)
                                    .Component("_lbPriceDiamond", &SkillListShopHandler::_lbPriceDiamond)
                                    .Object("_ribbons", &SkillListShopHandler::_ribbons)
                                    .Reader());
    registry.Register<PanelShop>("PanelShop", PanelShop::Parts().Reader());
    // The key _spBaclBack has to stay letter for letter as the templates write it. It differs from
    // the _spBackBlack of the shop rows, so RowParts would not fit this row.
    registry.Register<PayItemHandler>("PayItemHandler",
                                      engine::TemplateParts<PayItemHandler>(optional)
                                          .Component("_spPayItemIcon", &PayItemHandler::_spPayItemIcon)
                                          .Component("_spSelect", &PayItemHandler::_spSelect)
                                          .Component("_spBaclBack", &PayItemHandler::_spBaclBack)
                                          .Component("_lbPayItemName", &PayItemHandler::_lbPayItemName)
                                          .Component("_lbPayItemDesc", &PayItemHandler::_lbPayItemDesc)
                                          .Component("_lbCashCount", &PayItemHandler::_lbCashCount)
                                          .Component("_lbPrice", &PayItemHandler::_lbPrice)
                                          .Component("_lbPriceOnButton", &PayItemHandler::_lbPriceOnButton)
                                          .Object("_btnChoice", &PayItemHandler::_btnChoice)
                                          .Reader());
    registry.Register<PanelShopCash>("PanelShopCash", PanelShopCash::Parts().Reader());
    using Box = ItemPackBoxHandler;
    // The box is read as a tree. Group fills one nested struct and Groups a list of them, each
    // from a part list of its own that states again that its parts are optional. A template whose
    // aniBox has two renderers and three attachPoints gives one AttachedBox holding two renderer
    // references and three AttachPoint entries, each with its name and transform. A field added to
    // one of the nested structs belongs in that struct's inner list, not in the outer one.
    registry.Register<Box>("ItemPackBoxHandler",
                           engine::TemplateParts<Box>(optional)
                               .TransformOf("defaultRoot", &Box::defaultRoot)
                               .Value("duration", &Box::duration)
                               .Value("boxHideAt", &Box::boxHideAt)
                               .Group("aniBox", &Box::aniBox,
                                      engine::TemplateParts<Box::AttachedBox>(optional)
                                          .Component("animator", &Box::AttachedBox::animator)
                                          .Components("renderers", &Box::AttachedBox::renderers)
                                          .Groups("attachPoints", &Box::AttachedBox::attachPoints,
                                                  engine::TemplateParts<Box::AttachPoint>(optional)
                                                      .Value("name", &Box::AttachPoint::name)
                                                      .TransformOf("transform", &Box::AttachPoint::transform)))
                               .Groups("effects", &Box::effects,
                                       engine::TemplateParts<Box::Effect>(optional)
                                           .Object("obj", &Box::Effect::obj)
                                           .Value("attachTo", &Box::Effect::attachTo)
                                           .Value("delay", &Box::Effect::delay))
                               .Reader());
    // One list of component references is all this type takes from its template, so the number of
    // cards is set there and not in this code.
    registry.Register<ItemPackRewardCardsHandler>("ItemPackRewardCardsHandler",
                                                  engine::TemplateParts<ItemPackRewardCardsHandler>(optional)
                                                      .Components("m_items", &ItemPackRewardCardsHandler::m_items)
                                                      .Reader());
}

} // namespace game
