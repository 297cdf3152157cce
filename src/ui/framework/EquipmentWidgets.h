#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UICloneable.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class UILabel;
}

namespace game {

// What drag and drop uses of the hero-equipment and social screens' list
// widgets. The skill, portrait and chest items are stand-ins until their
// screens exist: they keep their values and write them into a label on
// their object.

enum class EnumRuneDisplayMode { Normal = 0, Enabled = 1, Disabled = 2 };
enum class EnumWeaponDisplayMode { Normal = 0, Enabled = 1, Disabled = 2 };
enum class eShowType { INFO = 0, EQUIP = 1, COMPOSE_RECOVER = 2, DESTORY_RECOVER = 3 };
enum class EnumChestState { LOCK = 0, OPEN = 1, WAIT = 2 };

// What the drag components and the screens below the item library use of
// its list items (src/ui/items fills these in): the rune item, the big
// weapon card and the small weapon icon.
class RuneItemView : public engine::Component {
public:
    virtual int RuneID() const = 0;
    virtual int RuneCount() const = 0;
    // A negative count is ignored; the rune can be dragged while the count is above 0.
    virtual void SetRuneCount(int count) = 0;
    virtual void SetRuneID(int id, int count, EnumRuneDisplayMode mode, eShowType showType) = 0;
};

class WeaponCardView : public engine::Component {
public:
    virtual int GetWeaponID() const = 0;
    virtual int GetWeaponCount() const = 0;
    virtual EnumWeaponDisplayMode GetDisplayMode() const = 0;
    // A count of -1 shows no count.
    virtual void SetInfo(int weaponId, int count, EnumWeaponDisplayMode mode, eShowType showType) = 0;
    // The card can be dragged while the count is above 0.
    virtual void SetWeaponCount(int count) = 0;
};

class WeaponSmallView : public engine::Component {
public:
    virtual int GetWeaponID() const = 0;
    // An id below 1 shows an empty slot.
    virtual void SetInfo(int weaponId, bool enable) = 0;
};

// The base of the stand-ins: the label they show their values in.
class ListWidgetStandIn : public engine::Component {
public:
    engine::Ref<engine::UILabel> label;

protected:
    void Show(const std::string& text);
};

class SkillListHandler : public ListWidgetStandIn {
public:
    int GetSkillID() const { return skillId_; }
    // A skill that cannot be used cannot be dragged.
    void SetInfo(int skillId, bool usable);
    bool Usable() const { return usable_; }
    // The mana the skill costs, shown beside it.
    int Cost() const { return cost_; }
    void SetCost(int cost) { cost_ = cost; }
    // The selected look (the `select` object, optional); writing it tells
    // OnSelected.
    engine::Ref<engine::GameObject> select;
    bool IsSelect() const { return selected_; }
    void IsSelect(bool value);

protected:
    virtual void OnSelected(bool isSelected) {}

private:
    bool selected_ = false;
    int skillId_ = 0;
    bool usable_ = true;
    int cost_ = 0;
};

// A unit's 2D portrait with its player's name, VIP marks and frame (a rank
// frame for players, a minion border for monsters); dimmed while the unit
// is dead.
class Hero2DHandler : public ListWidgetStandIn {
public:
    // A data id of 0 shows nothing.
    void SetHero(int dataID, bool isEnemy, const std::string& name);
    void SetWyVip(bool isYearVip, bool isSuperVip, int hallVip);
    void SetRank(int grade);
    void SetMinionBorder(int borderID);
    void SetAliveState(bool alive);

    int DataID() const { return dataId_; }
    bool IsEnemy() const { return isEnemy_; }
    const std::string& Name() const { return name_; }
    int Rank() const { return rank_; }
    int MinionBorder() const { return border_; }
    bool Alive() const { return alive_; }
    int HallVip() const { return hallVip_; }

private:
    void Redraw();
    int dataId_ = 0;
    bool isEnemy_ = false;
    std::string name_;
    bool yearVip_ = false, superVip_ = false;
    int hallVip_ = 0;
    int rank_ = 0, border_ = 0;
    bool alive_ = true;
};

// The small hero portrait of player rows: the skin or hero shown, the
// player's name, the rank frame, a web picture and a tint. The stand-in
// writes the name (or the skin) into its label and tints it.
class HeroHandler : public ListWidgetStandIn, public engine::UICloneable {
public:
    // A list's row copies: what it shows (its label is its own object's).
    engine::Component* CloneOnto(engine::GameObject& object) const override;

    // The hero's icon, rank 0 and its first skin.
    void SetHero(int heroID);
    void SetSkin(int skinID);
    // Shown as it stands: callers escape names from other players.
    void SetName(const std::string& name);
    // The rank frame of ranks 0 to 5; any other rank leaves it.
    void SetRank(int rank);
    // The web picture, only for a non-empty address.
    void SetWebSkin(const std::string& address);
    void SetColor(const engine::Color& color);
    void HideHero();
    void HideName();

    int HeroID() const { return heroId_; }
    int SkinID() const { return skinId_; }
    const std::string& Name() const { return name_; }
    bool NameShown() const { return nameShown_; }
    bool HeroShown() const { return heroShown_; }
    int Rank() const { return rank_; }
    const std::string& WebSkin() const { return webSkin_; }
    const engine::Color& Tint() const { return tint_; }

private:
    void Redraw();
    int heroId_ = 0, skinId_ = 0, rank_ = 0;
    std::string name_, webSkin_;
    bool nameShown_ = true, heroShown_ = true;
    engine::Color tint_ = engine::Color::White();
};

class ChestHandler : public ListWidgetStandIn {
public:
    std::uint8_t ChestType() const { return type_; }
    void SetInfo(std::uint8_t chestType, EnumChestState state);
    EnumChestState State() const { return state_; }

private:
    std::uint8_t type_ = 0;
    EnumChestState state_ = EnumChestState::LOCK;
};

} // namespace game
