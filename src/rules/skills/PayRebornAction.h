#pragma once

#include "rules/board/Damage.h"
#include "rules/board/WyObjectAction.h"

namespace game {

// Asks the local player whether to buy back a hero or tower that took a
// lethal hit, for premium points whose price rises with every paid revive of
// the unit; missing points can be bought in the cash shop; the game server
// confirms each revive. A revived unit gets its revive buff; a refused one
// dies of the hit it took, the kill going to the unit that dealt it.
// Watchers and replays ask nobody: they spend the revives recorded in the
// match's player slots, so the same units come back in the same order.
class PayRebornAction : public WyObjectAction {
public:
    static constexpr int DieContinueGold = 26; // the use-number type of the price
    static constexpr int ReviveBuff = 1031;
    static constexpr int TowerReviveBuff = 1032;
    // Battle frames (16 a second) the action waits, once the shop has closed,
    // for the points of a purchase before asking about the shortage again.
    static constexpr int PointsWaitFrames = 30 * 16;

    explicit PayRebornAction(CharObject* obj) { SetActor(obj); }

    void SetKiller(CharObject* killer) { killer_ = killer; }
    void SetDamage(const Damage& damage) { damage_ = damage; }

    // 0 revives the unit; any other answer lets it die.
    void OnPayRebornReply(int answer);
    // The unit's paid revives: its statistic and its match slot's counter.
    void AddRebornTime(int n);
    int GetRebornTime() const;

protected:
    Task Action() override;

private:
    Task AskPlayer();

    CharObject* killer_ = nullptr;
    Damage damage_;
};

} // namespace game
