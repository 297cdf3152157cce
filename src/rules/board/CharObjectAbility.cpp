// The stats rebuild of a unit and its per-turn reset. Every client must derive
// the same stats from the same inputs: the order of the steps, the integer
// conversions, the roundings and the clamps are the battle's own.
#include <algorithm>
#include <climits>

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/WeaponCatalog.h"
#include "design/GameData.h"
#include "design/RunesDataPacket.h"

namespace game {

using BattleArithmetic::WrapAdd;

namespace {

// The sum goes through WrapAdd because a plain signed + has undefined behaviour on overflow, and
// clients could then disagree.
void AddTo(PtInt32& stat, std::int32_t value)
{
    stat = WrapAdd(stat.Plain(), value);
}

// Both bounds are inclusive, and low must not exceed high, or std::clamp is undefined.
void ClampTo(PtInt32& stat, std::int32_t low, std::int32_t high)
{
    stat = std::clamp(stat.Plain(), low, high);
}

constexpr std::int32_t kMaxManaLimit = 10;
constexpr std::int32_t kTransformTrigger = 34;
constexpr std::int32_t kConversionTrigger = 29;

} // namespace

// Rebuilds at once instead of waiting for ApplyMarks. Clearing the mark first keeps ApplyMarks
// from repeating the same rebuild.
void CharObject::ForceUpdateCharAbility()
{
    needUpdateAbilityDirty_ = false;
    DoUpdateCharAbility();
}

// Builds the stats anew from the unit's row, runes, weapons and buffs, then carries growth over
// into the current values hp, remainMoveSpeed and remainPShield.
void CharObject::DoUpdateCharAbility()
{
    // These must be read before ClearCharAbility, since the growth steps below compare the new
    // totals with them.
    const int oldMaxHp = stats_.maxHp;
    const int oldMoveSpeed = stats_.moveSpeed;
    const int oldPassiveShield = stats_.passiveShield;

    // The order matters. FindTransformID refreshes the buffs that SetBuffAbility reads and picks
    // the form for SetTransformState. V_SetFinalAbility needs all flat values in place before it
    // applies percentages, and SetConverAbility reads the stats after those percentages.
    ClearCharAbility();
    FindTransformID();
    ResetDataAbility();
    SetRunesAbility();
    SetWeaponAbility();
    V_ReloadSkill();
    SetTransformState();
    SetBuffAbility();
    V_SetFinalAbility();
    SetConverAbility();

    // The resistances are left out, so they may end below zero: a physicalDamage of -5 becomes 0,
    // but a physicalResist of -5 stays. Conversions have already run and saw the unclamped values.
    for (PtInt32* stat : {&stats_.maxHp, &stats_.trueDamage, &stats_.physicalDamage, &stats_.physicalPenetration,
                          &stats_.magicDamage, &stats_.magicPenetration, &stats_.lifeRecover, &stats_.lifeSteal,
                          &stats_.attackReflect, &stats_.moveSpeed, &stats_.jumpDollar, &stats_.money,
                          &stats_.attackTime, &stats_.shield}) {
        ClampTo(*stat, 0, INT_MAX);
    }
    // Weapons can push the sum past the limit: a sum of 12 is cut to 10.
    ClampTo(stats_.maxMana, 0, kMaxManaLimit);

    if (!isDead()) {
        // Growth of the maximum is given to hp as well: with 60 of 100, a new maximum of 130 gives
        // 90 of 130. A smaller maximum takes nothing off here; only the cap below can lower hp.
        if (stats_.maxHp > oldMaxHp) {
            AddTo(stats_.hp, stats_.maxHp - oldMaxHp);
        }
        // Extra speed becomes usable at once only in the unit's own turn. Otherwise it arrives
        // with the turn reset, which refills remainMoveSpeed from moveSpeed. Lost speed is not
        // taken from the points that remain.
        if (stats_.moveSpeed > oldMoveSpeed && ownTeamID() == BattleGlobal::Instance().CurTeamID()) {
            AddTo(stats_.remainMoveSpeed, stats_.moveSpeed - oldMoveSpeed);
        }
        if (stats_.passiveShield > oldPassiveShield) {
            AddTo(stats_.remainPShield, stats_.passiveShield - oldPassiveShield);
        }
    }
    // Applies to dead units too. With hp at 90, a maximum that falls to 80 leaves 80.
    if (stats_.hp > stats_.maxHp) {
        stats_.hp = stats_.maxHp.Plain();
    }
    MarkRangesDirty();
    MarkHpDirty();
    CheckInvisibleHide();

    // Recorded after the clamps, so the records see final values. Mana and MoveSpeed take the
    // current points, while HP takes the maximum.
    GreaterRecordData(RecordType::PhysicalDamage, stats_.physicalDamage);
    GreaterRecordData(RecordType::PhysicalResist, stats_.physicalResist);
    GreaterRecordData(RecordType::PhysicalPenetration, stats_.physicalPenetration);
    GreaterRecordData(RecordType::MagicDamage, stats_.magicDamage);
    GreaterRecordData(RecordType::MagicResist, stats_.magicResist);
    GreaterRecordData(RecordType::MagicPenetration, stats_.magicPenetration);
    GreaterRecordData(RecordType::Mana, stats_.mana);
    GreaterRecordData(RecordType::MoveSpeed, stats_.remainMoveSpeed);
    GreaterRecordData(RecordType::HP, stats_.maxHp);
    GreaterRecordData(RecordType::LifeRecover, stats_.lifeRecover);
    GreaterRecordData(RecordType::LifeSteal, stats_.lifeSteal);
    GreaterRecordData(RecordType::AttackRefiect, stats_.attackReflect);
    GreaterRecordData(RecordType::TrueDamage, stats_.trueDamage);

    CacuAttackTable();

    // The instance may be null, in which case the rebuild simply marks no panels.
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
        screens->MarkPanelDirty("Panel_battle_info");
    }
}

