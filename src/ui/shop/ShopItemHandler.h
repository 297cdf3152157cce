#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class HeroBigHandler;
class RewardItemHandler;
class SingleShopItemInfo;

// A row of the shop's Hero, Skin and Popular pages: one shop item with its
// icon, name, prices or description, the reward cards of a bundle, the big
// hero card of a hero or skin (shown while the row is selected), its ribbon
// and sale countdown. Every widget but the icon is optional.
class ShopItemHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<engine::UISprite> _spShopItemIcon;
    engine::Ref<engine::UILabel> _lbShopItemName;
    engine::Ref<engine::UISprite> _spSelect;
    engine::Ref<engine::UISprite> _spBackBlack;
    std::vector<engine::Ref<RewardItemHandler>> _rewards;
    engine::Ref<engine::UIGrid> gridItem;
    engine::Ref<engine::UILabel> _lbPriceMoney;
    engine::Ref<engine::UILabel> _lbPriceDiamond;
    engine::Ref<engine::UILabel> _lbText;
    engine::Ref<HeroBigHandler> _hero;
    engine::Ref<engine::UILabel> _lbEndTime;
    engine::Ref<engine::GameObject> _ribbons;
    engine::Ref<engine::GameObject> _ribbonsLong;
    engine::Ref<engine::GameObject> _ribbonsLongGold;
    engine::Ref<engine::UILabel> _lbSalePrice;

    // The item is kept by id: the catalogue may reload under the row.
    void SetShopItem(const SingleShopItemInfo* info, bool select);
    void UpdateShopItemTime();

    int nID() const { return _id; }
    int nHeroID() const { return _heroID; }
    int nSkinID() const { return _skinID; }
    std::string ProductName() const;
    std::string ProductComment() const;
    // Read: whether the selection frame shows (false without one).
    bool IsSelect() const;
    void IsSelect(bool value);
    engine::Component* CloneOnto(engine::GameObject& object) const override;

private:
    const SingleShopItemInfo* Info() const;
    // A bundle's cards from its drop row; the first hero and skin met.
    void FillBundle(int dropID, int& heroID, int& skinID);

    RowRefs clonedRefs_;
    int _id = 0;
    int _heroID = 0;
    int _skinID = 0;
};

} // namespace game
