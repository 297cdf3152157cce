/*
 * Runs one buff on a unit: its skill trigger, its ability changes, its shield and block, its
 * effects and its end. Create builds the buff and hooks it to its owner's events. A raised event
 * leads to a trigger method, which takes an action from the owner's skill slots and queues it on
 * the owner. UpdateAbility turns the data row and stack count into abilityAdd_, from which the
 * shield is read. Running out of turns, shield or block stacks leads to BuffDie, which unhooks the
 * buff and marks the owner's abilities for an update.
 */
#include "rules/board/Buff.h"

#include "rules/board/BattleArithmetic.h"
#include "rules/board/CharObject.h"
#include "effects/EffectObject.h"
#include "engine/core/Transform.h"
#include "core/Log.h"
#include "rules/board/CharSkillSlots.h"
#include "rules/board/SkillSlotBase.h"
#include "design/BuffDataPacket.h"
#include "design/GameData.h"
#include "design/GameDefTypes.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

// Tags of the buff's handlers on its owner's events.
enum HandlerTag { ShieldTag = 1, BlockTag = 2, TriggerTag = 3 };

// Subscribes or unsubscribes one handler of a buff on one event.
template <class Event, class F>
void Attach(Event& event, bool on, const void* buff, F&& call)
{
    using Handler = typename Event::Handler;
    if (on) {
        event.Subscribe(Handler::Of(buff, TriggerTag, std::forward<F>(call)));
    } else {
        // Unsubscribing passes an empty call, as the buff pointer and the tag identify the
        // handler. Both must be the same as when it was subscribed.
        event.Unsubscribe(Handler::Of(buff, TriggerTag, {}));
    }
}

} // namespace

// Hooking is a separate step after construction because SetEvent calls shared_from_this, which
// needs a shared_ptr that already owns the buff. An unknown id still returns an object, but a dead
// one without handlers.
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
        // Being dead from the start makes BuffActive return before it reads the missing data row.
        isBuffDie_ = true;
        Log::Error("no buff data for {0}", id);
        return;
    }
    if (buffData_->TriggerSkill > 0 && owner_) {
        // The slot is looked up on the owner, even when the caster is the one who will act.
        trigSkillSlot_ = owner_->GetSkillState(buffData_->TriggerSkill);
    }
    buffFlag_ = buffData_->Flag;
    buffGroup_ = buffData_->Group;
    buffWeight_ = buffData_->Level;
}

// A limit of 0 or less means no cap: with limit 3 a value of 5 becomes 3, with limit 0 it stays 5.
// The count multiplies the buff's ability values, so the owner's abilities must be marked for an
// update.
void Buff::SetStack(int value)
{
    count_ = buffData_ && buffData_->StackLimit > 0 && value > buffData_->StackLimit ? buffData_->StackLimit : value;
    owner_->MarkUpdateCharAbility();
}

void Buff::SetEvent()
{
    // hooked_ makes a second call harmless; without it the handlers would be subscribed twice.
    if (hooked_ || !owner_) {
        return;
    }
    hooked_ = true;
    // The handlers hold the buff, so a raise that has already taken its
    // snapshot can still call a buff that ended inside it.
    std::shared_ptr<Buff> self = shared_from_this();
    // Shield and block listen to the same event under the same buff pointer, so their different
    // tags are what lets RemoveEvent tell them apart.
    owner_->onBeforeDamage.Subscribe(
        CharObject::DamageDelegate::Handler::Of(this, ShieldTag, [self](Damage& d) { self->ShieldCast(d); }));
    owner_->onBeforeDamage.Subscribe(
        CharObject::DamageDelegate::Handler::Of(this, BlockTag, [self](Damage& d) { self->BlockSkillDamage(d); }));
    HookTrigger(true);
}

