/*
 * Draws one pay item in a premium shop row and keeps its icon effect and selection state in step
 * with it. SetItemInfo is the main entry: it prepares the row, stores the item, then updates
 * selection, icon, effect and texts in that order. Rows are made by cloning, and a clone's part
 * references become usable once InitItem has resolved them. For that reason the entry points that
 * touch parts early call InitItem themselves and do not wait for Start.
 */
#include "ui/shop/PayItemHandler.h"

#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/commerce/SinglePayItemInfo.h"
#include "panels/PanelBase.h"
#include "ui/shop/ShopParts.h"

#include <fmt/format.h>

#include <string>

namespace game {
namespace {

constexpr int GoldReward = 8;
constexpr float ChoiceScaleSeconds = 0.1f;

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

} // namespace

// Records each part relative to this row's root, to be resolved later against the clone's own
// transform. The item, effect and selection are not carried over. A new part field needs its own
// line here, or clones will have it empty.
engine::Component* PayItemHandler::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<PayItemHandler>();
    const engine::Transform& root = GetTransform();
    RowRefs& refs = copy->clonedRefs_;
    refs.Copy(root, _spPayItemIcon, copy->_spPayItemIcon);
    refs.Copy(root, _spSelect, copy->_spSelect);
    refs.Copy(root, _spBaclBack, copy->_spBaclBack);
    refs.Copy(root, _lbPayItemName, copy->_lbPayItemName);
    refs.Copy(root, _lbPayItemDesc, copy->_lbPayItemDesc);
    refs.Copy(root, _lbCashCount, copy->_lbCashCount);
    refs.Copy(root, _lbPrice, copy->_lbPrice);
    refs.Copy(root, _lbPriceOnButton, copy->_lbPriceOnButton);
    refs.Copy(root, _btnChoice, copy->_btnChoice);
    return copy;
}

void PayItemHandler::Start() { InitItem(); }

// Safe to call repeatedly: the references are resolved on each call, the rest happens once. Taking
// the icon's rest scale again later could capture it in the middle of a pulse.
void PayItemHandler::InitItem()
{
    clonedRefs_.Resolve(GetTransform());
    if (_initialised) return;
    _initialised = true;
    if (engine::UISprite* icon = _spPayItemIcon.Get()) _pulse.InitIconScale(icon->GetTransform());
    SetText(_lbPayItemName, GameData::GetRewardName(GoldReward, 0));
}

int PayItemHandler::nID() const { return _info ? _info->ID : 0; }

// A count of 100 with no bonus gives "100"; with a bonus of 20 it gives " 100 (+20)", leading
// space included. A negative bonus is treated as none.
std::string PayItemHandler::CashCountText(int count, int bonusCount)
{
    return bonusCount < 1 ? std::to_string(count) : fmt::format(" {0} (+{1})", count, bonusCount);
}

// A null item leaves the row showing what it had. The item must be stored before UpdateEffect,
// which reads it without a check.
void PayItemHandler::SetItemInfo(std::shared_ptr<SinglePayItemInfo> info, bool selected)
{
    if (!info) return;
    InitItem();
    _info = std::move(info);
    IsSelect(selected);
    PanelBase::SetUIIcon(_spPayItemIcon.Get(), IconDefineGameData::ICON_DEF_SHOP_AND_GASHA, _info->Icon, true);
    UpdateEffect();
    UpdateInfo();
    if (engine::GameObject* choice = _btnChoice.Get())
        engine::ObjectTweens::Scale(choice->GetTransform(), glm::vec3(1.0f), ChoiceScaleSeconds);
}

// The effect object is named after its icon number, and that name tells whether it can stay: icon
// 3 keeps an effect named "3", and another icon replaces it.
void PayItemHandler::UpdateEffect()
{
    const std::string name = std::to_string(_info->Icon);
    engine::GameObject* fx = fxPayItemIcon_.Get();
    if (fx && fx->Name() == name) return;
    if (fx) engine::Object::Destroy(fx);
    // Cleared before the lookup, so an icon with no effect row or an empty atlas name ends with no
    // effect instead of a reference to the destroyed one.
    fxPayItemIcon_.Reset();
    engine::UISprite* icon = _spPayItemIcon.Get();
    const IconDefineGameData* effect = GameData::Instance().GetIconDefine(IconDefineGameData::ICON_DEF_SHOP_FX, _info->Icon);
    if (!icon || !effect || std::string(effect->atlas).empty()) return;
    if (engine::GameObject* made =
            engine::TemplateLibrary::Shared().Instantiate(std::string(effect->atlas), &icon->GetTransform())) {
        made->SetName(name);
        fxPayItemIcon_ = made;
    }
}

void PayItemHandler::UpdateInfo()
{
    // Reached when called before an item has been set; the count and price labels are blanked.
    if (!_info) {
        SetText(_lbCashCount, "");
        SetText(_lbPrice, "");
        SetText(_lbPriceOnButton, "");
        return;
    }
    SetText(_lbPayItemDesc, _info->Comment);
    ShowPart(_lbPayItemDesc, !_info->Comment.empty());
    SetText(_lbCashCount, CashCountText(_info->Count, _info->BonusCount));
    // Both price labels show the same text: the store's formatted price, or string 12 when the
    // item has none.
    const std::string price = _info->VP_IsExist
                                  ? _info->FormattedPrice()
                                  : GameData::GetUIString(PanelUiDefine::PANEL_SHOP_CASH, NoStorePriceString);
    SetText(_lbPrice, price);
    SetText(_lbPriceOnButton, price);
}

// InitItem comes first because the pulse works from the icon's rest scale. The two background
// sprites are exclusive: selecting shows _spSelect and hides _spBaclBack.
void PayItemHandler::IsSelect(bool value)
{
    InitItem();
    _isSelect = value;
    ShowPart(_spSelect, value);
    ShowPart(_spBaclBack, !value);
    if (engine::UISprite* icon = _spPayItemIcon.Get()) _pulse.SetIconScaleAnim(icon->GetTransform(), value);
}

} // namespace game
