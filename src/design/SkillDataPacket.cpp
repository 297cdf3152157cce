/*
 * Loads skill rows, completes them from the rows they refer to, and follows the links between
 * skills. OnInit must finish before lookups give final values, because filling changes the rows in
 * place. Two kinds of links are walked afterwards: ShiftSkill for the steps of a skill and
 * RefFireRange for the skill whose range is shown. Each walk remembers visited ids and has a
 * length cap, so looping data can't hang it.
 */
#include "design/SkillDataPacket.h"

#include "design/DesignFieldFiller.h"

#include <unordered_set>

namespace game {

void SkillGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "refID"}, refID);
    v.Visit({.name = "Icon"}, Icon);
    v.Visit({.name = "SkillEffect"}, SkillEffect);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Description"}, Description);
    v.Visit({.name = "TypeDescription"}, TypeDescription);
    v.Visit({.name = "DescriptionIcon"}, DescriptionIcon);
    v.Visit({.name = "Tip"}, Tip);
    v.Visit({.name = "LockColor"}, LockColor);
    v.Visit({.name = "DamageColor"}, DamageColor);
    v.Visit({.name = "HitTime"}, HitTime);
    v.Visit({.name = "DistanceDelay"}, DistanceDelay);
    v.Visit({.name = "SkillLogic"}, SkillLogic);
    v.Visit({.name = "DamageLogic"}, DamageLogic);
    v.Visit({.name = "SkillParam1"}, SkillParam1);
    v.Visit({.name = "SkillParam2"}, SkillParam2);
    v.Visit({.name = "SkillParam3"}, SkillParam3);
    v.Visit({.name = "Action"}, Action);
    v.Visit({.name = "NeedMp"}, NeedMp);
    v.Visit({.name = "Type"}, Type);
    v.Visit({.name = "Release"}, Release);
    v.Visit({.name = "UseRange"}, UseRange);
    v.Visit({.name = "Distance"}, Distance);
    v.Visit({.name = "MiniDistance"}, MiniDistance);
    v.Visit({.name = "Team"}, Team);
    v.Visit({.name = "Target"}, Target);
    v.Visit({.name = "RefFireRange"}, RefFireRange);
    v.Visit({.name = "FireRange"}, FireRange);
    v.Visit({.name = "DamageDistance"}, DamageDistance);
    v.Visit({.name = "DamageMiniDistance"}, DamageMiniDistance);
    v.Visit({.name = "AffectTeam"}, AffectTeam);
    v.Visit({.name = "AffectTarget"}, AffectTarget);
    v.Visit({.name = "MaxAffectNum"}, MaxAffectNum);
    v.Visit({.name = "AffectCondition"}, AffectCondition);
    v.Visit({.name = "AffectArg1"}, AffectArg1);
    v.Visit({.name = "AffectArg2"}, AffectArg2);
    v.Visit({.name = "ColdDown"}, ColdDown);
    v.Visit({.name = "RealHurt"}, RealHurt);
    v.Visit({.name = "PRealHurt"}, PRealHurt);
    v.Visit({.name = "VMaxHp"}, VMaxHp);
    v.Visit({.name = "PMaxHp"}, PMaxHp);
    v.Visit({.name = "VHp"}, VHp);
    v.Visit({.name = "PHp"}, PHp);
    // The stats inherited from UnitStatColumns are visited here, between PHp and PShield.
    VisitUnitStatColumns(v);
    v.Visit({.name = "PShield"}, PShield);
    v.Visit({.name = "Dollor"}, Dollor);
    v.Visit({.name = "PCriticalStrike"}, PCriticalStrike);
    v.Visit({.name = "AttackTimes"}, AttackTimes);
    v.Visit({.name = "Mp"}, Mp);
    v.Visit({.name = "MaxDamage"}, MaxDamage);
    v.Visit({.name = "ShiftSkill"}, ShiftSkill);
    v.Visit({.name = "MaxUse"}, MaxUse);
    v.Visit({.name = "Buff"}, Buff);
    v.Visit({.name = "ChangeSkill"}, ChangeSkill);
    v.Visit({.name = "Diamond"}, Diamond);
}

void SkillDataPacket::OnInit() {
    // The id index must come first, as the loop below finds refID rows through DataMap.
    BuildIdIndex();
    // Built once, on the first call, and then reused. The prototype row exists just while the
    // filler is being built.
    static const DesignFieldFiller filler = [] {
        SkillGameData prototype;
        return DesignFieldFiller(prototype, "refID");
    }();
    // Table order matters for chains. If row 1 refers to row 2 and row 2 to row 3, row 1 is filled
    // before row 2 has received anything from row 3.
    for (auto& row : DataList) {
        if (row.refID != 0) {
            if (const SkillGameData* from = DataMap.Find(row.refID)) filler.Fill(row, *from);
        }
        // Done after filling, so that a value taken from the refID row wins over the row's own
        // Target.
        if (row.AffectTarget == 0) row.AffectTarget = row.Target;
    }
    // Runs last because the links it checks may themselves have been filled in above.
    ReportLoops();
}

// Follows the first ShiftSkill entry, and just for skills with FLAG_MULTISTEPS_NEW;
// FLAG_MULTISTEPS alone gives none.
const SkillGameData* SkillDataPacket::GetNextStepSkill(int skillID) const {
    const SkillGameData* skill = GetData(skillID);
    if (!skill || !skill->IsSkillType(SkillGameData::FLAG_MULTISTEPS_NEW) || skill->ShiftSkill.empty()) return nullptr;
    return GetData(skill->ShiftSkill[0]);
}

std::vector<const SkillGameData*> SkillDataPacket::GetMultiStep(int skillID) const {
    std::vector<const SkillGameData*> steps;
    // The start counts as seen, so a chain 1, 2, 1 yields just step 2.
    std::unordered_set<int> seen{skillID};
    for (const SkillGameData* next = GetNextStepSkill(skillID);
         next && seen.insert(next->id).second && static_cast<int>(steps.size()) < kDesignLinkDepthCap;
         next = GetNextStepSkill(next->id)) {
        steps.push_back(next);
    }
    return steps;
}

// A skill with no RefFireRange is its own answer. With 5 pointing to 6 and 6 to nothing, both give
// 6.
const SkillGameData* SkillDataPacket::GetFireRangeSkill(int skillID) const {
    std::unordered_set<int> seen;
    const SkillGameData* skill = GetData(skillID);
    while (skill && skill->RefFireRange > 0) {
        if (!seen.insert(skill->id).second || static_cast<int>(seen.size()) > kDesignLinkDepthCap) return nullptr;
        skill = GetData(skill->RefFireRange);
    }
    return skill;
}

void SkillDataPacket::ReportLoops() const {
    for (const auto& row : DataList) {
        // The last test leaves out rows whose direct target does not exist, since that is no loop.
        if (row.RefFireRange > 0 && !GetFireRangeSkill(row.id) && GetData(row.RefFireRange)) {
            LogSkippedLink(row.id, "RefFireRange");
        }
        if (!GetNextStepSkill(row.id)) continue;
        std::unordered_set<int> seen{row.id};
        int steps = 0;
        for (const SkillGameData* next = GetNextStepSkill(row.id); next; next = GetNextStepSkill(next->id)) {
            // Repeats the walk of GetMultiStep, whose list does not tell whether it was cut short.
            // A chain of exactly the cap is not reported, one step more is.
            if (!seen.insert(next->id).second || ++steps > kDesignLinkDepthCap) {
                LogSkippedLink(row.id, "ShiftSkill");
                break;
            }
        }
    }
}

} // namespace game
