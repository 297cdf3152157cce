/*
 * Computes what the hero panels show from buffs, mana, deaths and the aimed skill, without
 * touching widgets. The memory some rules need lies with the caller, as the `state` of DeathShows,
 * or in AimedCost.
 */
#include "ui/battle/hud/HudHeroPanel.h"

#include "design/BuffDataPacket.h"
#include "design/GameData.h"

#include <algorithm>
#include <cstdlib>

namespace game::HudHeroPanel {

std::vector<BuffIcon> BuffIcons(const std::vector<BuffPtr>& buffs, std::size_t slots)
{
    std::vector<BuffIcon> icons;
    std::vector<bool> merged(buffs.size(), false);
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        if (merged[i] || !buffs[i])
            continue;
        const Buff& buff = *buffs[i];
        const BuffGameData* row = GameData::Instance().GetBuffData(buff.buffID());
        if (!row || icons.size() >= slots || row->IsHidden())
            continue;
        // The first copy counts its stack and each merged copy adds one. Copies of one buff with
        // stack 1 and durations 3, 3, 2, 3 give three icons counting 2, 1 and 1, as the 2 ends the
        // first merge.
        int count = buff.stack();
        for (std::size_t j = i + 1; j < buffs.size(); ++j) {
            if (merged[j] || !buffs[j] || buffs[j]->buffID() != buff.buffID())
                continue;
            if (buffs[j]->duration() != buff.duration())
                break;
            count += 1;
            merged[j] = true;
        }
        icons.push_back({buff.buffID(), row->Icon, count});
    }
    return icons;
}

ManaIcon ManaIconAt(int index, int mana, int cost)
{
    // With mana 5 and cost 2, icons 0 to 4 are enabled, and 3 and 4 are marked as the cost.
    return {index < mana, mana - cost <= index && index < mana};
}

ManaEffects ManaEffectsFor(int last, int now, int effects)
{
    ManaEffects played;
    if (effects <= 0 || now == last)
        return played;
    played.spend = now < last;
    const int n = std::min(std::abs(last - now), effects);
    // Going from 5 to 3 plays slots 4 and 3 as spent, going from 3 to 5 plays 4 and 3 as gained.
    const int top = played.spend ? last - 1 : now - 1;
    for (int j = 0; j < n; ++j)
        played.indices.push_back(std::clamp(top - j, 0, effects - 1));
    return played;
}

bool DeathShows(int& state, int objID, bool dead, bool ownPanel)
{
    int shown = state;
    // Another id restarts the memory. Ids have to be positive, since the sign carries the mark
    // that the death was shown.
    if (std::abs(state) != objID) {
        shown = ownPanel && dead ? -objID : objID;
        state = shown;
    }
    if (shown > 0 && dead) {
        state = -state;
        return true;
    }
    return false;
}

int AimedCost::Cost(int activeIndex, int usedTimes, int needMp)
{
    if (activeIndex < 0) {
        activeState_ = -1;
        return 0;
    }
    // The stored use count is left alone here, so after a use the cost stays 0 while this index
    // remains active.
    if (activeIndex == activeState_)
        return usedTimes == lastUsedTimes_ ? needMp : 0;
    activeState_ = activeIndex;
    lastUsedTimes_ = usedTimes;
    return needMp;
}

} // namespace game::HudHeroPanel
