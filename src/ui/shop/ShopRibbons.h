#pragma once

#include "panels/RowRefs.h"

#include <string>

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace game {

// The ribbons and prices the shop's rows share.
struct ShopRibbons {
    // PANEL_SHOP: the "new" and "hot" ribbons.
    static constexpr int NewRibbonString = 23;
    static constexpr int HotRibbonString = 27;

    // A ribbon object shown with its first child label saying "new" (for a
    // new item) or "hot".
    static void ShowNewOrHot(engine::GameObject& ribbon, bool isNew);
    // The sale ribbon: the sale price, and the price before the sale struck
    // through in the diamond label.
    static void ShowSale(engine::GameObject& ribbon, engine::UILabel* salePrice, engine::UILabel* diamondPrice,
                         int goldPrice, int dataGoldPrice);
    // A price as the rows show it; a missing price (-1) hides its label.
    static void ShowPrice(engine::UILabel* label, int price);
    static std::string StruckPrice(int price);

    // The parts every shop row may carry, copied onto a clone of the row.
    template <class Row>
    static void CopyRowParts(RowRefs& refs, const Row& from, Row& to)
    {
        const engine::Transform& root = from.GetTransform();
        refs.Copy(root, from._spShopItemIcon, to._spShopItemIcon);
        refs.Copy(root, from._lbShopItemName, to._lbShopItemName);
        refs.Copy(root, from._spSelect, to._spSelect);
        refs.Copy(root, from._spBackBlack, to._spBackBlack);
        refs.Copy(root, from._lbPriceMoney, to._lbPriceMoney);
        refs.Copy(root, from._lbPriceDiamond, to._lbPriceDiamond);
        refs.Copy(root, from._lbText, to._lbText);
        refs.Copy(root, from._lbEndTime, to._lbEndTime);
        refs.Copy(root, from._ribbons, to._ribbons);
        refs.Copy(root, from._ribbonsLong, to._ribbonsLong);
        refs.Copy(root, from._ribbonsLongGold, to._ribbonsLongGold);
        refs.Copy(root, from._lbSalePrice, to._lbSalePrice);
    }
};

} // namespace game
