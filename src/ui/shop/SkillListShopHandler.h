#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"
#include "ui/items/SkillListHandler.h"
#include "ui/shop/ShopRowPulse.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
} // namespace engine

namespace game {

class SingleShopItemInfo;

// A row of the shop's Skill page: the skill icon widget with the item's two
// prices and its ribbon; the icon group pulses while the row is selected.
class SkillListShopHandler : public SkillListHandler, public engine::UICloneable {
public:
    engine::Ref<engine::GameObject> _iconGroup;
    engine::Ref<engine::UILabel> _lbPriceMoney;
    engine::Ref<engine::UILabel> _lbPriceDiamond;
    engine::Ref<engine::GameObject> _ribbons;

    void SetPrice(int money, int diamond);
    void SetRibbons(const SingleShopItemInfo& shopInfo);
    const ShopRowPulse& Pulse() const { return _pulse; }
    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void OnSelected(bool isSelected) override;

private:
    // The clone's parts, and the icon's rest scale, at the first use.
    void Prepare();

    RowRefs clonedRefs_;
    bool _prepared = false;
    ShopRowPulse _pulse;
};

} // namespace game
