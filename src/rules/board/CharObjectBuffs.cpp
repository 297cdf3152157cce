// The unit's side of buff handling: uniqueness, groups, stacking and removal.
#include "rules/board/CharObject.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

namespace game {

// Gives null for an unknown buffID, for a unique buff already running, or when a heavier buff of
// the same group refuses it. Otherwise the result is either the running buff with one more stack
// or a new instance.
BuffPtr CharObject::AddBuff(int buffID, CharObject* caster)
{
    const BuffGameData* row = GameData::Instance().GetBuffData(buffID);
    if (!row) {
        return nullptr;
    }
    BuffPtr existing;
    for (const BuffPtr& buff : buffs_) {
        if (!buff->isBuffDie() && buff->buffID() == buffID) {
            existing = buff;
            break;
        }
    }
    if (existing && row->isUnique()) {
        return nullptr;
    }
    if (row->Group > 0) {
        // Buffs of the group already ended in this walk stay ended even when
        // a heavier one refuses the new buff further on.
        const std::vector<BuffPtr> walk = buffs_;
        // The copy holds its own references, so the walk does not depend on buffs_ staying
        // unchanged while BuffDie runs.
        for (const BuffPtr& buff : walk) {
            if (buff->isBuffDie() || buff->buffID() == buffID || buff->buffGroup() != row->Group) {
                continue;
            }
            // Equal weight does not refuse: a row of Level 3 is stopped by weight 4 but ends buffs
            // of weight 3 or 2.
            if (buff->buffWeight() > row->Level) {
                return nullptr;
            }
            buff->BuffDie(false);
        }
    }
    BuffPtr buff = existing;
    // A running buff is reused only if the row is not independent and its duration fits. With 2
    // left against a row Duration of 3, a second instance is made; with IngnoreRoundStack the old
    // one goes back to 3 and gains a stack.
    if (!existing || row->isIndependent() || (!row->IngnoreRoundStack() && existing->duration() != row->Duration)) {
        buff = Buff::Create(buffID, this, caster);
        buffs_.push_back(buff);
    }
    // Duration and stack are set before BuffActive, which runs for a reused buff as well as for a
    // new one.
    buff->SetDuration(row->Duration);
    buff->SetStack(buff->stack() + 1);
    buff->BuffActive();
    MarkUpdateCharAbility();
    return buff;
}

void CharObject::SetBuffEffectShow(bool show)
{
    for (const BuffPtr& buff : buffs_) {
        buff->SetEffectShow(show);
    }
}

void CharObject::RemoveAllBuff()
{
    for (std::size_t i = buffs_.size(); i-- > 0;) {
        buffs_[i]->BuffDie(false);
    }
    buffs_.clear();
    MarkUpdateCharAbility();
}

// Stacks are not summed over instances: two instances of 2 stacks each do not satisfy a buffStack
// of 3.
bool CharObject::ContainBuff(int buffID, int buffStack) const
{
    for (const BuffPtr& buff : buffs_) {
        if (!buff->isBuffDie() && buff->buffID() == buffID && buff->stack() >= buffStack) {
            return true;
        }
    }
    return false;
}

// A positive count comes whole from one instance, searched from the newest; a negative count ends
// all instances of the ID. With stacks 1 and 3, oldest first, a count of 2 leaves 1 and 1 and
// returns 2, while a count of 4 removes nothing and returns 0.
int CharObject::RemoveBuff(int buffID, int buffCount)
{
    if (buffCount == 0 || buffs_.empty()) {
        return 0;
    }
    int removed = 0;
    if (buffCount >= 1) {
        for (std::size_t i = buffs_.size(); i-- > 0;) {
            Buff& buff = *buffs_[i];
            if (buff.isBuffDie() || buff.buffID() != buffID || buff.stack() < buffCount) {
                continue;
            }
            if (buff.stack() == buffCount) {
                buff.BuffDie(false);
            } else {
                buff.SetStack(buff.stack() - buffCount);
            }
            removed = buffCount;
            break;
        }
    } else {
        for (std::size_t i = buffs_.size(); i-- > 0;) {
            Buff& buff = *buffs_[i];
            if (!buff.isBuffDie() && buff.buffID() == buffID) {
                removed += buff.stack();
                buff.BuffDie(false);
            }
        }
    }
    if (removed > 0) {
        MarkUpdateCharAbility();
    }
    return removed;
}

// Updates the abilities at once instead of only marking them, because Hurt asks for the invisible
// status right after this call.
void CharObject::RemoveInvisibleBuff()
{
    bool any = false;
    for (const BuffPtr& buff : std::vector<BuffPtr>(buffs_)) {
        if (!buff->isBuffDie() && buff->buffData() && buff->buffData()->IsInvisible()) {
            buff->BuffDie(false);
            any = true;
        }
    }
    if (any) {
        DoUpdateCharAbility();
    }
}

void CharObject::RemoveEnemyBuff(int teamID)
{
    for (const BuffPtr& buff : std::vector<BuffPtr>(buffs_)) {
        // A buff without a caster counts as NoOwnerTeam, so it goes too unless teamID is that same
        // value.
        const int casterTeam = buff->caster() ? buff->caster()->ownTeamID() : NoOwnerTeam;
        if (!buff->isBuffDie() && casterTeam != teamID) {
            buff->BuffDie(false);
        }
    }
    MarkUpdateCharAbility();
}

int CharObject::GetBuffCount() const
{
    int count = 0;
    for (const BuffPtr& buff : buffs_) {
        count += buff->isBuffDie() ? 0 : 1;
    }
    return count;
}

void CharObject::EnablePassiveSkill()
{
    const MonsterGameData* row = GameData::Instance().GetMonsterData(BaseObject::dataID());
    if (!row) {
        return;
    }
    // Resident buffs pass through AddBuff and so obey its unique, group and stacking rules; their
    // caster is the unit's creater, not the unit.
    for (int buffID : row->residentBuff) {
        AddBuff(buffID, creater());
    }
}

// Ends every buff the unit carries, not just the resident ones, so anything meant to last must be
// added again afterwards.
void CharObject::DisablePassiveSkill()
{
    passiveSkillID = 0;
    for (const BuffPtr& buff : std::vector<BuffPtr>(buffs_)) {
        buff->BuffDie(true);
    }
}

} // namespace game
