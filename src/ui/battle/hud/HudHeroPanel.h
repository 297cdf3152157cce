#pragma once

#include "rules/board/Buff.h"

#include <cstddef>
#include <vector>

namespace game {

// The hero panels' rules, kept apart from their widgets: which buff icons
// show, the mana row's marks and effects, when a death shows and what the
// aimed skill costs.
namespace HudHeroPanel {

// One buff icon: copies of a buff with equal remaining durations share it.
struct BuffIcon {
    int buffID = 0;
    int icon = 0;
    int count = 0;
};
// The icons for a unit's buffs in list order, at most `slots`: buffs
// without a row or with a hidden row are left out; a copy of a buff with
// the same duration is merged into the first one, and the first copy with
// another duration ends the merge (later copies start their own icon).
std::vector<BuffIcon> BuffIcons(const std::vector<BuffPtr>& buffs, std::size_t slots);

// Mana icon i (from 0) for mana m when the aimed skill costs `cost`.
struct ManaIcon {
    bool enabled = false;
    bool willCost = false;
};
ManaIcon ManaIconAt(int index, int mana, int cost);

// The mana effects to play when the mana went from `last` to `now`, over
// `effects` effect slots: the icons given up (from the highest down) or
// those gained (from the highest down), each index inside the slots.
struct ManaEffects {
    bool spend = false;
    std::vector<int> indices;
};
ManaEffects ManaEffectsFor(int last, int now, int effects);

// The death of the unit shown on a panel shows once per unit. `state` is
// the panel's signed id of the unit shown last (negative once its death was
// shown). The own panel counts a unit that is already dead when it is first
// shown as shown; the enemy panel shows it then.
bool DeathShows(int& state, int objID, bool dead, bool ownPanel);

// The mana the aimed skill will cost: its need while it is aimed, 0 once it
// was used (its slot's use count moved) until another is aimed.
class AimedCost {
public:
    // activeIndex < 0: nothing aimed.
    int Cost(int activeIndex, int usedTimes, int needMp);
    int ActiveState() const { return activeState_; }

private:
    int activeState_ = -1;
    int lastUsedTimes_ = 0;
};

} // namespace HudHeroPanel

} // namespace game
