#include "ui/shop/ShopPageComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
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

#include <nlohmann/json.hpp>

namespace game {
namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

// The fields are named as in the templates.
#define TACTICS_OBJECT(target, field) values::ObjectRef(p, #field, x, target.field)
#define TACTICS_COMPONENT(target, field) values::ComponentRef(p, #field, x, target.field)
#define TACTICS_COMPONENTS(target, field) values::ComponentRefs(p, #field, x, target.field)

// The parts every shop row may carry.
template <class Row>
void ReadRowParts(Row& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(row, _spShopItemIcon);
    TACTICS_COMPONENT(row, _lbShopItemName);
    TACTICS_COMPONENT(row, _spSelect);
    TACTICS_COMPONENT(row, _spBackBlack);
    TACTICS_COMPONENT(row, _lbPriceMoney);
    TACTICS_COMPONENT(row, _lbPriceDiamond);
    TACTICS_COMPONENT(row, _lbText);
    TACTICS_COMPONENT(row, _lbEndTime);
    TACTICS_OBJECT(row, _ribbons);
    TACTICS_OBJECT(row, _ribbonsLong);
    TACTICS_OBJECT(row, _ribbonsLongGold);
    TACTICS_COMPONENT(row, _lbSalePrice);
}

void ReadShopItem(ShopItemHandler& row, const json& p, engine::TemplateContext& x)
{
    ReadRowParts(row, p, x);
    TACTICS_COMPONENTS(row, _rewards);
    TACTICS_COMPONENT(row, gridItem);
    TACTICS_COMPONENT(row, _hero);
}

void ReadSkillRow(SkillListShopHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(row, skillLabelName);
    TACTICS_COMPONENT(row, skillIcon);
    TACTICS_COMPONENT(row, skillCost);
    TACTICS_COMPONENT(row, skillGlass);
    TACTICS_OBJECT(row, select);
    TACTICS_OBJECT(row, _iconGroup);
    TACTICS_COMPONENT(row, _lbPriceMoney);
    TACTICS_COMPONENT(row, _lbPriceDiamond);
    TACTICS_OBJECT(row, _ribbons);
}

void ReadShop(PanelShop& panel, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_OBJECT(panel, btnPopWindow);
    TACTICS_OBJECT(panel, btnClosePopWindow);
    TACTICS_OBJECT(panel, PopWindow);
    TACTICS_COMPONENT(panel, inputSearch);
    TACTICS_COMPONENTS(panel, lbSearch);
    TACTICS_COMPONENTS(panel, spSearchBtn);
    TACTICS_OBJECT(panel, btnGoldbuy);
    TACTICS_OBJECT(panel, btnDiamondbuy);
    TACTICS_OBJECT(panel, btnForFree);
    TACTICS_COMPONENT(panel, lbItemInfo);
    TACTICS_COMPONENT(panel, bgItemInfo);
    TACTICS_COMPONENT(panel, scvPackList);
    TACTICS_COMPONENT(panel, scvSkillList);
    TACTICS_COMPONENT(panel, scvHeroList);
    TACTICS_COMPONENT(panel, scvSkinList);
    TACTICS_COMPONENT(panel, scvHotList);
    TACTICS_COMPONENTS(panel, btnMenu);
    TACTICS_OBJECT(panel, Spriteback);
    TACTICS_OBJECT(panel, selectIndicator);
    TACTICS_COMPONENT(panel, psIndicator);
    TACTICS_COMPONENTS(panel, uiIndicator);
    TACTICS_OBJECT(panel, CardpackPage);
    TACTICS_OBJECT(panel, SkillPage);
    TACTICS_OBJECT(panel, HeroPage);
    TACTICS_OBJECT(panel, SkinPage);
    TACTICS_OBJECT(panel, PopularPage);
}

void ReadPayItem(PayItemHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(row, _spPayItemIcon);
    TACTICS_COMPONENT(row, _spSelect);
    TACTICS_COMPONENT(row, _spBaclBack);
    TACTICS_COMPONENT(row, _lbPayItemName);
    TACTICS_COMPONENT(row, _lbPayItemDesc);
    TACTICS_COMPONENT(row, _lbCashCount);
    TACTICS_COMPONENT(row, _lbPrice);
    TACTICS_COMPONENT(row, _lbPriceOnButton);
    TACTICS_OBJECT(row, _btnChoice);
}

void ReadShopCash(PanelShopCash& panel, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(panel, btnBack);
    TACTICS_OBJECT(panel, lobbyTransform);
    TACTICS_OBJECT(panel, BattleTransform);
    TACTICS_OBJECT(panel, ShopObject);
    TACTICS_COMPONENT(panel, _lbPrice);
    TACTICS_OBJECT(panel, _btnBuy);
    TACTICS_COMPONENT(panel, lbItemInfo);
    TACTICS_COMPONENT(panel, svcItemList);
}

// "@path" to an object whose transform the field takes.
void TransformRef(const json& p, const char* key, engine::TemplateContext& x,
                  std::function<void(engine::Transform&)> assign)
{
    values::Reference(p, key, x, [assign = std::move(assign)](engine::GameObject& object) {
        assign(object.GetTransform());
    });
}

void ReadItemPackBox(ItemPackBoxHandler& box, const json& p, engine::TemplateContext& x)
{
    TransformRef(p, "defaultRoot", x, [&box](engine::Transform& root) { box.defaultRoot = &root; });
    if (const auto duration = values::Float(p, "duration", x)) box.duration = *duration;
    if (const auto hideAt = values::Float(p, "boxHideAt", x)) box.boxHideAt = *hideAt;
    if (const auto found = p.find("aniBox"); found != p.end() && found->is_object()) {
        const json& model = *found;
        ItemPackBoxHandler::AttachedBox& aniBox = box.aniBox;
        values::ComponentRef(model, "animator", x, aniBox.animator);
        values::ComponentRefs(model, "renderers", x, aniBox.renderers);
        values::List(model, "attachPoints", x, [&](const json& entry, std::size_t i) {
            if (aniBox.attachPoints.size() <= i) aniBox.attachPoints.resize(i + 1);
            if (const auto name = values::String(entry, "name", x)) aniBox.attachPoints[i].name = *name;
            TransformRef(entry, "transform", x,
                         [&aniBox, i](engine::Transform& at) { aniBox.attachPoints[i].transform = &at; });
        });
    }
    values::List(p, "effects", x, [&](const json& entry, std::size_t i) {
        if (box.effects.size() <= i) box.effects.resize(i + 1);
        values::Reference(entry, "obj", x, [&box, i](engine::GameObject& object) { box.effects[i].obj = &object; });
        if (const auto attachTo = values::String(entry, "attachTo", x)) box.effects[i].attachTo = *attachTo;
        if (const auto delay = values::Float(entry, "delay", x)) box.effects[i].delay = *delay;
    });
}

} // namespace

void RegisterShopPageComponents(engine::ComponentRegistry& registry)
{
    registry.Register<ShopItemHandler>("ShopItemHandler", ReadShopItem);
    registry.Register<GashaHandler>("GashaHandler", [](GashaHandler& row, const json& p, engine::TemplateContext& x) {
        ReadRowParts(row, p, x);
    });
    registry.Register<SkillListShopHandler>("SkillListShopHandler", ReadSkillRow);
    registry.Register<PanelShop>("PanelShop", ReadShop);
    registry.Register<PayItemHandler>("PayItemHandler", ReadPayItem);
    registry.Register<PanelShopCash>("PanelShopCash", ReadShopCash);
    registry.Register<ItemPackBoxHandler>("ItemPackBoxHandler", ReadItemPackBox);
    registry.Register<ItemPackRewardCardsHandler>(
        "ItemPackRewardCardsHandler",
        [](ItemPackRewardCardsHandler& rig, const json& p, engine::TemplateContext& x) { TACTICS_COMPONENTS(rig, m_items); });
}

} // namespace game