// Derives tint, buff effects and transparency from the unit's present state. It runs at each
// rebuild, so it must give a fitting result when nothing has changed.
void CharObject::CheckInvisibleHide()
{
    constexpr glm::vec4 SoulTint{0.0f, 1.0f, 1.0f, 1.0f};
    constexpr glm::vec4 NoTint{0.0f, 0.0f, 0.0f, 1.0f};
    SetAddColor(isSoul() ? SoulTint : NoTint);
    if (isHero() && isDead()) {
        // A dead hero fades out once. A later rebuild while it is dead (money
        // or buffs can still change) leaves it hidden instead of showing it
        // again.
        SetBuffEffectShow(false);
        if (!isInvisible()) {
            SetFade({{0.5f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.25f}});
        }
        return;
    }
    // A soul that is not invisible keeps these defaults: half transparent, with no delay and no
    // fade time. The own-side branch also relies on this alpha.
    float alpha = 0.5f;
    float delay = 0.0f;
    float fadeTime = 0.0f;
    if (IsStatusInvisible() || IsMagicInvisible()) {
        // In a replay, units of both sides are drawn as if they were the viewer's own.
        if (ownTeamID() == BattleGlobal::Instance().MyPlayerTeamID() || BattleSceneServices::ReplayMode()) {
            // Its own side sees it half transparent.
            fadeTime = 0.5f;
        } else {
            // For the other side the unit vanishes. Magic invisibility hides it immediately, even
            // when status invisibility holds too; status invisibility alone waits 1.0 and then
            // fades over 0.5.
            SetBuffEffectShow(false);
            alpha = 0.0f;
            if (!IsMagicInvisible()) {
                delay = 1.0f;
                fadeTime = 0.5f;
            }
        }
    } else if (!isSoul()) {
        // Brings back the effects that an earlier invisible state may have hidden.
        SetBuffEffectShow(true);
        alpha = 1.0f;
        fadeTime = 0.5f;
    }
    SetFade(alpha, delay, fadeTime);
}

// Only sets marks and computes no range, so calling it repeatedly costs next to nothing.
void CharObject::MarkRangesDirty()
{
    moveRangeDirty = true;
    attackRangeDirty = true;
    skillRangeDirty = true;
}

// Finds the form that the buffs ask for, with 0 meaning none. The last matching buff wins: live
// buffs with TriggerArg 5 and then 9 give form 9. Dead buffs must be tested for, because
// SetBuffAbility removes them only later in the rebuild.
void CharObject::FindTransformID()
{
    int form = 0;
    for (const BuffPtr& buff : buffs_) {
        // Runs for every buff, including dead and conversion buffs, so this loop must not stop at
        // the first match.
        buff->UpdateAbility();
        const BuffGameData* row = buff->buffData();
        if (row && !row->IsConverPropertyBuff() && row->TriggerTime == kTransformTrigger && row->TriggerArg > 0 &&
            !buff->isBuffDie()) {
            form = row->TriggerArg;
        }
    }
    // Falling back to 0 is a change too, so SetTransformState also reads its row again when a form
    // ends.
    if (form != transID) {
        transID = form;
        isHeroTransform_ = true;
    }
}

