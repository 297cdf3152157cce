#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/UICloneable.h"

#include <cstdint>
#include <string>

namespace engine {
class UILabel;
}

namespace game {

// What drag and drop uses of the hero-equipment and social screens' list
// widgets, as those screens will provide them. Until they exist these
// stand-ins keep their values and write them into a label on their object.

enum class EnumRuneDisplayMode { Normal = 0, Enabled = 1, Disabled = 2 };
enum class EnumWeaponDisplayMode { Normal = 0, Enabled = 1, Disabled = 2 };
enum class eShowType { INFO = 0, EQUIP = 1, COMPOSE_RECOVER = 2, DESTORY_RECOVER = 3 };
enum class EnumChestState { LOCK = 0, OPEN = 1, WAIT = 2 };

// What "Panel_show_weapon" opens with: the item to show and how.
struct ShowWeaponPram {
    static constexpr const char* PanelName = "Panel_show_weapon";
    enum Kind { WEAPON = 0, RUNE = 1 };
    int ItemId = 0;
    Kind ItemType = WEAPON;
    int count = 1;
    eShowType ShowType = eShowType::INFO;
};

// The base of the stand-ins: the label they show their values in.
class ListWidgetStandIn : public engine::Component {
public:
    engine::Ref<engine::UILabel> label;

protected:
    void Show(const std::string& text);
};

class RuneListHandler : public ListWidgetStandIn {
public:
    int RuneID() const { return runeId_; }
    int RuneCount() const { return count_; }
    // A negative count is ignored; the rune can be dragged while the count is above 0.
    void SetRuneCount(int count);
    void SetRuneID(int id, int count, EnumRuneDisplayMode mode, eShowType showType);
    EnumRuneDisplayMode DisplayMode() const { return mode_; }

private:
    void Redraw();
    int runeId_ = 0, count_ = 0;
    EnumRuneDisplayMode mode_ = EnumRuneDisplayMode::Normal;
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

private:
    int skillId_ = 0;
    bool usable_ = true;
    int cost_ = 0;
};

class WeaponCardHandler : public ListWidgetStandIn {
public:
    int GetWeaponID() const { return weaponId_; }
    int GetWeaponCount() const { return count_; }
    EnumWeaponDisplayMode GetDisplayMode() const { return mode_; }
    void SetActive(bool active);
    // A count of -1 shows no count.
    void SetInfo(int weaponId, int count, EnumWeaponDisplayMode mode, eShowType showType);
    // The card can be dragged while the count is above 0.
    void SetWeaponCount(int count);

private:
    void Redraw();
    int weaponId_ = 0, count_ = 0;
    EnumWeaponDisplayMode mode_ = EnumWeaponDisplayMode::Normal;
};

class WeaponSmallHandler : public ListWidgetStandIn {
public:
    int GetWeaponID() const { return weaponId_; }
    void SetActive(bool active);
    // An id below 1 shows an empty slot.
    void SetInfo(int weaponId, bool enable);
    // Full brightness when the weapon can be paid for now, dimmed otherwise.
    void SetEnoughMoney(bool enough);
    bool EnoughMoney() const { return enoughMoney_; }
    // A click on the icon opens its weapon's details.
    void InitPressEvent();
    // Opens "Panel_show_weapon" on a weapon's details; nothing for an id
    // below 1 or while the details are open.
    static void ShowWeaponDetail(int weaponId);

private:
    int weaponId_ = 0;
    bool enoughMoney_ = true;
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
