/*
 * Fills one shop row from the gacha record behind its id and keeps the ribbons, countdown and
 * selection pulse in step with it. SetGashaItem accepts an id only if a record exists, then
 * UpdateGashaItem rewrites the row, refreshes the time and ends with the row unselected. The
 * methods that change widgets call InitItem first, because a clone's parts must be resolved and
 * the price labels' places recorded before an update moves them.
 */
#include "ui/shop/GashaHandler.h"

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/commerce/ManagerGashapon.h"
#include "panels/PanelBase.h"
#include "ui/shop/ShopRibbons.h"

namespace game {
namespace {

constexpr int GachaPackIcon = 18;

template <class Widget>
void Show(const engine::Ref<Widget>& widget, bool active)
{
    if (Widget* w = widget.Get()) w->GetGameObject().SetActive(active);
}

void Show(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

} // namespace

engine::Component* GashaHandler::CloneOnto(engine::GameObject& object) const
{
    // The copy's part references go into its clonedRefs_ and are resolved against its own
    // transform by InitItem, so they are not usable straight after cloning.
    auto* copy = object.AddComponent<GashaHandler>();
    ShopRibbons::CopyRowParts(copy->clonedRefs_, *this, *copy);
    return copy;
}

void GashaHandler::InitItem()
{
    // A clone finds its parts once its children are there: at its first use.
    clonedRefs_.Resolve(GetTransform());
    // The rest must run once: a second pass could record a price label already moved to the middle
    // as its home, and would blank the name.
    if (_initialised) return;
    _initialised = true;
    if (engine::UISprite* icon = _spShopItemIcon.Get()) _pulse.InitIconScale(icon->GetTransform());
    if (engine::UILabel* name = _lbShopItemName.Get()) name->SetText("");
    if (engine::UILabel* money = _lbPriceMoney.Get()) _moneylbOriPos = money->GetTransform().LocalPosition();
    if (engine::UILabel* gold = _lbPriceDiamond.Get()) _diamondlbOriPos = gold->GetTransform().LocalPosition();
}

std::string GashaHandler::ProductComment() const
{
    const auto info = ManagerGashapon::Instance().GetItem(_id);
    return info ? info->szComment : std::string();
}

void GashaHandler::SetGashaItem(int nID)
{
    // An unknown id returns before _id changes, so the row and its id still describe the same
    // item.
    if (!ManagerGashapon::Instance().GetItem(nID)) return;
    _id = nID;
    UpdateGashaItem();
}

void GashaHandler::UpdateGashaItem()
{
    InitItem();
    const auto info = ManagerGashapon::Instance().GetItem(_id);
    if (!info) {
        Log::Warn("GashaHandler: gacha {0} has no record; the row keeps what it showed", _id);
        return;
    }
    if (info->nIcon > 0) PanelBase::SetUIIcon(_spShopItemIcon.Get(), GachaPackIcon, info->nIcon, true);
    if (engine::UILabel* name = _lbShopItemName.Get()) name->SetText(info->szName);
    // All ribbons go off first, since a row filled before may still show the last item's and at
    // most one branch below puts one up.
    Show(_ribbons.Get(), false);
    Show(_ribbonsLong.Get(), false);
    Show(_ribbonsLongGold.Get(), false);
    if (info->bIsShowTextItem()) {
        Show(_lbPriceMoney, false);
        Show(_lbPriceDiamond, false);
        Show(_lbText, true);
        if (engine::UILabel* text = _lbText.Get()) text->SetText(info->szDescription);
    } else {
        Show(_lbText, false);
        // With money 500 and gold 0 the money label sits at the local origin and the gold label is
        // hidden; with both above zero each returns to its recorded place.
        const int money = info->nMoneyPrice(), gold = info->nGoldPrice();
        // A single price stands in the middle of the row.
        if (engine::UILabel* label = _lbPriceMoney.Get()) {
            label->GetGameObject().SetActive(money > 0);
            label->GetTransform().SetLocalPosition(gold > 0 ? _moneylbOriPos : glm::vec3(0.0f));
            label->SetText(std::to_string(money));
        }
        if (engine::UILabel* label = _lbPriceDiamond.Get()) {
            label->GetGameObject().SetActive(gold > 0);
            label->GetTransform().SetLocalPosition(money > 0 ? _diamondlbOriPos : glm::vec3(0.0f));
            label->SetText(std::to_string(gold));
        }
    }
    // With _ribbons present, new or hot wins over a sale, so an item that is both shows no sale
    // ribbon.
    if ((info->bIsNewGash() || info->IsHotItem()) && _ribbons)
        ShopRibbons::ShowNewOrHot(*_ribbons, info->bIsNewGash());
    else if (info->bIsSaleOffGash() && _ribbonsLong)
        ShopRibbons::ShowSale(*_ribbonsLong, _lbSalePrice.Get(), _lbPriceDiamond.Get(), info->nGoldPrice(),
                              info->nDataGoldPrice());
    UpdateItemTime();
    // Refilling drops the selection, so a caller that wants the row selected must call
    // IsSelect(true) afterwards.
    IsSelect(false);
}

void GashaHandler::UpdateItemTime()
{
    InitItem();
    engine::UILabel* label = _lbEndTime.Get();
    const auto info = ManagerGashapon::Instance().GetItem(_id);
    if (!label || !info) return;
    // An empty time string hides the label; a later call with text shows it again.
    const std::string left = info->szEndTimeTimeString();
    label->SetText(left);
    label->GetGameObject().SetActive(!left.empty());
}

void GashaHandler::IsSelect(bool value)
{
    InitItem();
    _isSelect = value;
    // The dark backing is the inverse of the selection frame and is left alone on a row without
    // that frame, while the icon pulse follows the value either way.
    if (_spSelect) {
        Show(_spSelect, value);
        Show(_spBackBlack, !value);
    }
    if (engine::UISprite* icon = _spShopItemIcon.Get()) _pulse.SetIconScaleAnim(icon->GetTransform(), value);
}

} // namespace game
