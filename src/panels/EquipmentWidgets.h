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
// widgets.

enum class EnumRuneDisplayMode { Normal = 0, Enabled = 1, Disabled = 2 };
enum class EnumWeaponDisplayMode { Normal = 0, Enabled = 1, Disabled = 2 };
enum class eShowType { INFO = 0, EQUIP = 1, COMPOSE_RECOVER = 2, DESTORY_RECOVER = 3 };
enum class EnumChestState { LOCK = 0, OPEN = 1, WAIT = 2 };

// What the drag components and the screens below the item library use of
// its list items (src/ui/items fills these in): the rune item, the big
// weapon card, the small weapon icon and the skill item.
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

// The summon skill item (the skill list's and the skill slots').
class SkillItemView : public engine::Component {
public:
    virtual int GetSkillID() const = 0;
    // An unusable skill cannot be dragged.
    virtual void SetInfo(int skillId, bool usable) = 0;
};

// The PvP reward chest (the social screens' ChestHandler fills it in): the
// match page shows a newly won chest and the chest drag item the chest under
// the finger through it. A chest type is a byte, 0 for no chest.
class ChestView : public engine::Component {
public:
    virtual std::uint8_t ChestType() const = 0;
    virtual void SetInfo(std::uint8_t chestType, EnumChestState state) = 0;
};

} // namespace game
