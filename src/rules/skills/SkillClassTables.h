#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillLogicRegistry.h"

namespace game {

// The per-skill classes, by the SkillLogic number of their rows. Filled in
// once, when the registry is first used; kept as explicit calls because
// self-registering objects in a static library are dropped by the linker.

// Whether a class's use range gives the cells of the plain one: it does not
// override it, or the class that last did says so by naming itself as
// PlainUseCellsIn (a member pointer names the class that last overrode it, so
// a class that overrides it again is not taken at its base's word).
template <class T>
constexpr bool KeepsPlainUseCells()
{
    if constexpr (std::is_same_v<decltype(&T::V_CalcSkillUseRange), decltype(&SkillAction::V_CalcSkillUseRange)>) {
        return true;
    } else if constexpr (requires { typename T::PlainUseCellsIn; }) {
        using Declared = std::vector<MapNode> (T::PlainUseCellsIn::*)(MapVector, bool) const;
        return std::is_same_v<decltype(&T::V_CalcSkillUseRange), Declared>;
    } else {
        return false;
    }
}

// The registry's entry for a class: its maker, and whether it keeps the
// plain ranges' cells.
template <class T>
SkillLogicRegistry::Entry ClassEntry()
{
    constexpr bool baseRanges =
        KeepsPlainUseCells<T>() &&
        std::is_same_v<decltype(&T::V_CalcSkillFireRange), decltype(&SkillAction::V_CalcSkillFireRange)>;
    return {[](CharObject* owner) -> std::shared_ptr<SkillAction> { return std::make_shared<T>(owner); }, baseRanges};
}

// Skills with their own action sequence, range or target selection, and the
// multi-step move-and-cast, carry and throw skills.
void AddSequenceSkillClasses(std::map<int, SkillLogicRegistry::Entry>& table);
// Strike patterns and movement, placed units, revival and target locks.
void AddPatternSkillClasses(std::map<int, SkillLogicRegistry::Entry>& table);

} // namespace game