// Adds to stats that ClearCharAbility has just reset, so it must run once per rebuild. Without a
// row it adds nothing, and the remaining steps still run.
void CharObject::ResetDataAbility()
{
    // Base stats always come from the unit's own row, never its form's.
    const MonsterGameData* row = GameData::Instance().GetMonsterData(OwnDataID());
    if (!row) {
        return;
    }
    AddTo(stats_.maxHp, row->Hp);
    AddTo(stats_.trueDamage, row->RealHurt);
    AddTo(stats_.moveSpeed, row->Speed);
    AddTo(stats_.physicalDamage, row->VAttackDamage);
    AddTo(stats_.physicalResist, row->VAttackResistance);
    AddTo(stats_.physicalPenetration, row->VAttackPenetration);
    AddTo(stats_.magicDamage, row->VMagicDamage);
    AddTo(stats_.magicResist, row->VMagicResistance);
    AddTo(stats_.magicPenetration, row->VMagicPenetration);
    AddTo(stats_.lifeRecover, row->LifeRecover);
    AddTo(stats_.lifeSteal, row->LifeSteal);
    AddTo(stats_.attackReflect, row->AttackReflect);
    AddTo(stats_.sightRange, row->SightRange);
}

// Flat values go straight into the stats, while the p values gather in separate percent fields and
// wait for the complete sums. Unknown rune ids are skipped, and an id equipped twice counts twice.
void CharObject::SetRunesAbility()
{
    for (int runeID : equipRune) {
        const RunesGameData* rune = GameData::Instance().GetRunesData(runeID);
        if (!rune) {
            continue;
        }
        AddTo(stats_.trueDamage, rune->vRealHurt);
        AddTo(stats_.maxHp, rune->vHp);
        AddTo(stats_.maxHpPercent, rune->pHp);
        AddTo(stats_.physicalDamage, rune->vAttackDamage);
        AddTo(stats_.physicalDamagePercent, rune->pAttackDamage);
        AddTo(stats_.physicalResist, rune->vAttackResistance);
        AddTo(stats_.physicalResistPercent, rune->pAttackResistance);
        AddTo(stats_.physicalPenetration, rune->vAttackPenetration);
        AddTo(stats_.physicalPenetrationPercent, rune->pAttackPenetration);
        AddTo(stats_.magicDamage, rune->vMagicDamage);
        AddTo(stats_.magicDamagePercent, rune->pMagicDamage);
        AddTo(stats_.magicResist, rune->vMagicResistance);
        AddTo(stats_.magicResisPercentt, rune->pMagicResistance);
        AddTo(stats_.magicPenetration, rune->vMagicPenetration);
        AddTo(stats_.magicPenetrationPercent, rune->pMagicPenetration);
        AddTo(stats_.lifeSteal, rune->vLifeSteal);
        AddTo(stats_.lifeRecover, rune->vLifeRecover);
        AddTo(stats_.attackReflect, rune->vAttackReflect);
        AddTo(stats_.jumpDollar, rune->vJumpDollor);
        AddTo(stats_.passiveShield, rune->vShield);
    }
}

// Weapons bring flat values only, but these are in place before V_SetFinalAbility, so percentages
// from other sources scale them as well. Unknown ids are skipped.
void CharObject::SetWeaponAbility()
{
    for (int weaponID : equipWeapon) {
        const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
        if (!weapon) {
            continue;
        }
        AddTo(stats_.trueDamage, weapon->vTrueDamage);
        AddTo(stats_.maxHp, weapon->vHp);
        AddTo(stats_.physicalDamage, weapon->vAttackDamage);
        AddTo(stats_.physicalResist, weapon->vAttackResistance);
        AddTo(stats_.physicalPenetration, weapon->vAttackPenetration);
        AddTo(stats_.magicDamage, weapon->vMagicDamage);
        AddTo(stats_.magicResist, weapon->vMagicResistance);
        AddTo(stats_.magicPenetration, weapon->vMagicPenetration);
        AddTo(stats_.lifeRecover, weapon->vLifeRecover);
        AddTo(stats_.lifeSteal, weapon->vLifeSteal);
        AddTo(stats_.attackReflect, weapon->vAttackReflect);
        AddTo(stats_.moveSpeed, weapon->vMoveSpeed);
        AddTo(stats_.maxMana, weapon->vMp);
        AddTo(stats_.passiveShield, weapon->vShield);
    }
}