// The subscribed handlers hold shared references to this buff, so until they are removed here they
// keep it alive.
void Buff::RemoveEvent()
{
    if (!hooked_ || !owner_) {
        return;
    }
    hooked_ = false;
    owner_->onBeforeDamage.Unsubscribe(CharObject::DamageDelegate::Handler::Of(this, ShieldTag, {}));
    owner_->onBeforeDamage.Unsubscribe(CharObject::DamageDelegate::Handler::Of(this, BlockTag, {}));
    HookTrigger(false);
}

// Subscribing and unsubscribing share this one switch, so a trigger time leaves exactly the event
// it joined. INSTANT and WHEN_BUFF_DIE have no case because BuffActive and BuffDie fire them
// directly.
void Buff::HookTrigger(bool on)
{
    if (!buffData_) {
        return;
    }
    // While hooked the handlers hold the buff (see SetEvent); unhooking
    // needs no reference.
    std::shared_ptr<Buff> self = on ? shared_from_this() : nullptr;
    CharObject& o = *owner_;
    // When unhooking, self is null, but Attach then ignores the call, so it is not run.
    auto bySelf = [self] { self->InnerTrigSkill(self->owner_->chessPosition, self->owner_); };
    switch (buffData_->TriggerTime) {
    case BUFF_TRIGGER::EVERYMOVE:
        // Triggers at the cell the event passes in, not at the owner's current position.
        Attach(o.onSelfMove, on, this, [self](MapVector from) { self->InnerTrigSkill(from, self->owner_); });
        break;
    case BUFF_TRIGGER::MY_TURN_START:
        Attach(o.onMyTurnStart, on, this, bySelf);
        break;
    case BUFF_TRIGGER::ENEMY_TURN_START:
        Attach(o.onEnemyTurnStart, on, this, bySelf);
        break;
    case BUFF_TRIGGER::ANY_TURN_START:
        Attach(o.onTurnStart, on, this, bySelf);
        break;
    case BUFF_TRIGGER::MY_TURN_END:
        Attach(o.onMyTurnEnd, on, this, bySelf);
        break;
    case BUFF_TRIGGER::ENEMY_TURN_END:
        Attach(o.onEnemyTurnEnd, on, this, bySelf);
        break;
    case BUFF_TRIGGER::ANY_TURN_END:
        Attach(o.onTurnEnd, on, this, bySelf);
        break;
    case BUFF_TRIGGER::NORMAL_ATTACK:
        // The skill is placed at the owner's cell but targets the unit that was hit.
        Attach(o.onAttack, on, this,
               [self](CharObject* hit) { self->InnerTrigSkill(self->owner_->chessPosition, hit); });
        break;
    // Strikes back: the target is the attacker, provided the damage came from a skill the filter
    // accepts.
    case BUFF_TRIGGER::ON_ATTACKED:
        Attach(o.onAfterDamage, on, this, [self](CharObject* attacker, Damage& d) {
            if (self->PassesSkillFilter(d.skillID())) {
                self->InnerTrigSkill(self->owner_->chessPosition, attacker);
            }
        });
        break;
    case BUFF_TRIGGER::SELF_DIE:
        Attach(o.onDieAfter, on, this, [self](CharObject* killer) {
            // A death can come without a killer; the owner's own cell is used then.
            self->InnerTrigSkill(killer ? killer->chessPosition : self->owner_->chessPosition, self->owner_);
        });
        break;
    case BUFF_TRIGGER::TARGET_DIE:
        // The victim lends just its cell; the target is the owner.
        Attach(o.onKillChar, on, this,
               [self](CharObject* victim, Damage&) { self->InnerTrigSkill(victim->chessPosition, self->owner_); });
        break;
    case BUFF_TRIGGER::USE_SKILL:
        Attach(o.onUseSkill, on, this, [self](int skillID) {
            if (self->PassesSkillFilter(skillID)) {
                self->InnerTrigSkill(self->owner_->chessPosition, self->owner_);
            }
        });
        break;
    case BUFF_TRIGGER::AFTER_DAMAGE:
        Attach(o.onAttackAfter, on, this, [self](Damage& d) {
            // Damage reduced to 0 does not trigger the skill.
            if (d.damageVal() > 0 && self->PassesSkillFilter(d.skillID())) {
                self->InnerTrigSkill(self->owner_->chessPosition, self->owner_);
            }
        });
        break;
    case BUFF_TRIGGER::COLLIDE_SKILL:
        Attach(o.onCollideChar, on, this, [self](CharObject* obj) { self->TrigSkillOnCollide(obj); });
        break;
    case BUFF_TRIGGER::KILL_BY_ATTACK:
        Attach(o.onKillChar, on, this, [self](CharObject* victim, Damage& d) {
            // Same event as TARGET_DIE, narrowed to kills by a normal attack.
            if (d.attackType() == AttackType::Attack) {
                self->InnerTrigSkill(victim->chessPosition, self->owner_);
            }
        });
        break;
    case BUFF_TRIGGER::KILL_BY_SKILL:
        Attach(o.onKillChar, on, this, [self](CharObject* victim, Damage& d) {
            if (d.attackType() == AttackType::Skill && self->PassesSkillFilter(d.skillID())) {
                self->InnerTrigSkill(victim->chessPosition, self->owner_);
            }
        });
        break;
    case BUFF_TRIGGER::MY_REBORN_TURN:
        Attach(o.onMyRebornTurn, on, this, bySelf);
        break;
    case BUFF_TRIGGER::SELF_DIE_BEFORE:
        Attach(o.onDieBefore, on, this, bySelf);
        break;
    case BUFF_TRIGGER::ON_ALLY_KILL:
        Attach(o.onAllyKillChar, on, this, [bySelf](CharObject*) { bySelf(); });
        break;
    case BUFF_TRIGGER::ON_ENEMY_KILL:
        Attach(o.onEnemyKillChar, on, this, [bySelf](CharObject*) { bySelf(); });
        break;
    case BUFF_TRIGGER::MOVEEND:
        Attach(o.onSelfMoveEnd, on, this, [self](MapVector) { self->TrigSkillOnMoveEnd(); });
        break;
    default:
        break;
    }
}

