/*
 * Fills one skill row of the shop and pulses its icon group while it is selected. Price, ribbon
 * and selection changes each go through Prepare first, so a fresh clone finds its parts whichever
 * call comes first.
 */
#include "ui/shop/SkillListShopHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "player/commerce/ManagerShop.h"
#include "ui/shop/ShopRibbons.h"

namespace game {

// The part references are recorded in the copy's own clonedRefs_, and Prepare resolves them later
// against the copy's transform. A new part of the row needs a line here too.
engine::Component* SkillListShopHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<SkillListShopHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, label, copy->label);
    refs.Copy(root, select, copy->select);
    refs.Copy(root, _iconGroup, copy->_iconGroup);
    refs.Copy(root, _lbPriceMoney, copy->_lbPriceMoney);
    refs.Copy(root, _lbPriceDiamond, copy->_lbPriceDiamond);
    refs.Copy(root, _ribbons, copy->_ribbons);
    return copy;
}

void SkillListShopHandler::Prepare()
{
    clonedRefs_.Resolve(GetTransform());
    if (_prepared) return;
    // The rest scale is taken once. Taken again during a pulse, a half-grown icon would become the
    // new rest scale.
    _prepared = true;
    if (engine::GameObject* icon = _iconGroup.Get()) _pulse.InitIconScale(icon->GetTransform());
}

void SkillListShopHandler::OnSelected(bool isSelected)
{
    Prepare();
    if (engine::GameObject* icon = _iconGroup.Get()) _pulse.SetIconScaleAnim(icon->GetTransform(), isSelected);
}

void SkillListShopHandler::SetPrice(int money, int diamond)
{
    Prepare();
    ShopRibbons::ShowPrice(_lbPriceMoney.Get(), money);
    ShopRibbons::ShowPrice(_lbPriceDiamond.Get(), diamond);
}

void SkillListShopHandler::SetRibbons(const SingleShopItemInfo& shopInfo)
{
    Prepare();
    engine::GameObject* ribbon = _ribbons.Get();
    if (!ribbon) return;
    // An item both new and hot gets the "new" ribbon.
    if (shopInfo.bIsNewItem() || shopInfo.IsHotItem())
        ShopRibbons::ShowNewOrHot(*ribbon, shopInfo.bIsNewItem());
    else
        ribbon->SetActive(false);
}

} // namespace game
