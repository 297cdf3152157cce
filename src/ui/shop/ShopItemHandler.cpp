/*
 * Fills one row of the shop and keeps it current. SetShopItem stores the item's id, sorts its
 * product into bundle, hero, skin or anything else, sets cards, icon, name, prices and ribbon, and
 * finishes with the countdown and the selection. After that the countdown and selection can be
 * updated on their own, the countdown finding its item again by id and the selection relying on
 * the hero id stored by the fill. A cloned row has its references resolved at the start of those
 * calls, before a widget is touched.
 */
#include "ui/shop/ShopItemHandler.h"

#include "ui/items/HeroBigHandler.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerHero.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/PanelBase.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopRibbons.h"

namespace game {
namespace {

constexpr int GachaPackIcon = 18;
// A drop slot's itemtype and a shop item's nProductType are both compared with these values, so
// the two share one numbering.
constexpr int HeroReward = 2;
constexpr int BundleReward = 10;
constexpr int SkinReward = 11;

void Show(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// For references to widgets, which are switched through the object they sit on. The ribbons are
// GameObjects themselves, so callers pass their Get() and reach the overload above.
template <class Widget>
void Show(const engine::Ref<Widget>& widget, bool active)
{
    if (Widget* w = widget.Get()) w->GetGameObject().SetActive(active);
}

} // namespace

// Looked up afresh on each call, so no pointer outlives a reload of the catalogue. Callers must
// test for null, which an id of 0 gives without a lookup.
const SingleShopItemInfo* ShopItemHandler::Info() const
{
    return _id > 0 ? ManagerShop::Instance().GetItem(_id) : nullptr;
}

std::string ShopItemHandler::ProductName() const
{
    const SingleShopItemInfo* info = Info();
    return info ? info->szProductName() : std::string();
}

std::string ShopItemHandler::ProductComment() const
{
    const SingleShopItemInfo* info = Info();
    return info ? info->szComment : std::string();
}

// Heroes and skins go to the out parameters and use up no card. Both ids must come in as 0, since
// a value is stored only over 0. With three cards and slots of types 2, 5, 0, 7, the first sets
// heroID, the second and fourth fill cards 0 and 1, the empty one is skipped and card 2 is hidden.
// A missing drop record hides all the cards.
void ShopItemHandler::FillBundle(int dropID, int& heroID, int& skinID)
{
    const DropGameData* drop = GameData::Instance().GetDropData(dropID);
    std::size_t card = 0;
    for (int slot = 0; drop && slot < DropGameData::MAX_ITEM_NUM && card < _rewards.size(); ++slot) {
        const int type = drop->itemtype[slot], id = drop->itemid[slot], count = drop->itemcount[slot];
        if (type <= 0) continue;
        if (type == SkinReward) {
            if (skinID == 0) skinID = id;
        } else if (type == HeroReward) {
            if (heroID == 0) heroID = id;
        } else if (RewardItemHandler* reward = _rewards[card++].Get()) {
            reward->GetGameObject().SetActive(true);
            reward->SetInfo(type, id, count, IRewardItemHandler::LayoutSize::Big, true);
        }
    }
    // The cards the row has beyond the bundle's items.
    for (; card < _rewards.size(); ++card)
        if (RewardItemHandler* reward = _rewards[card].Get()) {
            reward->Hide();
            reward->GetGameObject().SetActive(false);
        }
}

// The copy's references are recorded with this row's root and resolved later against the copy's
// own transform. A new widget member must be added here or in CopyRowParts. The ids are not
// copied, so a clone has no item until SetShopItem.
engine::Component* ShopItemHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<ShopItemHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    ShopRibbons::CopyRowParts(refs, *this, *copy);
    refs.Copy(root, _rewards, copy->_rewards);
    refs.Copy(root, gridItem, copy->gridItem);
    refs.Copy(root, _hero, copy->_hero);
    return copy;
}

void ShopItemHandler::SetShopItem(const SingleShopItemInfo* info, bool select)
{
    clonedRefs_.Resolve(GetTransform());
    // A null info clears the id and leaves the widgets as they were.
    _id = info ? info->nID : 0;
    if (!info) return;
    // The first price type in use picks the product: types 0 and 3 give nProductID2, and types 0
    // and 0 give 0.
    const int productID = info->nPriceType1 >= 1 ? info->nProductID1 : info->nPriceType2 >= 1 ? info->nProductID2 : 0;
    engine::UISprite* icon = _spShopItemIcon.Get();
    if (info->nIcon > 0) PanelBase::SetUIIcon(icon, GachaPackIcon, info->nIcon, false);
    int heroID = 0, skinID = 0;
    if (info->nProductType == BundleReward && !_rewards.empty()) {
        FillBundle(productID, heroID, skinID);
    } else {
        for (const auto& reward : _rewards)
            if (RewardItemHandler* card = reward.Get()) {
                card->Hide();
                card->GetGameObject().SetActive(false);
            }
        if (info->nProductType == HeroReward) heroID = productID;
        if (info->nProductType == SkinReward) skinID = productID;
    }
    // Rows are refilled, and a hero id left from the previous item would make IsSelect swap in the
    // hero card.
    _skinID = _heroID = 0;
    if (HeroBigHandler* hero = _hero.Get()) {
        // The skin wins over the hero of the same bundle.
        if (skinID > 0) {
            _skinID = skinID;
            hero->SetSkin(skinID);
            // The card is asked for the skin's hero first, then the skin record. If neither gives
            // a positive id, the hero card stays hidden when the row is selected.
            _heroID = hero->HeroID();
            if (_heroID <= 0)
                if (const SingleSkin* skin = ManagerHero::Instance().GetSkin(skinID)) _heroID = skin->heroID();
            PanelBase::SetRewardIcon(icon, SkinReward, skinID);
        } else if (heroID > 0) {
            _heroID = heroID;
            hero->SetHero(heroID, 0);
            PanelBase::SetRewardIcon(icon, HeroReward, heroID);
        }
        Show(_spShopItemIcon, _skinID > 0 || _heroID > 0);
        hero->GetGameObject().SetActive(false);
    } else {
        PanelBase::SetRewardIcon(icon, info->nProductType, productID);
    }
    if (engine::UILabel* name = _lbShopItemName.Get()) name->SetText(info->szProductName());
    if (info->bIsShowTextItem()) {
        Show(_lbPriceMoney, false);
        Show(_lbPriceDiamond, false);
        Show(_lbText, true);
        if (engine::UILabel* text = _lbText.Get()) text->SetText(info->szDescription);
    } else {
        Show(_lbText, false);
        ShopRibbons::ShowPrice(_lbPriceMoney.Get(), info->nMoneyPrice());
        ShopRibbons::ShowPrice(_lbPriceDiamond.Get(), info->nGoldPrice());
    }
    // All ribbons go off first because a refill may need none. New or hot comes before sale, so an
    // item that is both new and on sale gets the new ribbon where _ribbons exists.
    Show(_ribbonsLong.Get(), false);
    Show(_ribbonsLongGold.Get(), false);
    Show(_ribbons.Get(), false);
    if ((info->bIsNewItem() || info->IsHotItem()) && _ribbons)
        ShopRibbons::ShowNewOrHot(*_ribbons, info->bIsNewItem());
    else if (info->bIsSaleOffItem() && _ribbonsLong)
        ShopRibbons::ShowSale(*_ribbonsLong, _lbSalePrice.Get(), _lbPriceDiamond.Get(), info->nGoldPrice(),
                              info->nDataGoldPrice());
    // These steps need the ids stored above, and the grid comes last, once the cards have been
    // switched on or off.
    UpdateShopItemTime();
    IsSelect(select);
    if (engine::UIGrid* grid = gridItem.Get()) grid->Reposition();
}

void ShopItemHandler::UpdateShopItemTime()
{
    clonedRefs_.Resolve(GetTransform());
    engine::UILabel* label = _lbEndTime.Get();
    const SingleShopItemInfo* info = Info();
    if (!label || !info) return;
    const std::string left = info->szEndTimeTimeString();
    label->SetText(left);
    label->GetGameObject().SetActive(!left.empty());
}

bool ShopItemHandler::IsSelect() const
{
    const engine::UISprite* frame = _spSelect.Get();
    return frame && frame->GetGameObject().ActiveSelf();
}

// A row without a selection frame ignores the call altogether. On a hero or skin row the icon and
// the big card take turns: selected shows the card, unselected the icon.
void ShopItemHandler::IsSelect(bool value)
{
    clonedRefs_.Resolve(GetTransform());
    if (!_spSelect) return;
    Show(_spSelect, value);
    Show(_spBackBlack, !value);
    // A bundle's cards answer touches only on the selected row.
    for (const auto& reward : _rewards)
        if (RewardItemHandler* card = reward.Get()) card->EnableCollider(value);
    if (HeroBigHandler* hero = _hero.Get(); hero && _heroID > 0) {
        hero->GetGameObject().SetActive(value);
        Show(_spShopItemIcon, !value);
    }
}

} // namespace game