// Does its work only after FindTransformID has seen the form change, so an unchanged form keeps
// its current type, volume and weight.
void CharObject::SetTransformState()
{
    if (!isHeroTransform_) {
        return;
    }
    // Uses dataID() here, whereas ResetDataAbility uses OwnDataID(): a form changes flag, type,
    // volume and weight but not the base stats.
    if (const MonsterGameData* row = GameData::Instance().GetMonsterData(BaseObject::dataID())) {
        stats_.charFlag = row->flag;
        charType_ = static_cast<std::uint32_t>(row->chartype);
        // Volume is kept at 1 or more, even if the row holds 0 or less.
        volume = row->volume < 1 ? 1 : row->volume;
        weight = row->weight;
    }
    // Cleared even when no row was found, so the lookup is not retried until the form changes
    // again.
    isHeroTransform_ = false;
}

// Merges the effects of the live buffs into the stats. It erases from buffs_, so a rebuild must
// never be started from inside a loop over that list.
void CharObject::SetBuffAbility()
{
    buffs_.erase(std::remove_if(buffs_.begin(), buffs_.end(), [](const BuffPtr& buff) { return buff->isBuffDie(); }),
                 buffs_.end());
    // Modifiers are totalled first and handed to AddAbility once, so fractions can add up: 0.5 and
    // 0.5 arrive as 1.0.
    AbilityVector sum{};
    for (const BuffPtr& buff : buffs_) {
        // Flags count for conversion buffs too, which is why this precedes the skip. Their shield
        // and modifiers are left out.
        stats_.magicStates = stats_.magicStates | buff->buffFlag();
        if (buff->buffData() && buff->buffData()->IsConverPropertyBuff()) {
            continue;
        }
        AddTo(stats_.shield, buff->GetShield());
        const AbilityVector& modifier = buff->GetModifier();
        for (std::size_t i = 0; i < sum.size(); ++i) {
            sum[i] += modifier[i];
        }
    }
    // Tested after the loop, once the flags of all buffs are merged, so the order of the buffs
    // cannot change the outcome. Only the no-attack flag is removed.
    if (IsStatusImmuneNoAttack()) {
        stats_.magicStates = stats_.magicStates & ~BuffGameData::FLAG_NO_ATTACK;
    }
    AddAbility(sum);
}

// Applies the gathered percentages to the sums of row, runes, weapons and buffs. It must run once
// per rebuild, since a second pass would scale values already raised.
void CharObject::V_SetFinalAbility()
{
    auto p = [](const PtInt32& value, const PtInt32& percent) {
        return DamageGroup::GetPercentValue(value, percent);
    };
    AddTo(stats_.maxHp, p(stats_.maxHp, stats_.maxHpPercent));
    AddTo(stats_.physicalDamage, p(stats_.physicalDamage, stats_.physicalDamagePercent));
    // A resistance at or below zero is left alone, as a positive percentage would push a negative
    // value further down.
    if (stats_.physicalResist > 0) {
        AddTo(stats_.physicalResist, p(stats_.physicalResist, stats_.physicalResistPercent));
    }
    AddTo(stats_.magicDamage, p(stats_.magicDamage, stats_.magicDamagePercent));
    if (stats_.magicResist > 0) {
        AddTo(stats_.magicResist, p(stats_.magicResist, stats_.magicResisPercentt));
    }
}

