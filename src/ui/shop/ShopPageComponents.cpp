#include "ui/shop/ShopPageComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/framework/ListRowBases.h"
#include "ui/framework/QxScrollView.h"
#include "ui/shop/GashaHandler.h"
#include "ui/shop/PanelShop.h"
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
    TACTICS_COMPONENT(row, label);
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

} // namespace

void RegisterShopPageComponents(engine::ComponentRegistry& registry)
{
    registry.Register<ShopItemHandler>("ShopItemHandler", ReadShopItem);
    registry.Register<GashaHandler>("GashaHandler", [](GashaHandler& row, const json& p, engine::TemplateContext& x) {
        ReadRowParts(row, p, x);
    });
    registry.Register<SkillListShopHandler>("SkillListShopHandler", ReadSkillRow);
    registry.Register<PanelShop>("PanelShop", ReadShop);
}

} // namespace game