// An argument of 0 accepts any skill that has data; otherwise it must equal the skill's ID or its
// refID. With argument 10, skill 12 passes if its refID is 10. A skill without data fails even
// when the argument is 0.
bool Buff::PassesSkillFilter(int skillID) const
{
    const SkillGameData* skill = GameData::Instance().GetSkillData(skillID);
    if (!skill) {
        return false;
    }
    const int wanted = buffData_->TriggerArg;
    return wanted == 0 || wanted == skillID || wanted == skill->refID;
}

// May return null when the buff has no caster, so the trigger methods check the result.
CharObject* Buff::TriggerActor() const
{
    return buffData_->TrigSkillCaster == BUFF_TRIG_SKILL_CASTER::BUFF_OWNER ? owner_ : caster_;
}

// The owner's slot decides whether the skill can be used, while the actor may be the caster. The
// action goes into the owner's queue as exclusive, and the target, if there is one, gets a
// reference to the same action.
void Buff::InnerTrigSkill(MapVector trigPos, CharObject* trigTarget)
{
    CharSkillSlots* slots = owner_->SkillSlots();
    if (!trigSkillSlot_ || !slots || !trigSkillSlot_->CanUseSkill()) {
        return;
    }
    CharObject* actor = TriggerActor();
    if (!actor) {
        return;
    }
    WyObjectActionPtr action = slots->TakeTriggerAction(*trigSkillSlot_, *actor, trigPos, trigTarget, owner_);
    if (!action) {
        return;
    }
    owner_->AddExclusiveAction(action);
    if (trigTarget) {
        trigTarget->AddReferenceAction(action);
    }
}