// Adds up how many points a conversion buff yields from the current stats. V columns are divisors
// and P columns percentages: VMaxHp 100 on 500 maxHp gives 5, VAttackDamage 10 on 60
// physicalDamage gives 6, together 11. Zero columns are skipped, which also keeps zero out of the
// divisions.
int CharObject::CalcConverAbilityCount(const BuffGameData* row) const
{
    if (!row || !row->IsConverPropertyBuff()) {
        return 0;
    }
    auto d = [](int value, int divisor) { return DamageGroup::GetDivideValue(value, divisor); };
    auto p = [](int value, int percent) { return DamageGroup::GetPercentValue(value, percent); };
    std::int32_t n = 0;
    auto add = [&n](int term) { n = WrapAdd(n, term); };
    // A resistance that is zero or negative contributes nothing, so it cannot reduce the count.
    const int physicalResist = stats_.physicalResist;
    const int magicResist = stats_.magicResist;
    if (row->VMaxHp > 0) add(d(stats_.maxHp, row->VMaxHp));
    if (row->PMaxHp > 0) add(p(stats_.maxHp, row->PMaxHp));
    if (row->VAttackDamage > 0) add(d(stats_.physicalDamage, row->VAttackDamage));
    if (row->PAttackDamage > 0) add(p(stats_.physicalDamage, row->PAttackDamage));
    if (row->VAttackResistance > 0 && physicalResist > 0) add(d(physicalResist, row->VAttackResistance));
    if (row->PAttackResistance > 0 && physicalResist > 0) add(p(physicalResist, row->PAttackResistance));
    if (row->VAttackPenetration > 0) add(d(stats_.physicalPenetration, row->VAttackPenetration));
    if (row->PAttackPenetration > 0) add(p(stats_.physicalPenetration, row->PAttackPenetration));
    // From here on the columns are tested with != 0, so negative ones take part as well.
    if (row->VMagicDamage != 0) add(d(stats_.magicDamage, row->VMagicDamage));
    if (row->PMagicDamage != 0) add(p(stats_.magicDamage, row->PMagicDamage));
    if (row->VMagicResistance != 0 && magicResist > 0) add(d(magicResist, row->VMagicResistance));
    if (row->PMagicResistance != 0 && magicResist > 0) add(p(magicResist, row->PMagicResistance));
    if (row->VMagicPenetration != 0) add(d(stats_.magicPenetration, row->VMagicPenetration));
    if (row->PMagicPenetration != 0) add(p(stats_.magicPenetration, row->PMagicPenetration));
    if (row->VShield != 0) add(d(shield(), row->VShield));
    return n;
}

// Gathers every grant before adding any, so all conversions read the same stats and none feeds
// another. If one buff grants 6 magicDamage, a second buff that converts magicDamage does not see
// those 6.
void CharObject::SetConverAbility()
{
    AbilityVector grant{};
    for (const BuffPtr& buff : buffs_) {
        const BuffGameData* row = buff->buffData();
        if (!row || !row->IsConverPropertyBuff()) {
            continue;
        }
        const int n = CalcConverAbilityCount(row);
        // TriggerArg is the index of the stat that receives the points, so it must be in range
        // before it is used on grant. Several buffs may add to the same stat.
        if (row->TriggerTime == kConversionTrigger && row->TriggerArg >= 0 && row->TriggerArg < AbilityTypeCount) {
            grant[static_cast<std::size_t>(row->TriggerArg)] += static_cast<float>(n);
        }
    }
    // Added after the percentages, so granted points are not scaled by them, though the clamps in
    // DoUpdateCharAbility still apply.
    AddAbility(grant);
}

// Carries out the pending work in a fixed order: the rebuild comes first so that the later steps
// use fresh stats. Each mark is cleared before its step, so a mark set again during that step is
// kept for the next call.
void CharObject::ApplyMarks()
{
    if (needUpdateAbilityDirty_) {
        needUpdateAbilityDirty_ = false;
        DoUpdateCharAbility();
    }
    if (needFullHPDirty_) {
        needFullHPDirty_ = false;
        DoFullHP();
    }
    if (needResetAbilityDirty_) {
        needResetAbilityDirty_ = false;
        DoResetCharAbilityOnTurnStart();
    }
}

// Refills the per-turn values from the stats as they stand, so a pending rebuild has to be done
// beforehand, as ApplyMarks does.
void CharObject::DoResetCharAbilityOnTurnStart()
{
    // Sub-turn 0 pays no jumpDollar.
    if (BattleGlobal::Instance().CurSubTurnNumber() > 0) {
        AddMoney(stats_.jumpDollar, true);
    }
    SetMana(stats_.maxMana);
    // These are assignments, so leftovers do not carry over: 2 points left of 5 become 5, not 7.
    stats_.remainAttackTime = stats_.attackTime.Plain();
    stats_.remainMoveSpeed = stats_.moveSpeed.Plain();
    stats_.remainPShield = stats_.passiveShield.Plain();
}

} // namespace game
