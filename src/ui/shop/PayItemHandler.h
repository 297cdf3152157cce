#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"
#include "ui/shop/ShopRowPulse.h"

#include <memory>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class SinglePayItemInfo;

// A row of the premium shop: one pay item with its icon and effect, the gold
// it holds (with its bonus), its comment and its store price; its icon pulses
// while the row is selected.
class PayItemHandler : public engine::Component, public engine::UICloneable {
public:
    // PANEL_SHOP_CASH: no store price.
    static constexpr int NoStorePriceString = 12;

    engine::Ref<engine::UISprite> _spPayItemIcon;
    engine::Ref<engine::UISprite> _spSelect;
    engine::Ref<engine::UISprite> _spBaclBack;
    engine::Ref<engine::UILabel> _lbPayItemName;
    engine::Ref<engine::UILabel> _lbPayItemDesc;
    engine::Ref<engine::UILabel> _lbCashCount;
    engine::Ref<engine::UILabel> _lbPrice;
    engine::Ref<engine::UILabel> _lbPriceOnButton;
    engine::Ref<engine::GameObject> _btnChoice;

    // Nothing for a null item.
    void SetItemInfo(std::shared_ptr<SinglePayItemInfo> info, bool selected);
    void UpdateInfo();

    bool IsSelect() const { return _isSelect; }
    void IsSelect(bool value);
    // The item's id; 0 without one.
    int nID() const;
    const std::shared_ptr<SinglePayItemInfo>& Info() const { return _info; }
    engine::GameObject* EffectObject() const { return fxPayItemIcon_.Get(); }
    const ShopRowPulse& Pulse() const { return _pulse; }
    engine::Component* CloneOnto(engine::GameObject& object) const override;

    // The gold label's text: the count alone, or " {count} (+{bonus})".
    static std::string CashCountText(int count, int bonusCount);

protected:
    void Start() override;

private:
    // The icon's rest scale, taken once (a clone at its first use).
    void InitItem();
    void UpdateEffect();

    RowRefs clonedRefs_;
    std::shared_ptr<SinglePayItemInfo> _info;
    bool _isSelect = false;
    bool _initialised = false;
    engine::Ref<engine::GameObject> fxPayItemIcon_;
    ShopRowPulse _pulse;
};

} // namespace game
