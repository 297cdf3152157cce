/*
 * Runs one buff on its owner: its stacks, its duration, the stats it adds and its reaction to
 * incoming damage. Create builds the buff and hooks two handlers on the owner's onBeforeDamage.
 * UpdateAbility turns the data row and stack count into abilityAdd_, and the shield methods read
 * the value last stored there. Changes to stacks or shield only mark the owner for a rebuild.
 * BuffDie ends the buff once and unhooks it.
 */
#include "battle/board/Buff.h"

#include "battle/board/BattleArithmetic.h"
#include "battle/board/CharObject.h"
#include "core/Log.h"
#include "design/BuffDataPacket.h"
#include "design/GameData.h"

namespace game {

namespace {

// Tags of the buff's handlers on its owner's events.
enum HandlerTag { ShieldTag = 1, BlockTag = 2 };

} // namespace

// Hooking waits until the shared pointer exists, because SetEvent calls shared_from_this, which
// cannot work inside the constructor. A buff without a data row is still returned, already dead
// and never hooked.
std::shared_ptr<Buff> Buff::Create(int id, CharObject* owner, CharObject* caster)
{
    std::shared_ptr<Buff> buff(new Buff(id, owner, caster));
    if (buff->buffData_) {
        buff->SetEvent();
    }
    return buff;
}

Buff::Buff(int id, CharObject* owner, CharObject* caster)
    : owner_(owner), caster_(caster), buffID_(id), buffData_(GameData::Instance().GetBuffData(id))
{
    if (!buffData_) {
        // Being dead from the start makes a later BuffDie return at once.
        isBuffDie_ = true;
        Log::Error("no buff data for {0}", id);
        return;
    }
    buffFlag_ = buffData_->Flag;
    buffGroup_ = buffData_->Group;
    buffWeight_ = buffData_->Level;
}

void Buff::SetStack(int value)
{
    // A StackLimit of 0 or less means no cap; with a limit of 5, a value of 7 becomes 5.
    count_ = buffData_ && buffData_->StackLimit > 0 && value > buffData_->StackLimit ? buffData_->StackLimit : value;
    owner_->MarkUpdateCharAbility();
}

void Buff::SetEvent()
{
    if (hooked_ || !owner_) {
        return;
    }
    hooked_ = true;
    // The handlers hold the buff, so a raise that has already taken its
    // snapshot can still call a buff that ended inside it.
    std::shared_ptr<Buff> self = shared_from_this();
    // The shield is subscribed before the block, and events run in that order. A skill hit that
    // the shield absorbs whole reaches the block as 0 and uses up no stack.
    owner_->onBeforeDamage.Subscribe(
        CharObject::DamageDelegate::Handler::Of(this, ShieldTag, [self](Damage& d) { self->ShieldCast(d); }));
    owner_->onBeforeDamage.Subscribe(
        CharObject::DamageDelegate::Handler::Of(this, BlockTag, [self](Damage& d) { self->BlockSkillDamage(d); }));
}

void Buff::RemoveEvent()
{
    if (!hooked_ || !owner_) {
        return;
    }
    hooked_ = false;
    // The handlers are named by this buff and their tag alone. Until they are gone, their shared
    // pointers keep the buff alive.
    owner_->onBeforeDamage.Unsubscribe(CharObject::DamageDelegate::Handler::Of(this, ShieldTag, {}));
    owner_->onBeforeDamage.Unsubscribe(CharObject::DamageDelegate::Handler::Of(this, BlockTag, {}));
}

void Buff::BuffActive()
{
    if (isBuffDie_) {
        return;
    }
}

void Buff::BuffDie(bool reborn)
{
    // A buff already dead is left alone, so ending it twice is harmless. With `reborn` set, a row
    // marked NotClearOnDead survives; with false it ends regardless.
    if (isBuffDie_ || (reborn && buffData_ && buffData_->NotClearOnDead())) {
        return;
    }
    isBuffDie_ = true;
    RemoveEvent();
    owner_->MarkUpdateCharAbility();
}

void Buff::OnTurnEnd()
{
    // A duration of 2 ends the buff on the second call. One of 0 or less is not counted down and
    // never expires here.
    if (duration_ >= 1) {
        duration_ = duration_ - 1;
        if (duration_ == 0) {
            BuffDie(false);
        }
    }
}

void Buff::UpdateAbility()
{
    // Cleared first because zero products are not written below: a column that is 0 must not keep
    // an old value.
    abilityAdd_.fill(0.0f);
    if (!buffData_) {
        return;
    }
    const BuffGameData& row = *buffData_;
    const int stack = count_;
    // The battle's own 32-bit products, wrapping as every client wraps them.
    auto set = [&](AbilityType type, std::int32_t value) {
        if (value != 0) {
            // A row value of 15 with 3 stacks adds 45.
            abilityAdd_[AbilityIndex(type)] = static_cast<float>(BattleArithmetic::WrapMultiply(value, stack));
        }
    };
    set(AbilityType::vMaxHp, row.VMaxHp);
    set(AbilityType::pMaxHp, row.PMaxHp);
    set(AbilityType::vAttackDamage, row.VAttackDamage);
    set(AbilityType::pAttackDamage, row.PAttackDamage);
    set(AbilityType::vAttackResistance, row.VAttackResistance);
    set(AbilityType::pAttackResistance, row.PAttackResistance);
    set(AbilityType::vAttackPenetration, row.VAttackPenetration);
    set(AbilityType::pAttackPenetration, row.PAttackPenetration);
    set(AbilityType::vMagicDamage, row.VMagicDamage);
    set(AbilityType::pMagicDamage, row.PMagicDamage);
    set(AbilityType::vMagicResistance, row.VMagicResistance);
    set(AbilityType::pMagicResistance, row.PMagicResistance);
    set(AbilityType::vMagicPenetration, row.VMagicPenetration);
    set(AbilityType::pMagicPenetration, row.PMagicPenetration);
    set(AbilityType::vMoveSpeed, row.Speed);
    set(AbilityType::vAttackReflect, row.AttackReflect);
    set(AbilityType::vLifeSteal, row.LifeSteal);
    set(AbilityType::vLifeRecover, row.LifeRecover);
    set(AbilityType::vShield, row.VShield);
    set(AbilityType::vTrueDamage, row.RealHurt);
    set(AbilityType::vAttackTimes, row.AttackTimes);
    set(AbilityType::vMaxMana, row.MaxMp);
    set(AbilityType::vPCriticalStrike, row.PCriticalStrike);
    set(AbilityType::pCriticalDamage, row.PCriticalDamage);
    set(AbilityType::vJumpDollor, row.Dollor);
}

int Buff::GetShield() const
{
    const float shield = abilityAdd_[AbilityIndex(AbilityType::vShield)];
    if (shield == 0.0f) {
        return 0;
    }
    // What is left of the shield: durability_ counts the damage already taken, not the points
    // remaining.
    return BattleArithmetic::WrapSubtract(BattleArithmetic::TruncateToInt32(shield), durability_);
}

void Buff::ShieldCast(Damage& d)
{
    const int s = GetShield();
    if (s == 0 || d.damageVal() < 1) {
        return;
    }
    // The full hit is counted, even the part that goes through. With a shield of 100 and 30 taken,
    // 70 is left: a hit of 50 does 0 and raises durability_ to 80. Another 50 meets 20, lets 30
    // through and raises it to 130, which ends the buff.
    durability_ = BattleArithmetic::WrapAdd(durability_, d.damageVal());
    const int through = BattleArithmetic::WrapSubtract(d.damageVal(), s);
    d.SetDamageVal(through < 0 ? 0 : through);
    if (abilityAdd_[AbilityIndex(AbilityType::vShield)] <= static_cast<float>(durability_.Plain())) {
        BuffDie(false);
    } else {
        owner_->MarkUpdateCharAbility();
    }
}

void Buff::BlockSkillDamage(Damage& d)
{
    if (d.damageVal() <= 0 || d.attackType() != AttackType::Skill || !buffData_ || !buffData_->IsBlockSkillDamage()) {
        return;
    }
    // One stack cancels a whole skill hit of any size; the last stack ends the buff.
    d.SetDamageVal(0);
    if (count_ > 1) {
        SetStack(count_ - 1);
    } else {
        BuffDie(false);
    }
    owner_->MarkUpdateCharAbility();
}

} // namespace game
