#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"
#include "ui/shop/ShopRowPulse.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// A row of the shop's Card-pack page: one gacha item with its icon, name,
// prices (a single price stands in the middle) or description, ribbon and
// countdown; its icon pulses while the row is selected.
class GashaHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<engine::UISprite> _spShopItemIcon;
    engine::Ref<engine::UILabel> _lbShopItemName;
    engine::Ref<engine::UISprite> _spSelect;
    engine::Ref<engine::UISprite> _spBackBlack;
    engine::Ref<engine::UILabel> _lbPriceMoney;
    engine::Ref<engine::UILabel> _lbPriceDiamond;
    engine::Ref<engine::UILabel> _lbText;
    engine::Ref<engine::UILabel> _lbEndTime;
    engine::Ref<engine::GameObject> _ribbons;
    engine::Ref<engine::GameObject> _ribbonsLong;
    engine::Ref<engine::GameObject> _ribbonsLongGold;
    engine::Ref<engine::UILabel> _lbSalePrice;

    // The gacha item of that id; an id without one leaves the row as it is.
    void SetGashaItem(int nID);
    void UpdateGashaItem();
    void UpdateItemTime();
    // The icon's rest scale and the price labels' places, taken once.
    void InitItem();

    int nID() const { return _id; }
    std::string ProductComment() const;
    bool IsSelect() const { return _isSelect; }
    void IsSelect(bool value);
    const ShopRowPulse& Pulse() const { return _pulse; }
    engine::Component* CloneOnto(engine::GameObject& object) const override;

private:
    RowRefs clonedRefs_;
    int _id = 0;
    bool _isSelect = false;
    bool _initialised = false;
    glm::vec3 _moneylbOriPos{1.0f};
    glm::vec3 _diamondlbOriPos{1.0f};
    ShopRowPulse _pulse;
};

} // namespace game