void Buff::TrigSkillOnCollide(CharObject* obj)
{
    CharSkillSlots* slots = owner_->SkillSlots();
    CharObject* actor = TriggerActor();
    if (!obj || !trigSkillSlot_ || !slots || !actor || !trigSkillSlot_->CanUseSkill()) {
        return;
    }
    // The actor's own slot for the skill judges whether the unit collided with is a fitting
    // target; the action is still taken from the owner's slot.
    SkillSlotBase* actorSlot = actor->GetSkillState(buffData_->TriggerSkill);
    if (!actorSlot || !actor->SkillSlots()->IsCastTarget(*actorSlot, *obj, true)) {
        return;
    }
    WyObjectActionPtr action = slots->TakeTriggerAction(*trigSkillSlot_, *actor, owner_->chessPosition, obj, owner_);
    if (!action) {
        return;
    }
    owner_->AddExclusiveAction(action);
    obj->AddReferenceAction(action);
}

void Buff::TrigSkillOnMoveEnd()
{
    CharSkillSlots* slots = owner_->SkillSlots();
    CharObject* actor = TriggerActor();
    if (!trigSkillSlot_ || !slots || !actor) {
        return;
    }
    SkillSlotBase* actorSlot = actor->GetSkillState(buffData_->TriggerSkill);
    // Fires only if the cell where the move ended is a cast position for the actor; the owner is
    // then the target.
    if (!actorSlot || !actor->SkillSlots()->IsCastPosition(*actorSlot, owner_->chessPosition)) {
        return;
    }
    WyObjectActionPtr action =
        slots->TakeTriggerAction(*trigSkillSlot_, *actor, owner_->chessPosition, owner_, owner_);
    if (action) {
        owner_->AddExclusiveAction(action);
    }
}

// Shows the effects before an INSTANT trigger fires. The check for a dead buff also covers a
// missing data row.
void Buff::BuffActive()
{
    if (isBuffDie_) {
        return;
    }
    ShowEffect();
    if (buffData_->TriggerTime == BUFF_TRIGGER::INSTANT) {
        InnerTrigSkill(owner_->chessPosition, owner_);
    }
}

void Buff::BuffDie(bool reborn)
{
    // On a rebirth, buffs whose data says NotClearOnDead stay. A second call does nothing.
    if (isBuffDie_ || (reborn && buffData_ && buffData_->NotClearOnDead())) {
        return;
    }
    // Set before the last trigger and the cleanup, so a nested call to BuffDie returns at once.
    isBuffDie_ = true;
    if (buffData_ && buffData_->TriggerTime == BUFF_TRIGGER::WHEN_BUFF_DIE) {
        InnerTrigSkill(owner_->chessPosition, owner_);
    }
    RemoveEvent();
    DestroyEffects();
    // The buff's bonuses have to leave the owner's totals.
    owner_->MarkUpdateCharAbility();
}

void Buff::ShowEffect()
{
    const int effectID = buffData_->BuffEffect;
    // A filled list means the effects are already showing, so calling again does not double them.
    if (effectID <= 0 || !effectList_.empty() || !owner_) {
        return;
    }
    using Pos = ModelObject::EffectPositionType;
    auto playOn = [this, effectID](Pos pos) {
        // A missing anchor or an effect that did not start is skipped, and the buff works on
        // without it.
        if (engine::Transform* anchor = owner_->GetEffectHP(pos)) {
            if (engine::Ref<EffectObject> effect = EffectObject::PlayEffect(effectID, glm::vec3(0.0f), anchor)) {
                effectList_.push_back(std::move(effect));
            }
        }
    };
    // Position 0, ground and head exclude one another in this order, while the two hands are
    // tested separately and can both get an effect.
    if (buffData_->EffectPos == 0) {
        playOn(Pos::Default_2D);
    } else if (buffData_->isGroundEffect()) {
        // On the ground where the unit stands; it stays there when the unit moves.
        if (engine::Transform* root = owner_->root()) {
            if (engine::Ref<EffectObject> effect = EffectObject::PlayEffect(effectID, root->Position())) {
                effectList_.push_back(std::move(effect));
            }
        }
    } else if (buffData_->isHeadEffect()) {
        playOn(Pos::Head_2D);
    } else {
        if (buffData_->isWPLEffect()) {
            playOn(Pos::LeftHand_2D);
        }
        if (buffData_->isWPREffect()) {
            playOn(Pos::RightHand_2D);
        }
    }
}

