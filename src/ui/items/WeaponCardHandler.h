#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/ItemEffects.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// The big weapon card: picture, rarity frame and shadow, prefix ribbon,
// name, prefix, price, description and ability texts, a count badge chosen
// by the weapon's rarity, a rarity back effect and the weapon's own effect.
// In Enabled and Disabled mode it is drawn from grey icons and tinted; in
// Normal mode in full colour, darkened when none is owned.
class WeaponCardHandler : public WeaponCardView {
public:
    engine::Ref<engine::UISprite> Sprite_WeaponPic;
    engine::Ref<engine::UISprite> Sprite_background;
    engine::Ref<engine::UISprite> Sprite_ribbon;
    engine::Ref<engine::UISprite> Sprite_WeaponShadow;
    engine::Ref<engine::UILabel> Label_name00;
    engine::Ref<engine::UILabel> Label_name01;
    engine::Ref<engine::UILabel> Label_affix;
    engine::Ref<engine::UILabel> Label_text01;
    engine::Ref<engine::UILabel> Label_money;
    engine::Ref<engine::UILabel> Label_attr00;
    engine::Ref<engine::UILabel> Label_attr01;
    engine::Ref<engine::UILabel> Label_attr02;
    // One badge per rarity 1 to 4; each has a child text label.
    std::vector<engine::Ref<engine::GameObject>> Group_count;
    bool showCardBackEffect = true;
    // Set by a screen after SetInfo when the count it shows is not the
    // owned count; SetInfo clears it.
    bool IsTmpWeaponCount = false;

    static constexpr engine::Color darkCard{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr engine::Color EnabledTint = engine::Color::FromBytes(112, 119, 166, 255);
    static constexpr engine::Color DisabledTint = engine::Color::FromBytes(183, 122, 122, 255);
    // The atlas of the shadow and ribbon sprites.
    static constexpr const char* Atlas = "art/atlas/equip.json#";

    void SetInfo(int id, int count, EnumWeaponDisplayMode mode, eShowType type) override;
    void SetWeaponCount(int count) override;
    void SetColor(const engine::Color& c);
    void SetActive(bool active);
    int GetWeaponID() const override { return _weaponID; }
    int GetWeaponCount() const override { return _weaponCount; }
    EnumWeaponDisplayMode GetDisplayMode() const override { return _mode; }
    int Rarity() const { return _rarity; }
    // A click opens the weapon's details, flying out of the card.
    void InitClickEvent();
    void OnClick();
    void hideDetail();
    void showDetial();

    engine::GameObject* WeaponEffect() const { return _weaponEffect.Get(); }
    engine::GameObject* CardBackEffect() const { return _cardbackEffect.Get(); }
    // The badge shown now (0 to 3), or -1.
    int ShownBadge() const;

private:
    int _weaponID = 0;
    int _weaponCount = 0;
    int _rarity = 0;
    eShowType _showType = eShowType::INFO;
    EnumWeaponDisplayMode _mode = EnumWeaponDisplayMode::Normal;
    glm::vec3 _cardScale{1.0f};
    engine::Ref<engine::GameObject> _weaponEffect;
    engine::Ref<engine::GameObject> _cardbackEffect;
    static ItemEffects::SharedTable backEffects_;
};

} // namespace game
