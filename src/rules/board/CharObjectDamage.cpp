// Hits, heals, money and mana of a unit. Every client computes the same hits
// from the same commands, so every number, rounding and step order here
// decides the battle.
#include <cmath>

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/PayRebornOffer.h"
#include "rules/board/RecordManager.h"
#include "design/SkillDataPacket.h"
#include "engine/render/LayerMask.h"
#include "effects/EffectLayers.h"
#include "effects/EffectObject.h"
#include "core/TextFormat.h"

namespace game {

using BattleArithmetic::WrapAdd;
using BattleArithmetic::WrapSubtract;

namespace {

// The model's "hit" animation state.
constexpr int HitAnim = 3;

} // namespace

// Builds the hit from the skill row: flat values are taken as they are, percent values are scaled
// by the stats of one source unit. Penetration comes from the attacker whichever unit supplies the
// stats.
DamageGroup CharObject::CreateSkillDamageGroup(const SkillGameData& row, const CharObject& attacker,
                                               const CharObject* accrodingTarget)
{
    DamageGroup g(attacker.Penetrations());
    g.skillID = row.id;
    g.damageLimit = row.MaxDamage;
    g.trueDamage = WrapAdd(g.trueDamage, row.RealHurt);
    // Damage and heal logics take their percent parts from the attacker
    // unless the row asks for the struck unit.
    const bool fromAttacker = (row.DamageLogic == 1 || row.DamageLogic == 2) && row.SkillParam1 != 1;
    const CharObject& s = fromAttacker || !accrodingTarget ? attacker : *accrodingTarget;
    const UnitStats& stats = s.Stats();
    auto p = [](int value, int percent) { return DamageGroup::GetPercentValue(value, percent); };
    if (row.PRealHurt != 0) {
        g.trueDamage = WrapAdd(g.trueDamage, p(stats.trueDamage, row.PRealHurt));
    }
    if (row.VAttackDamage != 0) {
        g.AddInfo(row.VAttackDamage, DamageType::Physical);
    }
    if (row.PAttackDamage != 0) {
        g.AddInfo(p(stats.physicalDamage, row.PAttackDamage), DamageType::Physical);
    }
    if (row.VMagicDamage != 0) {
        g.AddInfo(row.VMagicDamage, DamageType::Magic);
    }
    if (row.PMagicDamage != 0) {
        g.AddInfo(p(stats.magicDamage, row.PMagicDamage), DamageType::Magic);
    }
    if (row.PHp != 0) {
        g.AddInfo(p(stats.hp, row.PHp), DamageType::Real);
    }
    if (row.PMaxHp != 0) {
        g.AddInfo(p(stats.maxHp, row.PMaxHp), DamageType::Real);
    }
    if (row.PShield != 0) {
        // Both shield values are added before the percent is taken, so 100 and 50 give a percent
        // of 150 in a single rounding.
        g.AddInfo(p(WrapAdd(stats.shield, stats.remainPShield), row.PShield), DamageType::Real);
    }
    return g;
}

void CharObject::ShowText(const std::string& text, glm::vec4 colour, UITextType type) const
{
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->AddText(chessPosition, volume, text, colour, type);
    }
}

// Returns what Hurt returns, the total before shield and remaining hp are taken into account. The
// before and after events are raised even for a resisted hit, whose value is 0; onAttack is raised
// only for normal attacks.
int CharObject::DealDamage(CharObject* target, const DamageGroup& damage)
{
    onAttackBefore.Raise();
    const int value = target->Hurt(this, damage);
    if (damage.attackType == AttackType::Attack) {
        onAttack.Raise(target);
    }
    Damage after(damage.attackType, value, damage.skillID);
    onAttackAfter.Raise(after);
    return value;
}

