/*
 * Stateless helpers that write the ribbon and price labels of shop rows. ShowNewOrHot and ShowSale
 * can turn a ribbon on but not off, so the row hides it when neither applies, as
 * SkillListShopHandler::SetRibbons does.
 */
#include "ui/shop/ShopRibbons.h"

#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"

namespace game {

void ShopRibbons::ShowNewOrHot(engine::GameObject& ribbon, bool isNew)
{
    ribbon.SetActive(true);
    if (engine::UILabel* label = ribbon.GetComponentInChildren<engine::UILabel>(true))
        label->SetText(GameData::GetUIString(PanelUiDefine::PANEL_SHOP, isNew ? NewRibbonString : HotRibbonString));
}

// The colour opens inside the strike and closes before it, so the tags nest properly. The label
// showing this text has to read markup.
std::string ShopRibbons::StruckPrice(int price) { return "[s][FCE225]" + std::to_string(price) + "[-][/s]"; }

void ShopRibbons::ShowSale(engine::GameObject& ribbon, engine::UILabel* salePrice, engine::UILabel* diamondPrice,
                           int goldPrice, int dataGoldPrice)
{
    ribbon.SetActive(true);
    if (salePrice) salePrice->SetText(std::to_string(goldPrice));
    if (diamondPrice) diamondPrice->SetText(StruckPrice(dataGoldPrice));
}

void ShopRibbons::ShowPrice(engine::UILabel* label, int price)
{
    // Zero is still a price and shows as "0".
    if (!label) return;
    // A price the item does not have would read "-1": the label hides, as
    // the gacha rows hide theirs.
    label->GetGameObject().SetActive(price >= 0);
    label->SetText(price >= 0 ? std::to_string(price) : std::string());
}

} // namespace game