void Buff::DestroyEffects()
{
    for (const engine::Ref<EffectObject>& effect : effectList_) {
        // An effect may be gone before the buff is, so the reference is tested before use.
        if (effect.IsAlive()) {
            effect->Destroy();
        }
    }
    effectList_.clear();
}

void Buff::SetEffectShow(bool show)
{
    for (const engine::Ref<EffectObject>& effect : effectList_) {
        if (effect.IsAlive()) {
            effect->SetActive(show);
        }
    }
}

void Buff::OnTurnEnd()
{
    // A duration of 2 ends the buff at the second turn end. One that starts at 0 or below is not
    // counted down, so it lasts until something else ends it.
    if (duration_ >= 1) {
        duration_ = duration_ - 1;
        if (duration_ == 0) {
            BuffDie(false);
        }
    }
}

void Buff::UpdateAbility()
{
    // Clearing first keeps values from an earlier stack count out of the new result, as zero
    // entries are not written below.
    abilityAdd_.fill(0.0f);
    if (!buffData_) {
        return;
    }
    const BuffGameData& row = *buffData_;
    const int stack = count_;
    // The battle's own 32-bit products, wrapping as every client wraps them.
    auto set = [&](AbilityType type, std::int32_t value) {
        if (value != 0) {
            // With a row value of 20 and 3 stacks the entry becomes 60.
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

// Gives what is left of the shield: durability_ counts the damage taken so far, so a shield of 100
// with 30 taken returns 70. A buff without a shield value returns 0 whatever durability_ holds.
int Buff::GetShield() const
{
    const float shield = abilityAdd_[AbilityIndex(AbilityType::vShield)];
    if (shield == 0.0f) {
        return 0;
    }
    return BattleArithmetic::WrapSubtract(BattleArithmetic::TruncateToInt32(shield), durability_);
}

void Buff::ShieldCast(Damage& d)
{
    // Must be read before durability_ grows, or this hit would be subtracted from the shield
    // twice.
    const int s = GetShield();
    if (s == 0 || d.damageVal() < 1) {
        return;
    }
    // Adds the full hit, not just the absorbed part. With shield 100 and 30 taken, a hit of 90
    // raises this to 120, lets 20 through and ends the buff; a hit of 50 lets nothing through and
    // leaves 20.
    durability_ = BattleArithmetic::WrapAdd(durability_, d.damageVal());
    const int through = BattleArithmetic::WrapSubtract(d.damageVal(), s);
    d.SetDamageVal(through < 0 ? 0 : through);
    if (abilityAdd_[AbilityIndex(AbilityType::vShield)] <= static_cast<float>(durability_.Plain())) {
        BuffDie(false);
    } else {
        // The remaining shield changed although the buff lives on; the other branch marks the
        // owner inside BuffDie.
        owner_->MarkUpdateCharAbility();
    }
}

void Buff::BlockSkillDamage(Damage& d)
{
    // Damage already at 0 uses up no stack, and neither do normal attacks.
    if (d.damageVal() <= 0 || d.attackType() != AttackType::Skill || !buffData_ || !buffData_->IsBlockSkillDamage()) {
        return;
    }
    d.SetDamageVal(0);
    // One stack pays for one blocked hit of whatever size: three stacks block three hits, and the
    // third ends the buff.
    if (count_ > 1) {
        SetStack(count_ - 1);
    } else {
        BuffDie(false);
    }
    owner_->MarkUpdateCharAbility();
}

} // namespace game