// Runs a hit through resistance, shield, display, hp, life steal and counter, and then death. The
// result is the full total x, not the hp lost.
int CharObject::Hurt(CharObject* attacker, const DamageGroup& g)
{
    const bool resisted = (g.attackType == AttackType::Attack && IsMagicResistAttackDamage()) ||
                          (g.attackType == AttackType::Skill && IsMagicResistSkillDamage());
    // A resisted hit leaves here, before the shield, the damage events, life steal or the counter.
    // Visibility decides only about the text, never about the outcome, since clients of different
    // teams must reach the same state.
    if (resisted) {
        if (!IsHiddenFromLocalTeam()) {
            ShowText("resist", BattleScreenServices::Yellow, UITextType::Skill);
        }
        return 0;
    }

    const int x = CalTotalDamage(attacker, g);
    // Only a hero's hits shake the screen; a total of 900 gives a strength of 30 / 30 = 1.
    if (attacker->isHero()) {
        if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
            // A negative total (a negative true damage) must not shake by the
            // square root of a negative number.
            const float strength = x > 0 ? std::sqrt(static_cast<float>(x)) / 30.0f : 0.0f;
            scene->Shake(0.2f, strength);
        }
    }

    Damage d(g.attackType, x, g.skillID);
    // The shield takes the hit first. With 50 left, a hit of 30 leaves a shield of 20 and 0
    // damage, while a hit of 80 empties it and lets 30 through.
    if (x < stats_.remainPShield) {
        stats_.remainPShield = WrapSubtract(stats_.remainPShield, x);
        d.SetDamageVal(0);
    } else {
        d.SetDamageVal(WrapSubtract(x, stats_.remainPShield));
        stats_.remainPShield = 0;
    }

    // Raised between shield and hp, so listeners get the damage that passed the shield while hp
    // still has its old value.
    onBeforeDamage.Raise(d);

    // The test is on the total, so a hit swallowed whole by the shield still plays its animation
    // and sound. Invisibility is broken only when at least 1 point got through.
    if (x >= 1 && d.damageVal() >= 0) {
        bool shown = false;
        if (IsMagicInvisible() && d.damageVal() >= 1) {
            RemoveInvisibleBuff();
            // Must be asked after RemoveInvisibleBuff: the unit may have just become visible to
            // the other side, and then the hit is shown to everyone.
            shown = !IsStatusInvisible() || !IsHiddenFromLocalTeam();
        } else {
            shown = !IsHiddenFromLocalTeam();
        }
        if (shown && !IsStatusHideInfo()) {
            // The blue number is the part that did not reach hp: 80 against a shield of 50 shows
            // -50 in blue and -30 in red.
            if (x != d.damageVal()) {
                ShowText("-" + std::to_string(x - d.damageVal()), BattleScreenServices::Blue, UITextType::Normal);
            }
            ShowText("-" + std::to_string(d.damageVal()), BattleScreenServices::Red, UITextType::Damage);
        }
        if (shown) {
            SetAnim(HitAnim, false, 1.0f, false);
            PlaySound(CharSoundType::hurtSound);
            PlayBodyEffect(HitEffectID);
            if (g.isCounterAttack) {
                if (engine::Ref<EffectObject> counter = PlayBodyEffect(CounterHitEffectID)) {
                    ApplyOverlayLayer(counter->GetGameObject());
                }
            }
        }
    }

    // Capped so that overkill neither takes hp below zero nor enters the records: 30 damage on 20
    // hp becomes 20.
    if (d.damageVal() > stats_.hp) {
        d.SetDamageVal(stats_.hp);
    }
    stats_.hp = WrapSubtract(stats_.hp, d.damageVal());
    hpUiDirty = true;

    // Judged by the total, so an attack absorbed by the shield still steals life and provokes a
    // counter. lifeSteal is a fixed number of points, not a share of the damage.
    if (x >= 1 && d.attackType() == AttackType::Attack && !isTower()) {
        attacker->Heal(attacker->stats_.lifeSteal);
        CounterAttack(g, attacker);
    }

    AddRecordData(RecordType::HurtPoint, d.damageVal());
    attacker->AddRecordData(RecordType::AttackPoint, d.damageVal());

    if (stats_.hp >= 1) {
        onAfterDamage.Raise(attacker, d);
        return x;
    }
    // At 0 hp a unit that is already a soul stays one; it does not die a second time.
    if (isSoul()) {
        return x;
    }
    // Raised before the revival checks, so listeners also hear it for a unit that then becomes a
    // soul instead of dying.
    onDieBefore.Raise();
    if (IsMagicReborn()) {
        SetIsSoul(true);
        return x;
    }
    if (PayRebornOffer::Available() && IsValidPayReborn()) {
        // The unit waits as a soul until the revival is paid or refused;
        // every other action of it waits for the answer.
        SetIsSoul(true);
        AddExclusiveAction(PayRebornOffer::Make(*this, attacker, d));
        return x;
    }
    // Kill credit and the scene's notice come before Dead, which clears the unit's actions and
    // ends its buffs.
    attacker->OnKillChar(this, d);
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        scene->OnCharKilled(attacker, this);
    }
    Dead(attacker, 0);
    return x;
}

