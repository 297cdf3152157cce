#pragma once

#include "panels/EquipmentWidgets.h"
#include "ui/items/ItemEffects.h"

#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"

#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
struct Color;
} // namespace engine

namespace game {

// The small weapon icon of pages, stores and rows: picture, rarity frame,
// rarity gem with its effect, price and name, a selection picture, and the
// look of an empty (id 0) or locked (id -1) slot. A list's row copies carry
// the same parts.
class WeaponSmallHandler : public WeaponSmallView, public engine::UICloneable {
public:
    engine::Ref<engine::UISprite> spIcon;
    engine::Ref<engine::UISprite> spFrame;
    engine::Ref<engine::UISprite> spGem;
    engine::Ref<engine::UILabel> lbPrice;
    engine::Ref<engine::UILabel> lbName;
    engine::Ref<engine::UISprite> spSelect;

    engine::Component* CloneOnto(engine::GameObject& object) const override;

    int GetWeaponID() const override { return _weaponID; }
    int Rarity() const { return _rarity; }
    bool Enabled() const { return _enable; }
    // An id below 1 draws an empty slot (frame id + 15); an id without a
    // weapon record keeps the last name, price and pictures.
    void SetInfo(int weaponID, bool enable) override;
    // The icon's drag component accepts drags exactly while enabled.
    void SetEnable(bool enable);
    bool isSelected() const;
    void isSelected(bool selected);
    void SetAlpha(float alpha);
    // Full colour when the weapon can be paid for, else dimmed to 0.45; the
    // picture's alpha stays.
    void SetEnoughMoney(bool enough);
    bool EnoughMoney() const { return enoughMoney_; }
    void SetNameShow(bool state);
    // Shows a name in place of the price.
    void SetName(const std::string& name);
    void SetNameColor(const engine::Color& color);
    void SetActive(bool active);
    // A click opens the weapon's details (view only, one copy).
    void InitPressEvent();
    void OnPress();

    // The gem effect's instance (named after its resource), or none.
    engine::GameObject* GemEffect() const { return _gemEffect.Get(); }

    static constexpr float DimmedColour = 0.45f;

protected:
    void Awake() override { Resolve(); }

private:
    // A copy's parts, found below it once its children are there.
    void Resolve() const { clonedRefs_.Resolve(GetTransform()); }

    mutable RowRefs clonedRefs_;
    int _weaponID = 0;
    bool _enable = false;
    bool enoughMoney_ = true;
    int _rarity = 0;
    engine::Ref<engine::GameObject> _gemEffect;
    static ItemEffects::SharedTable gemEffects_;
};

} // namespace game