// The reflected hit goes through DealDamage and thus through the attacker's own resistance, shield
// and death steps. A victim already dead does not strike back.
void CharObject::CounterAttack(const DamageGroup& damage, CharObject* attacker)
{
    if (stats_.attackReflect < 1 || isDead()) {
        return;
    }
    const DamageGroup reflected = DamageGroup::CounterAttackGroup(Penetrations(), stats_.attackReflect, damage);
    const int value = DealDamage(attacker, reflected);
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (BattleRecord* record = scene->recordManager().GetNewRecord(*this)) {
            record->hType = HistoryHType::Counter;
            record->param = value;
            record->AddEvent(*attacker, HistoryCType::Damage, value);
        }
    }
}

// Returns the points really added: 25 on a unit with 90 of 100 hp gives 10, and that figure is
// also shown and recorded.
int CharObject::Heal(int healPoint)
{
    if (healPoint == 0) {
        return 0;
    }
    if (WrapAdd(stats_.hp, healPoint) > stats_.maxHp) {
        healPoint = WrapSubtract(stats_.maxHp, stats_.hp);
    }
    if (!IsHiddenFromLocalTeam()) {
        PlaySound(HealSoundID);
        PlayBodyEffect(HealEffectID);
        if (!IsStatusHideInfo()) {
            ShowText("+" + std::to_string(healPoint), BattleScreenServices::Green, UITextType::Normal);
        }
    }
    stats_.hp = WrapAdd(stats_.hp, healPoint);
    hpUiDirty = true;
    AddRecordData(RecordType::HealPoint, healPoint);
    return healPoint;
}

engine::Ref<EffectObject> CharObject::PlayBodyEffect(int effectID)
{
    engine::Transform* model = root();
    if (!model) {
        return nullptr;
    }
    // Moves the effect from the unit's first cell to the middle of its square: volume 2 gives 0.5,
    // or -0.5 when the board is upside down, and volume 1 gives 0.
    const float k = BattleGlobal::Instance().IsUpsideDown() ? (1.0f - float(volume)) * 0.5f : (float(volume) - 1.0f) * 0.5f;
    return EffectObject::PlayEffect(effectID, glm::vec3(k, 0.0f, k), model);
}

void CharObject::AddMoney(int money, bool show)
{
    if (money == 0) {
        return;
    }
    if (show && !IsHiddenFromLocalTeam() && !IsStatusHideInfo()) {
        ShowText("+" + std::to_string(money), BattleScreenServices::Yellow, UITextType::Normal);
    }
    stats_.money = WrapAdd(stats_.money, money);
    // Only income counts towards TotalMoney; a negative amount lowers the balance without lowering
    // that record.
    if (money > 0) {
        AddRecordData(RecordType::TotalMoney, money);
    }
    MarkUpdateCharAbility();
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_store");
    }
}

void CharObject::AddMana(int mana)
{
    if (mana == 0) {
        return;
    }
    // Spending is recorded as a positive number, so -3 adds 3 to TotalUseMana.
    if (mana < 0) {
        AddRecordData(RecordType::TotalUseMana, -mana);
    }
    // The event goes out before SetMana, so its listeners still find the old mana on the unit.
    BattleGlobal::Instance().OnEventManaChanged(*this, mana);
    SetMana(WrapAdd(stats_.mana, mana));
}

} // namespace game
